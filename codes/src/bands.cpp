// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/bands.h"

#include <algorithm>
#include <array>
#include <string>

#include "powers.h"
#include "stripewise_codes/band_layout.h"
#include "stripewise_codes/written.h"

namespace stripewise::codes {
namespace {

// Every multiplier power coded or read here lies from −3 to 9, the range that Coded and
// NearestCodable keep.
constexpr int kLowestPower = -3;  // pink
constexpr int kHighestPower = 9;  // white

// Bands count from 0 in code but from 1 in messages: index 0 shows as "band 1".
std::string Numbered(std::size_t band, Colour colour) {
  return "band " + std::to_string(band + 1) + " '" + std::string(NameOf(colour)) + "'";
}

using detail::PowerOfTen;

// The smallest and largest value with `digits` digits, first not zero.
std::int64_t LeastWith(int digits) { return PowerOfTen(digits - 1); }
// For three digits, LeastWith gives 100 and MostWith gives 999; these are the smallest and largest
// digit groups without a leading zero.
std::int64_t MostWith(int digits) { return PowerOfTen(digits) - 1; }

// The whole part of a value below 10^15, and whether a fraction is left.
std::pair<std::int64_t, bool> WholePart(const Decimal& value) {
  // With the coefficient 47 and the exponent −1, the divisor is 10, so the result is {4, true}:
  // four whole ohms and a fraction left.
  if (value.IsZero()) return {0, false};
  if (value.Exponent() >= 0) return {value.Coefficient() * PowerOfTen(value.Exponent()), false};
  if (value.Order() < 0) return {0, true};
  const std::int64_t divisor = PowerOfTen(-value.Exponent());
  return {value.Coefficient() / divisor, value.Coefficient() % divisor != 0};
}

// The values that `digits` digits and a multiplier code nearest below and
// above a value they cannot code; zero ohms, the single black band, is
// below every other. A value `beyond` is a little more than `ohms`, which
// is the largest decimal below it.
std::vector<Decimal> NearestCodable(const Decimal& ohms, int digits, bool beyond) {
  // `below` starts at the default Decimal, the zero-ohm value, so it remains an answer when no
  // digit group fits below.
  Decimal below;
  std::optional<Decimal> above;
  for (int power = kLowestPower; power <= kHighestPower; ++power) {
    // At each power, the value is measured in units of 10^power. With two digits and 4.75 kΩ,
    // power 2 gives 47.5: 4.7 kΩ below and 4.8 kΩ above. Power 1 gives 475, too long for two
    // digits, so only 990 Ω counts as a value below.
    const Decimal scaled = ohms.Shifted(-power);  // ohms in steps of this multiplier
    if (scaled.Order() >= digits) {               // above every value it codes
      below = std::max(below, Decimal(MostWith(digits), power));
      continue;
    }
    auto [whole, fraction] = WholePart(scaled);
    // A reading that is not exact lies a little above its decimal, so even a whole scaled value
    // must round up for the value above.
    fraction = fraction || beyond;
    if (whole >= LeastWith(digits)) below = std::max(below, Decimal(whole, power));
    // The next code up is raised to at least the smallest group, so a small value at a high power
    // gives, for example, 10 × 10^power. `above` keeps the least candidate over all powers.
    const std::int64_t up = std::max(whole + (fraction ? 1 : 0), LeastWith(digits));
    if (up <= MostWith(digits) && (!above || Decimal(up, power) < *above)) {
      above = Decimal(up, power);
    }
  }
  std::vector<Decimal> nearest = {below};
  if (above) nearest.push_back(*above);
  return nearest;
}

// The digits and multiplier power that code a value exactly.
std::optional<std::pair<std::int64_t, int>> Coded(const Decimal& ohms, int digits) {
  // The coefficient is padded with zeros up to `digits`. If the value is held as 47 with exponent
  // 2, then three digits give missing 1, coefficient 470 and power 1. A value with more digits
  // than the bands hold, or a power outside −3 to 9, gives nullopt.
  const int missing = digits - ohms.Digits();
  if (missing < 0) return std::nullopt;
  const int power = ohms.Exponent() - missing;
  if (power < kLowestPower || power > kHighestPower) return std::nullopt;
  return std::pair{ohms.Coefficient() * PowerOfTen(missing), power};
}

std::string Spelled(std::size_t bands) {
  static constexpr std::array<const char*, 10> kNames = {"",     "one", "two",   "three", "four",
                                                         "five", "six", "seven", "eight", "nine"};
  // Counts up to nine are written as words; larger ones are written as numbers.
  return bands < kNames.size() ? kNames[bands] : std::to_string(bands);
}

// The first count with more digits than `digits` that codes a value.
std::optional<std::size_t> MoreDigitsFor(const Decimal& ohms, int digits) {
  // The table order (3, 4, 5, 6, 1) makes this the fewest extra bands: a three-digit value refused
  // on four bands suggests five.
  for (const BandLayout& layout : kBandLayouts) {
    if (layout.digits > digits && Coded(ohms, layout.digits)) return layout.count;
  }
  return std::nullopt;
}

// Why a value cannot be coded on these bands, with the nearest that can,
// and the count that can code it when one can.
Refusal Uncodable(const Reading& ohms, const BandLayout& layout) {
  // An inexact reading is named by its own text, since its value is only the largest decimal below
  // it. Only an exact value can suggest more bands, because an inexact one codes exactly on no
  // count.
  const std::vector<Decimal> nearest = NearestCodable(ohms.value, layout.digits, !ohms.exact);
  std::string message = (ohms.exact ? WithUnit(ohms.value) : ohms.name + " \u03A9") +
                        " cannot be coded exactly on " + Spelled(layout.count) +
                        " bands; nearest: " + WithUnit(nearest.front());
  if (nearest.size() > 1) message += " and " + WithUnit(nearest.back());
  if (const auto more = ohms.exact ? MoreDigitsFor(ohms.value, layout.digits) : std::nullopt) {
    message += ", or " + Spelled(*more) + " bands";
  }
  return {Refusal::Kind::Uncodable, message, nearest};
}

// "six", or "five or six": the counts that have a temperature-coefficient band.
std::string CountsWithTempco() {
  // Joins every count whose layout has a tempco band with " or "; with this table that gives
  // "six".
  std::string text;
  for (const BandLayout& layout : kBandLayouts) {
    if (!layout.tempco) continue;
    if (!text.empty()) text += " or ";
    text += Spelled(layout.count);
  }
  return text;
}

// The tolerance and temperature coefficient a coding asks for, as bands.
struct LastBands {
  // Holds up to two bands, the tolerance and then the tempco, in the order they are appended after
  // the multiplier.
  std::array<Colour, 2> colours{};
  std::size_t count = 0;
  void Add(Colour colour) { colours[count++] = colour; }
};

Result<LastBands> LastBandsOf(const Coding& coding, const BandLayout& layout) {
  LastBands last;
  // A missing tolerance takes the layout's default, so three bands accept none and four bands give
  // 5 %.
  const Decimal tolerance = coding.tolerance_percent.value_or(layout.default_tolerance);
  using Subject = Refusal::Subject;
  // Bands without a tolerance band accept only their own implied tolerance, kNoBandTolerance; any
  // other is refused.
  if (!layout.tolerance) {
    if (tolerance != kNoBandTolerance) {
      return Unreadable(Spelled(layout.count) + " bands carry no tolerance band: they are " +
                            kNoBandTolerance.Plain() + " %",
                        Subject::Tolerance);
    }
  } else if (const std::optional<Colour> colour = ToleranceColour(tolerance)) {
    last.Add(*colour);
  } else {
    return Unreadable("no tolerance band is " + NumberText(tolerance) + " %", Subject::Tolerance);
  }
  // A tempco band demands a coefficient, and a layout without one refuses a coefficient with
  // Subject::BandCount, so the caller can point at the count.
  if (layout.tempco) {
    if (!coding.tempco_ppm_per_kelvin) {
      return Unreadable(Spelled(layout.count) + " bands need a temperature coefficient",
                        Subject::Tempco);
    }
    const std::optional<Colour> colour = TempcoColour(*coding.tempco_ppm_per_kelvin);
    if (!colour) {
      return Unreadable("no band is " + std::to_string(*coding.tempco_ppm_per_kelvin) + " ppm/K",
                        Subject::Tempco);
    }
    last.Add(*colour);
  } else if (coding.tempco_ppm_per_kelvin) {
    return Unreadable("only " + CountsWithTempco() + " bands carry a temperature coefficient",
                      Subject::BandCount);
  }
  return last;
}

}  // namespace

// Yellow violet red gold gives the digits 4 and 7, so 47; red's power then gives 4.7 kΩ, and gold
// gives its tolerance. Each band is checked for its role and refused by its number.
Result<Part> ReadBands(std::span<const Colour> bands) {
  const std::size_t count = bands.size();
  const std::optional<BandLayout> layout = LayoutOf(count);
  if (!layout) {
    return Unreadable(std::to_string(count) + " bands: a resistor has " + CountsText(false));
  }
  if (layout->digits == 0) {
    if (bands[0] != Colour::Black)
      return Unreadable("a single band is a zero-ohm link, black, not '" +
                        std::string(NameOf(bands[0])) + "'");
    return Part{};
  }
  const auto digits = static_cast<std::size_t>(layout->digits);
  std::int64_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const std::optional<int> digit = DigitOf(bands[i]);
    if (!digit) return Unreadable(Numbered(i, bands[i]) + " is not a digit");
    value = value * 10 + *digit;
  }
  // The layout's default tolerance stands unless a tolerance band follows; three bands therefore
  // keep kNoBandTolerance.
  Part part{Decimal(value, PowerOf(bands[digits])), layout->default_tolerance, std::nullopt};
  if (layout->tolerance) {
    part.tolerance_percent = ToleranceOf(bands[digits + 1]);
    if (!part.tolerance_percent) {
      return Unreadable(Numbered(digits + 1, bands[digits + 1]) + " is not a tolerance");
    }
  }
  if (layout->tempco) {
    part.tempco_ppm_per_kelvin = TempcoOf(bands.back());
    if (!part.tempco_ppm_per_kelvin) {
      return Unreadable(Numbered(count - 1, bands.back()) + " is not a temperature coefficient");
    }
  }
  return part;
}

