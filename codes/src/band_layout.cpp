// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/band_layout.h"

#include <algorithm>
#include <array>

#include "stripewise_codes/written.h"

namespace stripewise::codes {
namespace {

// The colours in the order a list offers them: the digits, then the metals
// and pink.
constexpr std::array<Colour, 13> kEveryColour = {
    Colour::Black, Colour::Brown,  Colour::Red,    Colour::Orange, Colour::Yellow,
    Colour::Green, Colour::Blue,   Colour::Violet, Colour::Grey,   Colour::White,
    Colour::Gold,  Colour::Silver, Colour::Pink};

// "×100": a multiplier from ×0.001 (pink) to ×1G (white).
std::string Multiplier(int power) {
  // Indexed by power + 3, so power must lie in −3 to 9: −3 gives "0.001", 2 gives "100", 9 gives
  // "1G".
  static constexpr std::array<const char*, 13> kTimes = {
      "0.001", "0.01", "0.1", "1", "10", "100", "1k", "10k", "100k", "1M", "10M", "100M", "1G"};
  return std::string("\u00D7") + kTimes[static_cast<std::size_t>(power) + 3];
}

// Decides what ColoursFor offers for each role: the multiplier takes all thirteen colours, while
// digit, tolerance and tempco take the colours their lookups accept. The zero-ohm role leaves the
// switch and takes only black.
bool Fits(BandRole role, Colour colour) {
  switch (role) {
    case BandRole::Digit:
      return DigitOf(colour).has_value();
    case BandRole::Multiplier:
      return true;
    case BandRole::Tolerance:
      return ToleranceOf(colour).has_value();
    case BandRole::Tempco:
      return TempcoOf(colour).has_value();
    case BandRole::ZeroOhm:
      break;
  }
  return colour == Colour::Black;
}

}  // namespace

// A linear search of kBandLayouts: counts such as 0, 2 or 7 match no layout and give nullopt.
std::optional<BandLayout> LayoutOf(std::size_t count) {
  for (const BandLayout& layout : kBandLayouts) {
    if (layout.count == count) return layout;
  }
  return std::nullopt;
}

// The single-band layout has no digits, so CodesValues(1) is false, and so is any count without a
// layout.
bool CodesValues(std::size_t count) {
  const std::optional<BandLayout> layout = LayoutOf(count);
  return layout && layout->digits > 0;
}

// Counts are gathered in table order (3, 4, 5, 6, 1) and sorted, then joined with commas and a
// final " or ": "1, 3, 4, 5 or 6". With coding_only the single band is skipped: "3, 4, 5 or 6".
std::string CountsText(bool coding_only) {
  std::array<std::size_t, std::size(kBandLayouts)> counts{};
  std::size_t n = 0;
  for (const BandLayout& layout : kBandLayouts) {
    if (!coding_only || layout.digits > 0) counts[n++] = layout.count;
  }
  std::sort(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(n));
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text += i + 1 == n ? " or " : ", ";
    text += std::to_string(counts[i]);
  }
  return text;
}

// A count without a layout is treated as the first layout, three bands. With six bands (three
// digits), indices 0–2 are digits, 3 is the multiplier, 4 the tolerance and 5 the tempco. With
// four bands, index 3 is the tolerance.
BandRole BandRoleOf(std::size_t index, std::size_t count) {
  const BandLayout layout = LayoutOf(count).value_or(kBandLayouts[0]);
  const auto digits = static_cast<std::size_t>(layout.digits);
  if (digits == 0) return BandRole::ZeroOhm;
  if (index < digits) return BandRole::Digit;
  if (index == digits) return BandRole::Multiplier;
  return index == digits + 1 && layout.tolerance ? BandRole::Tolerance : BandRole::Tempco;
}

std::string RoleName(std::size_t index, std::size_t count) {
  static constexpr std::array<const char*, 9> kOrdinals = {
      "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};
  // kOrdinals is read only for digit bands, whose index is below the layout's digits.
  switch (BandRoleOf(index, count)) {
    case BandRole::Digit:
      return std::string(kOrdinals[index]) + " digit";
    case BandRole::Multiplier:
      return "multiplier";
    case BandRole::Tolerance:
      return "tolerance";
    case BandRole::Tempco:
      return "temperature coefficient";
    case BandRole::ZeroOhm:
      break;
  }
  return "zero-ohm link";
}

// The order follows kEveryColour, so a list shows the digit colours first, then gold, silver and
// pink.
std::vector<Colour> ColoursFor(BandRole role) {
  std::vector<Colour> colours;
  for (const Colour colour : kEveryColour) {
    if (Fits(role, colour)) colours.push_back(colour);
  }
  return colours;
}

// A colour that does not fit its role falls back through value_or to 0, so a digit band shows "0".
// The zero-ohm role leaves the switch and shows "0 Ω".
std::string MeaningOf(BandRole role, Colour colour) {
  switch (role) {
    case BandRole::Digit:
      return std::to_string(DigitOf(colour).value_or(0));
    case BandRole::Multiplier:
      return Multiplier(PowerOf(colour));
    case BandRole::Tolerance:
      return NumberText(ToleranceOf(colour).value_or(Decimal())) + " %";
    case BandRole::Tempco:
      return std::to_string(TempcoOf(colour).value_or(0)) + " ppm";
    case BandRole::ZeroOhm:
      break;
  }
  return "0 \u03A9";
}

}  // namespace stripewise::codes
