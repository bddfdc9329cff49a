// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "colour_model.h"

#include <algorithm>
#include <numeric>
#include <opencv2/core/persistence.hpp>
#include <random>

#include "column_features.h"

namespace stripewise::photo {

// The shipped model's text, built into the library, ending in a zero byte;
// its name is the assembler's.
extern "C" const char stripewise_colour_model[];  // NOLINT(readability-identifier-naming)

namespace {

// Examples kept of each colour, so that each counts as much as any other
// however rare it is in the photos; and of body, which has many looks, four
// times as many.
constexpr int kExamplesPerClass = 600;
constexpr int kBodyExamples = 4 * kExamplesPerClass;
// Neighbours asked for a column's class.
constexpr int kNeighbours = 15;

}  // namespace

codes::Colour ColourOfClass(int klass) {
  using codes::Colour;
  static constexpr Colour kAlphabetical[] = {
      Colour::Black,  Colour::Blue,   Colour::Brown, Colour::Gold,   Colour::Green, Colour::Grey,
      Colour::Orange, Colour::Violet, Colour::Red,   Colour::Silver, Colour::White, Colour::Yellow};
  return kAlphabetical[klass - 1];
}

int ClassOfColour(codes::Colour colour) {
  for (int klass = 1; klass < kClassCount; ++klass) {
    if (ColourOfClass(klass) == colour) return klass;
  }
  return kBodyClass;
}

ColourModel ColourModel::Trained(const cv::Mat& features, const cv::Mat& classes) {
  std::vector<std::vector<int>> rows(kClassCount);
  for (int i = 0; i < features.rows; ++i) rows[std::size_t(classes.at<int>(i))].push_back(i);
  std::mt19937 random(1);  // the same examples on every run
  ColourModel model;
  for (int klass = 0; klass < kClassCount; ++klass) {
    auto& of_class = rows[std::size_t(klass)];
    std::shuffle(of_class.begin(), of_class.end(), random);
    const auto most = std::size_t(klass == kBodyClass ? kBodyExamples : kExamplesPerClass);
    for (std::size_t i = 0; i < of_class.size() && i < most; ++i) {
      model.examples_.push_back(features.row(of_class[i]));
      model.classes_.push_back(klass);
    }
  }
  model.Index();
  return model;
}

void ColourModel::Index() {
  if (examples_.empty()) return;
  knn_ = cv::ml::KNearest::create();
  knn_->setDefaultK(kNeighbours);
  knn_->train(examples_, cv::ml::ROW_SAMPLE, classes_);
}

ColourModel ColourModel::FromText(const std::string& text) {
  ColourModel model;
  try {
    cv::FileStorage storage(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    storage["examples"] >> model.examples_;
    storage["classes"] >> model.classes_;
  } catch (const cv::Exception&) {
    return {};
  }
  if (model.examples_.cols != kFeatureCount || model.classes_.rows != model.examples_.rows) {
    return {};
  }
  model.Index();
  return model;
}

const ColourModel& ColourModel::Shipped() {
  static const ColourModel kModel = FromText(stripewise_colour_model);
  return kModel;
}

cv::Mat ColourModel::Probabilities(const cv::Mat& features) const {
  cv::Mat results, neighbours;
  knn_->findNearest(features, kNeighbours, results, neighbours);
  cv::Mat probabilities = cv::Mat::zeros(features.rows, kClassCount, CV_32F);
  for (int i = 0; i < features.rows; ++i) {
    float* row = probabilities.ptr<float>(i);
    // A little for every class, so that none is ever ruled out entirely.
    for (int k = 0; k < kClassCount; ++k) row[k] = 0.1f;
    for (int j = 0; j < kNeighbours; ++j) row[int(neighbours.at<float>(i, j))] += 1;
    const float total = std::accumulate(row, row + kClassCount, 0.0f);
    for (int k = 0; k < kClassCount; ++k) row[k] /= total;
  }
  return probabilities;
}

std::string ColourModel::Text() const {
  cv::FileStorage storage(
      ".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::BASE64);
  storage << "examples" << examples_ << "classes" << classes_;
  return storage.releaseAndGetString();
}

}  // namespace stripewise::photo
