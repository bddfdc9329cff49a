// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// What the photo reader makes of a photo of a resistor: the bands it reads,
// how sure it is, the readings that come next, and where it saw each thing,
// so that a window can draw the reading over the photo.

#include <stripewise_codes/colours.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stripewise::photo {

// A point in the photo, in pixels from its top left corner.
struct Point {
  float x = 0;
  float y = 0;
};

// The colours a band can have, in the order of codes::Colour.
inline constexpr int kColourCount = 13;
using ColourScores = std::array<float, kColourCount>;  // each 0 to 1, summing to at most 1

// One band as seen in the photo.
struct BandMark {
  Point centre;
  Point ends[2];        // where the band's middle line meets the body's outline
  ColourScores scores;  // how much each colour fits the band
};

// One way to read the bands, first band first.
struct Candidate {
  std::vector<codes::Colour> bands;
  float probability = 0;  // among the readings weighed
};

// What the reader made of a photo.
struct PhotoReading {
  std::vector<Candidate> readings;  // the likeliest first, up to four; empty when none
  bool sure = false;                // the first reading is very likely right
  std::array<Point, 4> outline{};   // the body's corners, in order round it
  std::vector<BandMark> marks;      // the bands in the photo, from the first band's end
};

// Why a photo gives no reading.
struct PhotoRefusal {
  enum class Kind {
    Unreadable,  // not an image that can be read: missing, empty, corrupt, too large
    NoResistor,  // an image, but no resistor found in it
  };
  Kind kind;
  std::string message;
};

// What the reader is told beside the photo.
struct PhotoOptions {
  std::optional<int> bands;  // the band count, when the user knows it: 3 to 6
};

}  // namespace stripewise::photo
