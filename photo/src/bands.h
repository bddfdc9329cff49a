// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The bands along a straightened body, from the colour model's
// probabilities for each of its columns.

#include <opencv2/core/mat.hpp>
#include <vector>

#include "stripewise_photo/reading.h"

namespace stripewise::photo {

// A band found along the body.
struct FoundBand {
  float from = 0;  // its first and last column, as fractions of the body's length
  float to = 0;
  float strength = 0;   // how much it stands out from the body, 0 to 1
  ColourScores scores;  // by codes::Colour, summing to 1
};

// The bands in the columns' probabilities (one row of kClassCount for each
// column), from the left end, at most `most` of them, the weakest left out.
std::vector<FoundBand> FindBands(const cv::Mat& probabilities, int most);

}  // namespace stripewise::photo
