// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Reading decoded pixels, with a colour model of one's choice.

#include <opencv2/core/mat.hpp>

#include "colour_model.h"
#include "stripewise_photo/reader.h"

namespace stripewise::photo {

// A reading is sure when its probability is at least this.
inline constexpr float kSureProbability = 0.9f;

// The reading of a photo's pixels (BGR, 8 bits).
ReadOutcome ReadPixels(const cv::Mat& bgr, const PhotoOptions& options,
                       const ColourModel& model = ColourModel::Shipped());

}  // namespace stripewise::photo