Result<std::vector<Colour>> WriteBands(const Decimal& ohms, const Coding& coding) {
  return WriteBands(Reading{ohms, true, {}}, coding);
}

Result<std::vector<Colour>> WriteBands(const Reading& reading, const Coding& coding) {
  const auto count = static_cast<std::size_t>(coding.bands);
  // The count is checked while still signed, because a negative `bands` cast to size_t would
  // become a huge count.
  if (coding.bands < 0 || !CodesValues(count)) {
    return Unreadable(
        std::to_string(coding.bands) + " bands: a value is coded on " + CountsText(true),
        Refusal::Subject::BandCount);
  }
  const BandLayout layout = *LayoutOf(count);
  // The trailing bands are checked before the value, so a bad tolerance or tempco is reported even
  // for a value that cannot be coded.
  const Result<LastBands> last = LastBandsOf(coding, layout);
  if (!last.Ok()) return last.Refusal();
  const Decimal& ohms = reading.value;
  if (!reading.exact) return Uncodable(reading, layout);
  // Zero ohms is always the single black band, whatever count was asked for.
  if (ohms.IsZero()) return std::vector<Colour>{Colour::Black};
  const int digits = layout.digits;
  const auto coded = Coded(ohms, digits);
  if (!coded) return Uncodable(reading, layout);
  std::vector<Colour> bands;
  bands.reserve(count);
  // `place` runs from 10^(digits−1) down to 1, taking the digits most significant first: 470 on
  // three digits gives 4, 7 and 0.
  for (std::int64_t place = PowerOfTen(digits - 1); place > 0; place /= 10) {
    bands.push_back(DigitColour(static_cast<int>(coded->first / place % 10)));
  }
  bands.push_back(PowerColour(coded->second));
  const LastBands& tail = last.Value();
  bands.insert(bands.end(), tail.colours.begin(),
               tail.colours.begin() + static_cast<std::ptrdiff_t>(tail.count));
  return bands;
}

std::optional<std::vector<Colour>> OtherEnd(std::span<const Colour> bands) {
  // There is no other end for fewer than two bands, for more than any layout holds, for a black
  // last band, or for bands that read the same either way. Reversing into a fixed array avoids
  // allocating unless the reversed bands pass ReadBands.
  if (bands.size() < 2 || bands.size() > kMostBands || bands.back() == Colour::Black ||
      std::equal(bands.begin(), bands.end(), bands.rbegin())) {
    return std::nullopt;
  }
  std::array<Colour, kMostBands> reversed{};
  std::reverse_copy(bands.begin(), bands.end(), reversed.begin());
  const std::span<const Colour> other(reversed.data(), bands.size());
  if (!ReadBands(other).Ok()) return std::nullopt;
  return std::vector<Colour>(other.begin(), other.end());
}

}  // namespace stripewise::codes
