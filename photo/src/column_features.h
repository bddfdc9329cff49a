// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// What the colour model sees of each place along a straightened body: the
// colour across its middle, beside the colour of the body as a whole.

#include <opencv2/core/mat.hpp>

namespace stripewise::photo {

// The height bodies are straightened to.
inline constexpr int kStripHeight = 24;
// Features per place along the body.
inline constexpr int kFeatureCount = 13;

// One row of kFeatureCount floats for each column of a straightened body
// (BGR, 8 bits, kStripHeight high).
cv::Mat ColumnFeatures(const cv::Mat& strip);

}  // namespace stripewise::photo
