// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The learned colour model: from a column's features to how likely it is to
// be body and how likely to be each band colour, by the marked columns
// nearest to it (as many of each class).

#include <opencv2/core/mat.hpp>
#include <opencv2/ml.hpp>
#include <string>

#include "stripewise_codes/colours.h"

namespace stripewise::photo {

// What the model tells apart: body (anything not a band) and the twelve
// colours that marked photos show, in the alphabetical order of their marks.
inline constexpr int kClassCount = 13;
inline constexpr int kBodyClass = 0;
// The colour of a class from 1 to 12.
codes::Colour ColourOfClass(int klass);
// The class of a colour; body for pink, which no marked photo shows.
int ClassOfColour(codes::Colour colour);

class ColourModel {
 public:
  // The model trained on columns (rows of features) and their classes.
  static ColourModel Trained(const cv::Mat& features, const cv::Mat& classes);
  // The model that ships with the reader.
  static const ColourModel& Shipped();
  // The model a YAML text holds; an empty model when it holds none.
  static ColourModel FromText(const std::string& text);

  // One row for each row of features: kClassCount probabilities.
  cv::Mat Probabilities(const cv::Mat& features) const;
  // The model as YAML text.
  std::string Text() const;
  bool Empty() const { return knn_.empty(); }

 private:
  void Index();

  cv::Mat examples_;  // rows of features
  cv::Mat classes_;   // one int for each
  cv::Ptr<cv::ml::KNearest> knn_;
};

}  // namespace stripewise::photo
