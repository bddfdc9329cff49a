// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "column_features.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace stripewise::photo {
namespace {

// The share of a strip's pixels below its white, and the white they are
// scaled to.
constexpr double kWhiteShare = 0.98;
constexpr double kWhite = 235;

// The median of each channel of a column's middle rows, where a band shows
// its colour and a highlight along the body is outvoted.
cv::Vec3f MiddleOfColumn(const cv::Mat& lab, int x) {
  const int top = lab.rows / 5;
  const int bottom = lab.rows - top;
  cv::Vec3f median;
  std::vector<float> values(std::size_t(bottom - top));
  for (int c = 0; c < 3; ++c) {
    for (int y = top; y < bottom; ++y) values[std::size_t(y - top)] = lab.at<cv::Vec3f>(y, x)[c];
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    median[c] = values[values.size() / 2];
  }
  return median;
}

float Median(std::vector<float> values) {
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// The strip with each channel scaled so that its brightest pixels, the
// highlight of the lamp on the body, are white: the same colours whatever
// the exposure and the colour of the light.
cv::Mat Balanced(const cv::Mat& strip) {
  std::vector<cv::Mat> channels;
  cv::split(strip, channels);
  for (cv::Mat& channel : channels) {
    std::vector<std::uint8_t> values(channel.begin<std::uint8_t>(), channel.end<std::uint8_t>());
    const auto at = values.begin() + std::ptrdiff_t(double(values.size()) * kWhiteShare);
    std::nth_element(values.begin(), at, values.end());
    channel.convertTo(channel, CV_32F, kWhite / std::max(8.0, double(*at)) / 255);
  }
  cv::Mat balanced;
  cv::merge(channels, balanced);
  return cv::min(balanced, 1.0);
}

}  // namespace

cv::Mat ColumnFeatures(const cv::Mat& strip) {
  cv::Mat lab;
  const cv::Mat scaled = Balanced(strip);
  cv::cvtColor(scaled, lab, cv::COLOR_BGR2Lab);
  std::vector<cv::Vec3f> columns;
  columns.reserve(std::size_t(lab.cols));
  for (int x = 0; x < lab.cols; ++x) columns.push_back(MiddleOfColumn(lab, x));
  // The body's colour: the median of the columns of its middle half, where
  // body shows between the bands more than anything else does.
  cv::Vec3f body;
  for (int c = 0; c < 3; ++c) {
    std::vector<float> values;
    for (std::size_t x = columns.size() / 4; x < columns.size() * 3 / 4 + 1 && x < columns.size();
         ++x) {
      values.push_back(columns[x][c]);
    }
    body[c] = Median(values);
  }
  // The spread of lightness along the body, against which a column's
  // darkness is judged.
  std::vector<float> lightness;
  lightness.reserve(columns.size());
  for (const auto& column : columns) lightness.push_back(column[0]);
  std::sort(lightness.begin(), lightness.end());
  const float dark = lightness[lightness.size() / 20];
  const float light = lightness[lightness.size() * 19 / 20];
  cv::Mat features(lab.cols, kFeatureCount, CV_32F);
  const int reach = std::max(2, lab.cols / 16);
  for (int x = 0; x < lab.cols; ++x) {
    const cv::Vec3f& c = columns[std::size_t(x)];
    // How much darker than the lighter of the columns a little to either
    // side: a band against the body beside it.
    const float beside = std::max(columns[std::size_t(std::max(0, x - reach))][0],
                                  columns[std::size_t(std::min(lab.cols - 1, x + reach))][0]);
    const float chroma = std::hypot(c[1], c[2]);
    const float values[kFeatureCount] = {
        c[0] / 100,
        c[1] / 100,
        c[2] / 100,
        body[0] / 100,
        body[1] / 100,
        body[2] / 100,
        (c[0] - body[0]) / 100,
        (c[1] - body[1]) / 100,
        (c[2] - body[2]) / 100,
        chroma / 100,
        (c[0] - dark) / std::max(1.0f, light - dark),
        std::abs(float(x) / float(std::max(1, lab.cols - 1)) * 2 - 1),
        (c[0] - beside) / 100,
    };
    std::copy(std::begin(values), std::end(values), features.ptr<float>(x));
  }
  return features;
}

}  // namespace stripewise::photo
