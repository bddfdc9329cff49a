// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "bands.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "colour_model.h"

namespace stripewise::photo {
namespace {

// A column is band when the model gives body less than this: a little more
// than even, since a faint band is still a band.
constexpr float kBandBelow = 0.6f;

// A run of columns that are more likely band than body.
struct Run {
  int from;
  int to;  // one past the last
};

std::vector<Run> BandRuns(const cv::Mat& smooth) {
  std::vector<Run> runs;
  const int narrowest = std::max(1, smooth.rows / 60);
  int start = -1;
  for (int x = 0; x <= smooth.rows; ++x) {
    const bool band = x < smooth.rows && smooth.at<float>(x, kBodyClass) < kBandBelow;
    if (band && start < 0) start = x;
    if (!band && start >= 0) {
      if (x - start >= narrowest) runs.push_back({start, x});
      start = -1;
    }
  }
  return runs;
}

FoundBand BandOf(const cv::Mat& smooth, const Run& run) {
  FoundBand band;
  const int width = run.to - run.from;
  const int from = run.from + width / 5;
  const int to = std::max(from + 1, run.to - width / 5);
  cv::Mat mean;
  cv::reduce(smooth.rowRange(from, to), mean, 0, cv::REDUCE_AVG);
  float colours = 0;
  band.scores.fill(0);
  for (int k = 1; k < kClassCount; ++k) {
    band.scores[std::size_t(ColourOfClass(k))] = mean.at<float>(k);
    colours += mean.at<float>(k);
  }
  for (float& score : band.scores) score /= std::max(colours, 1e-6f);
  band.strength = 1 - mean.at<float>(kBodyClass);
  band.from = float(run.from) / float(smooth.rows);
  band.to = float(run.to) / float(smooth.rows);
  return band;
}

}  // namespace

std::vector<FoundBand> FindBands(const cv::Mat& probabilities, int most) {
  cv::Mat smooth;
  const int window = std::max(1, probabilities.rows / 80) | 1;
  cv::blur(probabilities, smooth, {1, window}, {-1, -1}, cv::BORDER_REPLICATE);
  std::vector<FoundBand> bands;
  for (const Run& run : BandRuns(smooth)) bands.push_back(BandOf(smooth, run));
  while (int(bands.size()) > most) {
    const auto weakest =
        std::min_element(bands.begin(), bands.end(), [](const FoundBand& a, const FoundBand& b) {
          return a.strength * (a.to - a.from) < b.strength * (b.to - b.from);
        });
    bands.erase(weakest);
  }
  return bands;
}

}  // namespace stripewise::photo
