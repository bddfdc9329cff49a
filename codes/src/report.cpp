// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/report.h"

#include "stripewise_codes/written.h"

namespace stripewise::codes {
namespace {

// Writes the colour names separated by single spaces, such as "yellow violet red gold".
void AppendBandNames(std::string& out, const std::vector<Colour>& bands) {
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (i > 0) out += ' ';
    out += NameOf(bands[i]);
  }
}

// " ±5 %", or nothing without a tolerance.
void AppendTolerance(std::string& out, const Part& part) {
  if (!part.tolerance_percent) return;
  out += " \u00B1";
  AppendNumber(out, *part.tolerance_percent);
  out += " %";
}

void AppendTempco(std::string& out, const Part& part) {
  if (!part.tempco_ppm_per_kelvin) return;
  out += ", ";
  out += std::to_string(*part.tempco_ppm_per_kelvin);
  out += " ppm/K";
}

// The figures of a part: "4.7 kΩ ±5 % (4.465 kΩ to 4.935 kΩ), 50 ppm/K".
void AppendFigures(std::string& out, const Facts& facts) {
  const Part& part = facts.part;
  AppendWithUnit(out, part.ohms);
  AppendTolerance(out, part);
  if (facts.range) {
    out += " (";
    AppendWithUnit(out, facts.range->min);
    out += " to ";
    AppendWithUnit(out, facts.range->max);
    out += ')';
  } else if (!part.ohms.IsZero()) {
    out += ", tolerance not marked";
  }
  AppendTempco(out, part);
  if (part.ohms.IsZero()) out += ", a zero-ohm link";
}

// "series E3, E6, E12", or `none` for none.
void AppendSeriesNames(std::string& out, const std::vector<Series>& series, std::string_view none) {
  // The `none` text is written only for an empty list. Otherwise "series " goes before the first
  // name and ", " before each later one.
  if (series.empty()) out += none;
  for (std::size_t i = 0; i < series.size(); ++i) {
    out += i > 0 ? ", " : "series ";
    out += NameOf(series[i]);
  }
}

void AppendSeries(std::string& out, const std::vector<Series>& series) {
  if (series.empty()) return;
  out += "; ";
  // No fallback text is needed here, because an empty list has already returned.
  AppendSeriesNames(out, series, {});
}

// The markings after `lead`, "; SMD 472, 4701"; nothing without one.
void AppendMarkings(std::string& out, const Markings& markings, std::string_view lead) {
  bool first = true;
  // Markings are written in a fixed order: three-digit, four-digit, then EIA-96. The lead text
  // goes before the first one present and ", " before each later one.
  for (const auto* marking : {&markings.three_digit, &markings.four_digit, &markings.eia96}) {
    if (!*marking) continue;
    out += first ? lead : ", ";
    out += **marking;
    first = false;
  }
}

void AppendOtherEnd(std::string& out, const OtherReading& other) {
  AppendWithUnit(out, other.facts.part.ohms);
  AppendTolerance(out, other.facts.part);
  AppendTempco(out, other.facts.part);
  out += " (";
  AppendBandNames(out, other.bands);
  out += ')';
}

}  // namespace

Facts FactsOf(const Part& part) {
  // The range is ohms × (100 − t) / 100 to ohms × (100 + t) / 100. For 4.7 kΩ at 5 %, this gives
  // 4700 × 95 shifted by -2, which is 4465, and 4700 × 105 shifted by -2, which is 4935.
  Facts facts{part, std::nullopt, SeriesOf(part.ohms)};
  if (part.tolerance_percent) {
    const Decimal hundred(100, 0);
    facts.range = Range{part.ohms.Times(hundred.Minus(*part.tolerance_percent)).Shifted(-2),
                        part.ohms.Times(hundred.Plus(*part.tolerance_percent)).Shifted(-2)};
  }
  return facts;
}

Result<Report> ReportOfBands(std::vector<Colour> bands) {
  const Result<Part> part = ReadBands(bands);
  if (!part.Ok()) return part.Refusal();
  Report report;
  report.facts = FactsOf(part.Value());
  report.markings = MarkingsOf(part.Value().ohms);
  // The other end is read before the bands are moved into the report.
  report.other_end = OtherReadingOf(bands);
  report.bands = std::move(bands);
  return report;
}

