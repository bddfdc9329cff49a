// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/colours.h"

#include <array>
#include <string>

#include "ascii.h"

namespace stripewise::codes {
namespace {

// What each colour stands for, in Colour order.
struct ColourRow {
  // Names are compared with lower-case words in ParseColour, so every name here is kept in lower
  // case.
  std::string_view name;
  std::string_view letters;  // IEC 60757
  int power;                 // as a multiplier
  std::optional<Decimal> tolerance;
  std::optional<int> tempco;
};

// Rows are indexed by the numeric value of Colour, so their order must match that enum. Black to
// white sit at 0 to 9 with a power equal to their index, so each one's digit is its index. Pink,
// silver and gold have no digit and carry the powers -3, -2 and -1. A tolerance is written as a
// coefficient and an exponent, so {5, -2} is 0.05 %.
constexpr std::array<ColourRow, 13> kRows = {{
    {"black", "BK", 0, std::nullopt, 250},
    {"brown", "BN", 1, Decimal{1, 0}, 100},
    {"red", "RD", 2, Decimal{2, 0}, 50},
    {"orange", "OG", 3, Decimal{5, -2}, 15},
    {"yellow", "YE", 4, Decimal{2, -2}, 25},
    {"green", "GN", 5, Decimal{5, -1}, 20},
    {"blue", "BU", 6, Decimal{25, -2}, 10},
    {"violet", "VT", 7, Decimal{1, -1}, 5},
    {"grey", "GY", 8, Decimal{1, -2}, 1},
    {"white", "WH", 9, std::nullopt, std::nullopt},
    {"pink", "PK", -3, std::nullopt, std::nullopt},
    {"silver", "SR", -2, Decimal{10, 0}, std::nullopt},
    {"gold", "GD", -1, Decimal{5, 0}, std::nullopt},
}};

const ColourRow& RowOf(Colour colour) { return kRows[static_cast<std::size_t>(colour)]; }

template <typename Match>
std::optional<Colour> Find(Match match) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    // The first row that matches wins, and its index is converted back into a Colour.
    if (match(kRows[i])) return static_cast<Colour>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view NameOf(Colour colour) { return RowOf(colour).name; }

std::string_view LettersOf(Colour colour) { return RowOf(colour).letters; }

std::optional<Colour> ParseColour(std::string_view word) {
  char folded[8];  // no name is longer than "purple" and "silver"
  // Words longer than six characters are refused before folding, so at most six bytes of the
  // eight-byte buffer are written.
  if (word.size() > 6) return std::nullopt;
  for (std::size_t i = 0; i < word.size(); ++i) folded[i] = detail::ToLower(word[i]);
  const std::string_view lower(folded, word.size());
  if (lower == "gray") return Colour::Grey;
  if (lower == "purple") return Colour::Violet;
  // A two-character word can only be a letter code, because no name is that short. It is compared
  // in upper case, so "bk" becomes "BK", which is Black.
  if (lower.size() == 2) {
    const char letters[2] = {detail::ToUpper(lower[0]), detail::ToUpper(lower[1])};
    return Find([&](const ColourRow& row) { return row.letters == std::string_view(letters, 2); });
  }
  return Find([lower](const ColourRow& row) { return row.name == lower; });
}

std::optional<int> DigitOf(Colour colour) {
  const int power = RowOf(colour).power;
  // Only colours up to White in enum order code a digit, so gold gives nothing even though its
  // power is -1.
  return colour <= Colour::White ? std::optional<int>(power) : std::nullopt;
}

// The digit should be 0 to 9. That index is the row whose power equals the digit, so 4 gives
// Yellow.
Colour DigitColour(int digit) { return static_cast<Colour>(digit); }

int PowerOf(Colour colour) { return RowOf(colour).power; }

Colour PowerColour(int power) {
  // The result is dereferenced, so the power must be one the table holds, from -3 to 9.
  return *Find([power](const ColourRow& row) { return row.power == power; });
}

std::optional<Decimal> ToleranceOf(Colour colour) { return RowOf(colour).tolerance; }

std::optional<Colour> ToleranceColour(const Decimal& percent) {
  return Find([&percent](const ColourRow& row) { return row.tolerance == percent; });
}

std::optional<int> TempcoOf(Colour colour) { return RowOf(colour).tempco; }

std::optional<Colour> TempcoColour(int ppm_per_kelvin) {
  return Find([ppm_per_kelvin](const ColourRow& row) { return row.tempco == ppm_per_kelvin; });
}

}  // namespace stripewise::codes
