// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The readings of bands found along a body, weighed: each band's colour
// scores, which end comes first, and how common such a part is.

#include <optional>
#include <vector>

#include "bands.h"
#include "stripewise_photo/reading.h"

namespace stripewise::photo {

// The readings of found bands, weighed.
struct Weighed {
  std::vector<Candidate> readings;     // the likeliest first
  bool reversed = false;               // the likeliest reads the bands from the right
  std::optional<std::size_t> dropped;  // the found band it takes for none, if any
};

// The readings, at most `most`. None when the bands cannot be read as a
// resistor of `count` bands (any count from 3 to 6 when not given; then a
// faint band may also be taken for none).
Weighed WeighReadings(const std::vector<FoundBand>& found, std::optional<int> count,
                      std::size_t most);

}  // namespace stripewise::photo
