// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "subcommands.h"

#include <stripewise_codes/band_layout.h>
#include <stripewise_codes/quote.h>
#include <stripewise_codes/written.h>

#include <algorithm>
#include <array>

namespace stripewise::cli {
namespace {

using codes::Decimal;
using codes::Refusal;
using codes::Report;
using codes::Result;

// Words are rejoined with single spaces, so "4.7" and "k" given as two arguments reach the parser
// as "4.7 k".
std::string Joined(Words words) {
  std::string joined;
  for (const std::string_view word : words) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

// "a, b or c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last item gets " or " and the others ", ", as in "3, 4, 5 or 6". One item has no
    // separator, and none gives "".
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

std::string Spaced(const std::vector<std::string>& items) {
  std::string text;
  // A space-separated list, used for the choices shown in help.
  for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

// Every colour's value where it has one, ascending, as text.
template <typename Value, typename Of>
std::vector<std::string> ValuesOfColours(Of of, std::vector<Value> values = {}) {
  // Enumerators are walked from 0 through Gold, so this relies on Gold ending the colours that
  // carry values. Colours with no value are skipped, and the values given in advance are sorted in
  // with the rest.
  for (int colour = 0; colour <= static_cast<int>(codes::Colour::Gold); ++colour) {
    if (const auto value = of(static_cast<codes::Colour>(colour))) values.push_back(*value);
  }
  std::sort(values.begin(), values.end());
  std::vector<std::string> texts;
  for (const Value& value : values) {
    // if constexpr picks the text form: NumberText for Decimal values, to_string for integers.
    if constexpr (std::is_same_v<Value, Decimal>) {
      texts.push_back(codes::NumberText(value));
    } else {
      texts.push_back(std::to_string(value));
    }
  }
  return texts;
}

// The tolerances a part can be coded with: its band's, or none at 20 %.
std::vector<std::string> Tolerances() {
  // No colour band stands for kNoBandTolerance, so it is added here to take its sorted place among
  // the choices.
  return ValuesOfColours<Decimal>(codes::ToleranceOf, {codes::kNoBandTolerance});
}
std::vector<std::string> Tempcos() { return ValuesOfColours<int>(codes::TempcoOf); }
// Layouts with no digits are left out, so only band counts that can code a value are offered.
std::vector<std::string> Counts() {
  std::vector<std::string> counts;
  for (const codes::BandLayout& layout : codes::kBandLayouts) {
    if (layout.digits > 0) counts.push_back(std::to_string(layout.count));
  }
  return counts;
}
std::vector<std::string> SeriesNames() {
  std::vector<std::string> names;
  for (const codes::Series series : codes::kAllSeries) names.emplace_back(codes::NameOf(series));
  return names;
}

Refusal Bad(std::string_view option, const std::vector<std::string>& takes,
            std::string_view value) {
  // The message names the option and lists every accepted value before the quoted value that was
  // refused.
  return codes::Unreadable("option " + codes::Quote(option) + " takes " + Listed(takes) + ", not " +
                           codes::Quote(value));
}

// "5", "5%", "0.05 %": a percentage.
std::optional<Decimal> Percent(std::string_view text) {
  // The percent sign is stripped first, then trailing spaces, so "5%", "5" and "0.05 %" all parse.
  // Leading spaces are not stripped.
  if (text.ends_with('%')) text.remove_suffix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return Decimal::Parse(text);
}

// "50", "50ppm", "50 ppm/K": parts per million per kelvin.
std::optional<int> Ppm(std::string_view text) {
  // A trailing "ppm/K" or "ppm" is removed, so "50 ppm/K" leaves "50 ", and the trailing space is
  // then trimmed.
  for (std::string_view unit : {"ppm/K", "ppm"}) {
    if (text.ends_with(unit)) text.remove_suffix(unit.size());
  }
  while (text.ends_with(' ')) text.remove_suffix(1);
  const std::optional<Decimal> ppm = Decimal::Parse(text);
  // A negative exponent is refused, so no fraction is rounded away, and an order above 6 is
  // refused before the multiplying below.
  if (!ppm || ppm->Exponent() < 0 || ppm->Order() > 6) return std::nullopt;
  int whole = static_cast<int>(ppm->Coefficient());
  // The coefficient is scaled by ten once per exponent step. A coefficient of 5 with exponent 1,
  // for example, gives 50.
  for (int i = 0; i < ppm->Exponent(); ++i) whole *= 10;
  return whole;
}

std::optional<Refusal> TakeBands(std::string_view value, Question& question) {
  const std::vector<std::string> counts = Counts();
  // The value is compared as text with the listed counts, so "05" or "5.0" is refused, and stoi
  // sees only a listed count.
  if (std::find(counts.begin(), counts.end(), value) == counts.end()) {
    return Bad("--bands", counts, value);
  }
  question.coding.bands = std::stoi(std::string(value));
  return std::nullopt;
}

std::optional<Refusal> TakeTolerance(std::string_view value, Question& question) {
  // The tolerance is stored before it is checked. On a refusal, ReadQuestion returns that refusal,
  // and the question holding the value is dropped.
  question.coding.tolerance_percent = Percent(value);
  const auto& tolerance = question.coding.tolerance_percent;
  if (!tolerance ||
      (!codes::ToleranceColour(*tolerance) && *tolerance != codes::kNoBandTolerance)) {
    return Bad("--tolerance", Tolerances(), value);
  }
  return std::nullopt;
}

std::optional<Refusal> TakeTempco(std::string_view value, Question& question) {
  question.coding.tempco_ppm_per_kelvin = Ppm(value);
  const auto& tempco = question.coding.tempco_ppm_per_kelvin;
  // Both a value that does not parse and one with no colour produce the same refusal, which lists
  // every coded tempco.
  if (!tempco || !codes::TempcoColour(*tempco)) return Bad("--tempco", Tempcos(), value);
  return std::nullopt;
}

std::optional<Refusal> TakeSeries(std::string_view value, Question& question) {
  question.series = codes::ParseSeries(value);
  if (!question.series) return Bad("--series", SeriesNames(), value);
  return std::nullopt;
}

std::optional<Refusal> TakeBandCount(std::string_view value, Question& question) {
  // Photo's --bands is checked like the coding one and then copied to band_count, the field the
  // photo question uses.
  if (auto refusal = TakeBands(value, question)) return refusal;
  question.band_count = question.coding.bands;
  return std::nullopt;
}

Result<Report> AnswerColours(Words words, const Question&) {
  std::vector<codes::Colour> bands;
  bands.reserve(words.size());
  for (const std::string_view word : words) {
    const std::optional<codes::Colour> colour = codes::ParseColour(word);
    // The first word that is not a colour refuses the whole question, and no bands are reported.
    if (!colour) return codes::Unreadable(codes::Quote(word) + " is not a colour");
    bands.push_back(*colour);
  }
  return codes::ReportOfBands(std::move(bands));
}

Result<Report> AnswerValue(Words words, const Question& question) {
  const Result<codes::Reading> ohms = codes::ReadValue(Joined(words));
  // A refusal from reading the value passes through unchanged, with its own subject.
  if (!ohms.Ok()) return ohms.Refusal();
  return codes::ReportOfValue(ohms.Value(), question.coding, question.series);
}

Result<Report> AnswerMarking(Words words, const Question&) {
  return codes::ReportOfMarking(Joined(words));
}

// Each row's place sets the getopt_long code of its option, kFirstOption plus its index, and the
// order of choices in help.
constexpr OptionRow kCodingOptions[] = {
    {"--bands", "N", TakeBands, [] { return Spaced(Counts()); }},
    {"--tolerance", "PERCENT", TakeTolerance, [] { return Spaced(Tolerances()); }},
    {"--tempco", "PPM", TakeTempco, [] { return Spaced(Tempcos()); }},
    {"--series", "NAME", TakeSeries, [] { return Spaced(SeriesNames()); }},
};

// Photo accepts only --bands, and its take function fills band_count.
constexpr OptionRow kPhotoOptions[] = {
    {"--bands", "N", TakeBandCount, [] { return Spaced(Counts()); }},
};

constexpr std::string_view kValueAbout =
    "       stripewise value - [--json]\n"
    "The resistance of 1, 3, 4, 5 or 6 colour bands, first band first, by English\n"
    "name or IEC 60757 letters (orange orange black brown violet, OG OG BK BN VT),\n"
    "with its tolerance, range, series and, when the bands read as another code\n"
    "from the other end, that reading.\n"
    "\n"
    "  -           one question per line of standard input\n"
    "  --json      one JSON object for each answer\n"
    "  --          end of the options\n"
    "  -h, --help  show this help and exit\n";

constexpr std::string_view kBandsAbout =
    "       stripewise bands - [OPTION...]\n"
    "The colour bands that code a value exactly (4700, 4.7k, 4K7, 4.7 k\u03A9, 470m,\n"
    "2.2M), with its surface-mount markings; a value the bands cannot hold is\n"
    "refused with the nearest values they can.\n"
    "\n"
    "  --bands N            3, 4, 5 or 6 bands (4 unless given)\n"
    "  --tolerance PERCENT  the tolerance band: 5 % on four bands and 1 % on five\n"
    "                       and six unless given; three bands are 20 %\n"
    "  --tempco PPM         the temperature coefficient of six bands, in ppm/K\n"
    "  --series NAME        code the nearest value of E3, E6, E12, E24, E48, E96\n"
    "                       or E192\n"
    "  -                    one question per line of standard input\n"
    "  --json               one JSON object for each answer\n"
    "  --                   end of the options, for a value that starts with -\n"
    "  -h, --help           show this help and exit\n"
    "Options take their value as --bands 5 or --bands=5.\n";

constexpr std::string_view kSmdAbout =
    "       stripewise smd - [--json]\n"
    "The resistance of a surface-mount marking: three digits (472, 4R7, R47), four\n"
    "digits (4702, 1R00, R010) or EIA-96 (01C, 47R).\n"
    "\n"
    "  -           one question per line of standard input\n"
    "  --json      one JSON object for each answer\n"
    "  --          end of the options\n"
    "  -h, --help  show this help and exit\n";

constexpr std::string_view kPhotoAbout =
    "       stripewise photo - [--bands N] [--json]\n"
    "The bands of a resistor read from a photo of it (PNG or JPEG), with the\n"
    "answer of 'stripewise value' for them. A reading the reader is not sure of\n"
    "says \"(not sure)\", and the readings that come next follow it, likeliest\n"
    "first. Exit status 1 for a photo with no resistor found in it, 2 for a file\n"
    "that is not a photo that can be read.\n"
    "\n"
    "  --bands N   the resistor has 3, 4, 5 or 6 bands\n"
    "  -           the photo on standard input\n"
    "  --json      one JSON object for each photo: the answer of 'stripewise\n"
    "              value --json', with \"file\", \"sure\" and \"alternatives\"\n"
    "  --          end of the options, for a file name that starts with -\n"
    "  -h, --help  show this help and exit\n";

// Rows with no program are answered in this process. Photo names its own program and has no answer
// function, so main starts that program before any answer could be called.
constexpr SubcommandRow kSubcommands[] = {
    {"value", "COLOUR... [--json]", {}, AnswerColours, kValueAbout},
    {"bands",
     "VALUE [--bands 3|4|5|6] [--tolerance PERCENT]\n"
     "                        [--tempco PPM] [--series E24] [--json]",
     kCodingOptions, AnswerValue, kBandsAbout},
    {"smd", "MARKING [--json]", {}, AnswerMarking, kSmdAbout},
    {"photo", "FILE... [--bands N] [--json]", kPhotoOptions, nullptr, kPhotoAbout,
     "stripewise-photo"},
};

}  // namespace

std::span<const SubcommandRow> Subcommands() { return kSubcommands; }

const SubcommandRow* SubcommandNamed(std::string_view word) {
  // Names match exactly, with no abbreviation, and any other word gives nullptr.
  for (const SubcommandRow& row : kSubcommands) {
    if (row.name == word) return &row;
  }
  return nullptr;
}

}  // namespace stripewise::cli
