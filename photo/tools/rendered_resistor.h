// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Photos the tests make themselves: a resistor with known bands, drawn as a
// lit cylinder with leads on a background, turned, mirrored, blurred and
// grainy as a camera would give it.

#include <stripewise_codes/colours.h>

#include <opencv2/core/mat.hpp>
#include <vector>

namespace stripewise::photo::testing {

struct Scene {
  std::vector<codes::Colour> bands;  // first band first, at the left before turning
  double angle = 0;                  // degrees, anticlockwise
  bool mirrored = false;             // left and right swapped before turning
  cv::Size size{640, 420};
  cv::Vec3b background{215, 222, 226};  // BGR: white paper in warm light
  double body_length = 0.55;            // of the photo's width
};

// The photo, BGR, 8 bits.
cv::Mat Render(const Scene& scene);

// Where its bands are: 0 elsewhere, and each band's pixels marked with the
// class the colour model gives its colour.
cv::Mat BandMask(const Scene& scene);

// The corners of the body in the photo, in order round it.
std::vector<cv::Point2f> BodyCorners(const Scene& scene);

// The photo as PNG bytes.
std::vector<std::uint8_t> Png(const cv::Mat& image);

}  // namespace stripewise::photo::testing
