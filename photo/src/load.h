// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Photos from files or from bytes, checked before they are decoded: a file
// is input from anywhere.

#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <span>
#include <string>
#include <variant>

#include "stripewise_photo/reading.h"

namespace stripewise::photo {

// The longest side a photo is read at; larger photos are scaled down.
inline constexpr int kLongestSide = 1600;
// The shortest side of a photo, once scaled, that can show a resistor.
inline constexpr int kShortestSide = 16;
// The most pixels decoded; a JPEG beyond it is decoded at a half, a quarter
// or an eighth of its size, and a PNG beyond it is refused.
inline constexpr std::int64_t kMostPixels = 40'000'000;

// The width and height a PNG or JPEG says it has, read from its header.
struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The colour pixels (BGR, 8 bits) of a PNG or JPEG, at most kLongestSide
// on the longer side, or why it cannot be read.
std::variant<cv::Mat, PhotoRefusal> DecodePhoto(std::span<const std::uint8_t> bytes);

// The same for a file, whose refusals name the file's problem.
std::variant<cv::Mat, PhotoRefusal> LoadPhoto(const std::string& path);

}  // namespace stripewise::photo
