// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Photos of resistors with their bands marked, for training the colour
// model and for measuring the reader: a folder of images/NAME and
// masks/NAME.png, the value in the letter code at the start of NAME.

#include <stripewise_codes/colours.h>
#include <stripewise_codes/decimal.h>

#include <filesystem>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>
#include <vector>

namespace stripewise::photo {

class ColourModel;

struct MarkedPhoto {
  std::filesystem::path image;
  std::filesystem::path mask;
  std::string value_text;              // "2K7", the group a fold holds out whole
  std::optional<codes::Decimal> ohms;  // the value, where the name gives one
  std::vector<codes::Colour> bands;    // the bands, where the name gives them all
};

// The marked photos in some folders (each with images/ and masks/), sorted
// by name.
std::vector<MarkedPhoto> MarkedPhotos(const std::vector<std::filesystem::path>& folders);

// The fold, of `folds`, that holds a photo's value.
int FoldOf(const MarkedPhoto& photo, int folds);

// The features of each column of a photo's straightened body and the class
// its mask gives it (rows of one int); columns the mask leaves in doubt are
// left out. Nothing is added when no body is found.
void AddColumns(const MarkedPhoto& photo, cv::Mat& features, cv::Mat& classes);

// The same for a photo and its mask of the same size.
void AddColumns(const cv::Mat& image, const cv::Mat& mask, cv::Mat& features, cv::Mat& classes);

// A colour model trained on the columns of some photos.
ColourModel TrainOn(const std::vector<const MarkedPhoto*>& photos);

}  // namespace stripewise::photo
