// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Where the resistor's body lies in a photo, and the body straightened into
// a strip along its axis.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <optional>

namespace stripewise::photo {

// The body of the resistor, without its leads: its length along the first
// side of the rectangle's width, at any angle. Nothing when no part of the
// photo stands out from its background as a body does.
std::optional<cv::RotatedRect> FindBody(const cv::Mat& bgr);

// The body's pixels turned to lie along the x axis, `height` pixels high and
// as long as the body's shape makes them, the body's first end at the left.
cv::Mat Straighten(const cv::Mat& bgr, const cv::RotatedRect& body, int height);

// The point of the photo at a place (0 to 1 along, 0 to 1 across) of the
// straightened body.
cv::Point2f PlaceInPhoto(const cv::RotatedRect& body, float along, float across);

}  // namespace stripewise::photo
