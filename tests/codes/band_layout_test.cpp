// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// Where each band sits and what it says, for every count of bands.
#include <gtest/gtest.h>
#include <stripewise_codes/band_layout.h>

namespace stripewise::codes {
namespace {

using enum Colour;

// Each count's bands by name, first band first, in the order offered.
TEST(BandLayout, NamesEveryBandOfEveryCount) {
  const std::pair<std::size_t, const char*> kCounts[] = {
      {3, "first digit, second digit, multiplier"},
      {4, "first digit, second digit, multiplier, tolerance"},
      {5, "first digit, second digit, third digit, multiplier, tolerance"},
      {6,
       "first digit, second digit, third digit, multiplier, tolerance, "
       "temperature coefficient"},
      {1, "zero-ohm link"}};
  ASSERT_EQ(std::size(kBandLayouts), std::size(kCounts));
  for (std::size_t i = 0; i < std::size(kCounts); ++i) {
    const auto [count, names] = kCounts[i];
    EXPECT_EQ(kBandLayouts[i].count, count);
    std::string said;
    for (std::size_t band = 0; band < count; ++band) {
      said += (band > 0 ? ", " : "") + RoleName(band, count);
    }
    EXPECT_EQ(said, names) << count;
  }
  EXPECT_EQ(CountsText(false), "1, 3, 4, 5 or 6");
  EXPECT_EQ(CountsText(true), "3, 4, 5 or 6");
  EXPECT_EQ(kMostBands, 6U);
}

// What each band says on the drawing, stated for every multiplier and a
// row of each other role: its figure and its IEC 60757 letters.
TEST(BandLayout, SaysEachFigureAndLetters) {
  const std::pair<Colour, const char*> kMultipliers[] = {
      {Black, "×1 BK"},    {Brown, "×10 BN"},   {Red, "×100 RD"},  {Orange, "×1k OG"},
      {Yellow, "×10k YE"}, {Green, "×100k GN"}, {Blue, "×1M BU"},  {Violet, "×10M VT"},
      {Grey, "×100M GY"},  {White, "×1G WH"},   {Gold, "×0.1 GD"}, {Silver, "×0.01 SR"},
      {Pink, "×0.001 PK"}};
  const auto says = [](BandRole role, Colour colour) {
    return MeaningOf(role, colour) + ' ' + std::string(LettersOf(colour));
  };
  for (const auto& [colour, text] : kMultipliers) {
    EXPECT_EQ(says(BandRole::Multiplier, colour), text);
  }
  EXPECT_EQ(says(BandRole::Digit, Violet), "7 VT");
  EXPECT_EQ(says(BandRole::Tolerance, Orange), "0.05 % OG");
  EXPECT_EQ(says(BandRole::Tolerance, Silver), "10 % SR");
  EXPECT_EQ(says(BandRole::Tempco, Red), "50 ppm RD");
  EXPECT_EQ(says(BandRole::ZeroOhm, Black), "0 Ω BK");
}

}  // namespace
}  // namespace stripewise::codes
