// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "marked.h"

#include <stripewise_codes/bands.h>
#include <stripewise_codes/written.h>

#include <algorithm>
#include <array>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "colour_model.h"
#include "column_features.h"
#include "load.h"
#include "locate.h"

namespace stripewise::photo {
namespace {

// "4B-2K7-T5-3": four bands, 2.7 kΩ, gold; "270K_1-4W_...": 270 kΩ.
void ReadName(const std::string& name, MarkedPhoto& photo) {
  // A leading "Fail_" is skipped, a count is taken only from "4B-" or "5B-", and the tolerance is
  // the one digit after "-T". For example, "4B-2K7-T5-3" gives count 4, rest "2K7-T5-3" and
  // tolerance 5.
  std::string rest = name.rfind("Fail_", 0) == 0 ? name.substr(5) : name;
  int count = 0;
  std::optional<codes::Decimal> tolerance;
  if (rest.size() > 3 && (rest[0] == '4' || rest[0] == '5') && rest.substr(1, 2) == "B-") {
    count = rest[0] - '0';
    rest = rest.substr(3);
    const auto t = rest.find("-T");
    if (t != std::string::npos) tolerance = codes::Decimal(rest[t + 2] - '0', 0);
  }
  // The value text runs up to the first '-' or '_', giving "2K7" here and "270K" from
  // "270K_1-4W_...". If it cannot be read, ohms and bands stay empty; bands also stay empty
  // without a count, or when the value cannot be coded on that count.
  photo.value_text = rest.substr(0, rest.find_first_of("-_"));
  const auto value = codes::ReadValue(photo.value_text);
  if (!value.Ok()) return;
  photo.ohms = value.Value().value;
  if (count == 0) return;
  const auto bands = codes::WriteBands(*photo.ohms, codes::Coding{count, tolerance, {}});
  if (bands.Ok()) photo.bands = bands.Value();
}

// The class the mask gives column `x` of `width` of the straightened body,
// or -1 when its middle rows do not mostly agree.
int ColumnClass(const cv::Mat& mask, const cv::RotatedRect& body, int x, int width) {
  std::array<int, kClassCount> votes{};
  int total = 0;
  // Each column is sampled at a quarter, a half and three quarters of its width, by thirteen rows
  // from 0.2 to 0.8 across, for up to 39 points. Points off the mask are skipped; marks of no
  // known class count in the total but vote for none.
  for (int step = 0; step < 3; ++step) {
    const float along = (float(x) + 0.25f + 0.25f * float(step)) / float(width);
    for (int row = 4; row <= 16; ++row) {
      const cv::Point2f at = PlaceInPhoto(body, along, float(row) / 20);
      const int px = int(at.x), py = int(at.y);
      if (px < 0 || py < 0 || px >= mask.cols || py >= mask.rows) continue;
      const int klass = mask.at<std::uint8_t>(py, px);
      if (klass < kClassCount) ++votes[std::size_t(klass)];
      ++total;
    }
  }
  const auto best = std::max_element(votes.begin(), votes.end());
  // The winning class needs 70 % of the counted points: of 39, 28 pass (280 ≥ 273) but 27 fail.
  return total > 0 && *best * 10 >= total * 7 ? int(best - votes.begin()) : -1;
}

}  // namespace

std::vector<MarkedPhoto> MarkedPhotos(const std::vector<std::filesystem::path>& folders) {
  std::vector<MarkedPhoto> photos;
  for (const auto& folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "images")) {
      MarkedPhoto photo;
      photo.image = entry.path();
      photo.mask = folder / "masks" / entry.path().filename().replace_extension(".png");
      // An image with no mask of the same stem is left out.
      if (!std::filesystem::exists(photo.mask)) continue;
      ReadName(entry.path().stem().string(), photo);
      photos.push_back(std::move(photo));
    }
  }
  // Sorting by file name keeps the order independent of how the directory lists its entries.
  std::sort(photos.begin(), photos.end(),
            [](const auto& a, const auto& b) { return a.image.filename() < b.image.filename(); });
  return photos;
}

int FoldOf(const MarkedPhoto& photo, int folds) {
  // Keying on the value puts every photo of one value in the same fold. It uses the plain text of
  // a readable value, otherwise the name's value text.
  const std::string key = photo.ohms ? photo.ohms->Plain() : photo.value_text;
  std::uint32_t hash = 2166136261u;  // FNV-1a, the same on every machine
  for (const char c : key) hash = (hash ^ std::uint8_t(c)) * 16777619u;
  return int(hash % std::uint32_t(folds));
}

void AddColumns(const MarkedPhoto& photo, cv::Mat& features, cv::Mat& classes) {
  auto pixels = LoadPhoto(photo.image.string());
  // A photo or mask that cannot be read adds nothing.
  if (!std::holds_alternative<cv::Mat>(pixels)) return;
  const cv::Mat& image = std::get<cv::Mat>(pixels);
  cv::Mat mask = cv::imread(photo.mask.string(), cv::IMREAD_GRAYSCALE);
  if (mask.empty()) return;
  // Nearest-neighbour resizing keeps each mask pixel one of its own class values instead of
  // blending two.
  if (mask.size() != image.size()) cv::resize(mask, mask, image.size(), 0, 0, cv::INTER_NEAREST);
  AddColumns(image, mask, features, classes);
}

void AddColumns(const cv::Mat& image, const cv::Mat& mask, cv::Mat& features, cv::Mat& classes) {
  const auto body = FindBody(image);
  if (!body) return;
  const cv::Mat strip = Straighten(image, *body, kStripHeight);
  const cv::Mat columns = ColumnFeatures(strip);
  // There is one feature row per column of the strip. A column's features and its class are pushed
  // together, so both matrices keep the same row count.
  for (int x = 0; x < columns.rows; ++x) {
    const int klass = ColumnClass(mask, *body, x, columns.rows);
    if (klass < 0) continue;
    features.push_back(columns.row(x));
    classes.push_back(klass);
  }
}

ColourModel TrainOn(const std::vector<const MarkedPhoto*>& photos) {
  cv::Mat features, classes;
  for (const MarkedPhoto* photo : photos) AddColumns(*photo, features, classes);
  return ColourModel::Trained(features, classes);
}

}  // namespace stripewise::photo