Result<Report> ReportOfValue(const Reading& ohms, const Coding& coding,
                             std::optional<Series> series) {
  Report report;
  Reading coded = ohms;
  // Any value that was read is moved onto the series: one of more than 15
  // digits too, which only a series can code. Beyond every decimal there is
  // no value to move.
  const bool movable = ohms.exact || ohms.value.Order() < Decimal::kMaxOrder;
  // A zero value is never snapped. An inexact reading keeps its engineering name with " Ω" added,
  // because its value is only an approximation.
  if (series && movable && !ohms.value.IsZero()) {
    report.asked_ohms = ohms.value;
    report.asked_name = ohms.exact ? std::string() : ohms.name + " \u03A9";
    report.snapped_to = series;
    // From here the nearest series value is coded in place of the value asked. It counts as exact.
    coded = Reading{Nearest(ohms.value, *series), true, {}};
  }
  Result<std::vector<Colour>> bands = WriteBands(coded, coding);
  if (!bands.Ok()) return bands.Refusal();
  // What the bands say, read back: the tolerance they carry, too.
  report.facts = FactsOf(ReadBands(bands.Value()).Value());
  report.bands = std::move(bands).Value();
  // The coded flag makes AppendLine list the band names and the SMD markings.
  report.coded = true;
  report.markings = MarkingsOf(report.facts.part.ohms);
  return report;
}

Result<Report> ReportOfMarking(std::string_view marking) {
  const Result<Part> part = ReadMarking(marking);
  if (!part.Ok()) return part.Refusal();
  Report report;
  report.facts = FactsOf(part.Value());
  // Only a band report carries bands and an other-end reading, while a report from a marking
  // carries neither.
  report.markings = MarkingsOf(part.Value().ohms);
  return report;
}

std::string LineOf(const Report& report) {
  std::string text;
  AppendLine(text, report);
  return text;
}

void AppendLine(std::string& text, const Report& report) {
  if (report.asked_ohms && report.snapped_to) {
    if (report.asked_name.empty()) {
      AppendWithUnit(text, *report.asked_ohms);
    } else {
      text += report.asked_name;
    }
    // "is in" is written only when the asked value was exact and the series already holds it. An
    // example is "4.7 kΩ is in E12; ". Otherwise the line reads like "4.8 kΩ is nearest 4.7 kΩ in
    // E12; ".
    if (report.asked_name.empty() && *report.asked_ohms == report.facts.part.ohms) {
      text += " is in ";
    } else {
      text += " is nearest ";
      AppendWithUnit(text, report.facts.part.ohms);
      text += " in ";
    }
    text += NameOf(*report.snapped_to);
    text += "; ";
  }
  // Band names lead the line only for a coded report, since given bands are already on show.
  if (report.coded && report.bands) {
    AppendBandNames(text, *report.bands);
    text += ": ";
  }
  AppendFigures(text, report.facts);
  AppendSeries(text, report.facts.series);
  if (report.coded) AppendMarkings(text, report.markings, "; SMD ");
  if (report.other_end) {
    text += "; from the other end: ";
    AppendOtherEnd(text, *report.other_end);
  }
}

std::optional<OtherReading> OtherReadingOf(std::span<const Colour> bands) {
  std::optional<std::vector<Colour>> other = OtherEnd(bands);
  if (!other) return std::nullopt;
  // The reversed bands are expected to read as a part, so Value() is taken without a check.
  const Part reversed = ReadBands(*other).Value();
  return OtherReading{std::move(*other), FactsOf(reversed)};
}

std::string MarkingsLine(const Markings& markings) {
  std::string text;
  AppendMarkings(text, markings, "SMD markings: ");
  return text;
}

// Builds a line such as "From the other end: … (brown black …); series E6 (this end: no series)".
std::string OtherEndLine(const OtherReading& other, const Facts& this_end) {
  std::string text = "From the other end: ";
  AppendOtherEnd(text, other);
  text += "; ";
  AppendSeriesNames(text, other.facts.series, "no series");
  text += " (this end: ";
  AppendSeriesNames(text, this_end.series, "no series");
  text += ')';
  return text;
}

}  // namespace stripewise::codes
