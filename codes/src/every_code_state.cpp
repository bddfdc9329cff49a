// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/every_code_state.h"

#include <span>

#include "stripewise_codes/band_layout.h"
#include "stripewise_codes/bands.h"
#include "stripewise_codes/written.h"

namespace stripewise::codes {
namespace {

const std::vector<Colour> kStartingBands = {Colour::Yellow, Colour::Violet, Colour::Red,
                                            Colour::Gold};

// Beside a box whose text cannot be read, the answer is the one before it.
constexpr std::string_view kLastGood = "Last good answer: ";

// The count a typed value is coded on: the zero-ohm link codes no value, so
// it is coded on as many bands as the window starts with.
std::size_t CodingCount(std::size_t count) {
  return CodesValues(count) ? count : kStartingBands.size();
}

// A count's own tolerance, and brown's 100 ppm/K where it has a
// temperature-coefficient band.
Coding DefaultCoding(std::size_t count) {
  const bool tempco = LayoutOf(count)->tempco;
  return {static_cast<int>(count), std::nullopt, tempco ? TempcoOf(Colour::Brown) : std::nullopt};
}

// The coding of a count, with the tolerance and temperature coefficient of
// the bands shown where both have such a band.
Coding CodingLike(std::size_t count, std::span<const Colour> now) {
  Coding coding = DefaultCoding(count);
  const BandLayout layout = *LayoutOf(count);
  for (std::size_t i = 0; i < now.size(); ++i) {
    const BandRole role = BandRoleOf(i, now.size());
    if (role == BandRole::Tolerance && layout.tolerance) {
      coding.tolerance_percent = ToleranceOf(now[i]);
    }
    if (role == BandRole::Tempco && layout.tempco) coding.tempco_ppm_per_kelvin = TempcoOf(now[i]);
  }
  return coding;
}

// What a count starts with when the bands shown cannot be coded on it:
// 1 kΩ, or the zero-ohm link's black band.
std::vector<Colour> FirstBands(std::size_t count) {
  if (!CodesValues(count)) return {Colour::Black};
  return WriteBands(Decimal(1, 3), DefaultCoding(count)).Value();
}

// The bands of a value on the count asked or, failing that, on a count
// with more digits.
std::optional<std::vector<Colour>> BandsOf(const Decimal& ohms, Coding coding) {
  const int digits = LayoutOf(static_cast<std::size_t>(coding.bands))->digits;
  Result<std::vector<Colour>> bands = WriteBands(ohms, coding);
  for (const BandLayout& layout : kBandLayouts) {
    if (bands.Ok()) return std::move(bands).Value();
    if (layout.digits <= digits) continue;
    coding.bands = static_cast<int>(layout.count);
    coding.tempco_ppm_per_kelvin = DefaultCoding(layout.count).tempco_ppm_per_kelvin;
    bands = WriteBands(ohms, coding);
  }
  if (bands.Ok()) return std::move(bands).Value();
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

EveryCodeState::EveryCodeState() { ShowBands(kStartingBands); }

EveryCodeView& EveryCodeState::Begin() {
  view_.focus_value = false;
  return view_;
}

void EveryCodeState::ClearValue() {
  view_.value.clear();
  view_.value_problem.clear();
  view_.nearest.clear();
  view_.series_nearest.reset();
  asked_.reset();
}

void EveryCodeState::ClearMarking() {
  view_.marking.clear();
  view_.marking_problem.clear();
}

void EveryCodeState::Show(std::vector<Colour> bands, const Report& report) {
  // Given bands bring their other end; coded ones and a marking's do not.
  const bool given = report.bands && !report.coded;
  const std::optional<OtherReading> other = given ? report.other_end : OtherReadingOf(bands);
  view_.bands = std::move(bands);
  view_.answer = good_answer_ = LineOf(report);
  view_.markings = report.coded ? std::string() : MarkingsLine(report.markings);
  view_.other_end = other ? OtherEndLine(*other, report.facts) : std::string();
}

void EveryCodeState::ShowBands(std::vector<Colour> bands) {
  const Result<Report> read = ReportOfBands(bands);
  Show(std::move(bands), read.Value());
}

void EveryCodeState::ShowProblem(std::string& problem, std::string message) {
  problem = std::move(message);
  view_.answer = std::string(kLastGood) + good_answer_;
  view_.markings.clear();
  view_.other_end.clear();
}

const EveryCodeView& EveryCodeState::PickBand(std::size_t index, Colour colour) {
  Begin();
  if (index >= view_.bands.size() || view_.bands[index] == colour) return view_;
  std::vector<Colour> bands = view_.bands;
  bands[index] = colour;
  const Result<Report> read = ReportOfBands(bands);
  if (!read.Ok()) return view_;  // a colour that band cannot take: no pick
  ClearValue();
  ClearMarking();
  Show(std::move(bands), read.Value());
  return view_;
}

const EveryCodeView& EveryCodeState::ChooseCount(std::size_t count) {
  Begin();
  if (count == view_.bands.size() || !LayoutOf(count)) return view_;
  ClearMarking();
  // A value typed is coded anew on the count, where it can be.
  if (view_.value_problem.empty() && CodesValues(count)) {
    const Result<Reading> read = ReadValue(view_.value);
    const Result<Report> coded =
        read.Ok() ? ReportOfValue(read.Value(), DefaultCoding(count), std::nullopt)
                  : Result<Report>(read.Refusal());
    if (coded.Ok() && coded.Value().bands->size() == count) {
      std::string value = std::move(view_.value);
      ClearValue();
      view_.value = std::move(value);
      Show(*coded.Value().bands, coded.Value());
      return view_;
    }
  }
  ClearValue();
  // The bands' value is kept, with the count's own tolerance.
  const Decimal ohms = ReadBands(view_.bands).Value().ohms;
  const auto written = CodesValues(count) ? BandsOf(ohms, DefaultCoding(count)) : std::nullopt;
  ShowBands(written && written->size() == count ? *written : FirstBands(count));
  return view_;
}

const EveryCodeView& EveryCodeState::TypeValue(std::string_view text) {
  Begin();
  ClearMarking();
  ClearValue();
  view_.value = std::string(text);
  if (Trimmed(text).empty()) {
    ShowBands(view_.bands);
    return view_;
  }
  const Result<Reading> read = ReadValue(text);
  if (!read.Ok()) {
    ShowProblem(view_.value_problem, read.Refusal().message);
    return view_;
  }
  const std::size_t count = CodingCount(view_.bands.size());
  const Result<Report> coded =
      ReportOfValue(read.Value(), CodingLike(count, view_.bands), std::nullopt);
  if (coded.Ok()) {
    Show(*coded.Value().bands, coded.Value());
    return view_;
  }
  // The bands stay as they are; nothing but the refusal speaks of them.
  view_.answer = coded.Refusal().message;
  view_.markings.clear();
  view_.other_end.clear();
  view_.nearest = coded.Refusal().nearest;
  if (read.Value().exact && !read.Value().value.IsZero()) {
    asked_ = read.Value().value;
    view_.series_nearest = Nearest(*asked_, view_.series);
  }
  return view_;
}

const EveryCodeView& EveryCodeState::TypeMarking(std::string_view text) {
  Begin();
  ClearValue();
  view_.marking = std::string(text);
  view_.marking_problem.clear();
  if (Trimmed(text).empty()) {
    ShowBands(view_.bands);
    return view_;
  }
  const Result<Report> read = ReportOfMarking(Trimmed(text));
  if (!read.Ok()) {
    ShowProblem(view_.marking_problem, read.Refusal().message);
    return view_;
  }
  const Part& part = read.Value().facts.part;
  const std::size_t count = CodingCount(view_.bands.size());
  Coding coding = CodingLike(count, view_.bands);
  if (part.tolerance_percent && LayoutOf(count)->tolerance) {
    coding.tolerance_percent = part.tolerance_percent;
  }
  if (std::optional<std::vector<Colour>> bands = BandsOf(part.ohms, coding)) {
    Show(std::move(*bands), read.Value());
    return view_;
  }
  view_.answer = LineOf(read.Value()) + "; no bands code it";
  view_.markings = MarkingsLine(read.Value().markings);
  view_.other_end.clear();
  return view_;
}

const EveryCodeView& EveryCodeState::UseNearest(std::size_t which) {
  if (which >= view_.nearest.size()) return Begin();
  TypeValue(WithUnit(view_.nearest[which]));
  view_.focus_value = true;
  return view_;
}

const EveryCodeView& EveryCodeState::ChooseSeries(Series series) {
  Begin().series = series;
  if (asked_) view_.series_nearest = Nearest(*asked_, series);
  return view_;
}

const EveryCodeView& EveryCodeState::UseSeriesNearest() {
  if (!view_.series_nearest) return Begin();
  TypeValue(WithUnit(*view_.series_nearest));
  view_.focus_value = true;
  return view_;
}

const EveryCodeView& EveryCodeState::TurnRound() {
  Begin();
  std::optional<OtherReading> other = OtherReadingOf(view_.bands);
  if (!other) return view_;
  ClearValue();
  ClearMarking();
  ShowBands(std::move(other->bands));
  return view_;
}

}  // namespace stripewise::codes
