// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Where each band of a resistor sits and what it stands for, for every band
// count: the one table that the readers and writers of bands, the window's
// lists and drawing, and the command line's --bands all take.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "stripewise_codes/colours.h"

namespace stripewise::codes {

enum class BandRole : std::uint8_t { Digit, Multiplier, Tolerance, Tempco, ZeroOhm };

// The bands of one count, first band first: its digits, the multiplier,
// then a tolerance band and a temperature-coefficient band where it has
// them. No digits is the zero-ohm link, a single black band.
struct BandLayout {
  std::size_t count;
  int digits;
  bool tolerance;
  bool tempco;
  Decimal default_tolerance;  // in percent, when a value is coded without one
};

// Every band count, in the order the window offers them.
inline constexpr BandLayout kBandLayouts[] = {
    {3, 2, false, false, kNoBandTolerance}, {4, 2, true, false, Decimal{5, 0}},
    {5, 3, true, false, Decimal{1, 0}},     {6, 3, true, true, Decimal{1, 0}},
    {1, 0, false, false, Decimal{}},
};

// The most bands any resistor has.
inline constexpr std::size_t kMostBands = [] {
  std::size_t most = 0;
  for (const BandLayout& layout : kBandLayouts) most = layout.count > most ? layout.count : most;
  return most;
}();

// The layout of a count of bands; nothing for a count no resistor has.
std::optional<BandLayout> LayoutOf(std::size_t count);

// Whether a value is coded on this many bands: every count but the
// zero-ohm link.
bool CodesValues(std::size_t count);

// The counts, "1, 3, 4, 5 or 6", or with `coding_only` those that code a
// value, "3, 4, 5 or 6".
std::string CountsText(bool coding_only);

// The role of band `index` (from 0) of `count` bands.
BandRole BandRoleOf(std::size_t index, std::size_t count);

// "first digit", "multiplier", "tolerance", "temperature coefficient",
// "zero-ohm link": what band `index` of `count` is called.
std::string RoleName(std::size_t index, std::size_t count);

// The colours a band of a role can take: the ten digit colours for a digit,
// every colour for the multiplier, the tolerance and temperature-coefficient
// colours, black for a zero-ohm link.
std::vector<Colour> ColoursFor(BandRole role);

// What a band says, written on it: "4", "×100", "5 %", "50 ppm", "0 Ω".
std::string MeaningOf(BandRole role, Colour colour);

}  // namespace stripewise::codes
