// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// How well the photo reader reads photos it has never seen: marked photos
// in five folds by value (every photo of a value in one fold, since the same
// part appears in several), each fold read by a colour model trained on the
// other four; each photo read as it is, turned by 180° and 90°, and mirrored.
// Then, beside the folders, frames/: whole photos with the resistor's place
// marked, and whether the body is found there.
//   photo_folds FOLDER...   (each with images/ and masks/)

#include <stripewise_codes/bands.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <opencv2/core.hpp>

#include "load.h"
#include "locate.h"
#include "marked.h"
#include "read.h"

namespace {

using namespace stripewise;
using namespace stripewise::photo;

constexpr int kFolds = 5;

struct Tally {
  int photos = 0, read = 0, exact = 0, sure = 0, sure_right = 0, top_three = 0;
  int other_count = 0, other_end = 0;  // wrong readings: band count, read from the wrong end
};

// Whether a reading is the photo's truth: its bands where the name gives
// them, else its value.
bool IsTruth(const MarkedPhoto& photo, const std::vector<codes::Colour>& bands) {
  if (!photo.bands.empty()) return bands == photo.bands;
  const auto part = codes::ReadBands(bands);
  return photo.ohms && part.Ok() && std::is_eq(part.Value().ohms <=> *photo.ohms);
}

void Count(const MarkedPhoto& photo, const ReadOutcome& outcome, Tally& tally) {
  ++tally.photos;
  const auto* reading = std::get_if<PhotoReading>(&outcome);
  if (!reading) return;
  ++tally.read;
  const bool exact = IsTruth(photo, reading->readings.front().bands);
  tally.exact += exact;
  tally.sure += reading->sure;
  tally.sure_right += reading->sure && exact;
  const auto& bands = reading->readings.front().bands;
  if (!exact && !photo.bands.empty()) {
    tally.other_count += bands.size() != photo.bands.size();
    tally.other_end +=
        std::equal(bands.rbegin(), bands.rend(), photo.bands.begin(), photo.bands.end());
  }
  for (std::size_t i = 0; i < reading->readings.size() && i < 3; ++i) {
    if (IsTruth(photo, reading->readings[i].bands)) {
      ++tally.top_three;
      break;
    }
  }
}

// The photo on grey paper three times its size, off centre.
cv::Mat Pasted(const cv::Mat& image) {
  cv::Mat scene(image.rows * 3, image.cols * 3, CV_8UC3, cv::Scalar(180, 186, 190));
  cv::Mat grain(scene.size(), CV_8UC3);
  cv::RNG random(3);
  random.fill(grain, cv::RNG::UNIFORM, 0, 12);
  scene += grain;
  image.copyTo(scene(cv::Rect(image.cols / 2, image.rows * 3 / 2, image.cols, image.rows)));
  return scene;
}

cv::Mat Turned(const cv::Mat& image, int way) {
  cv::Mat turned;
  switch (way) {
    case 1:
      cv::rotate(image, turned, cv::ROTATE_180);
      break;
    case 2:
      cv::rotate(image, turned, cv::ROTATE_90_CLOCKWISE);
      break;
    case 3:
      cv::flip(image, turned, 1);
      break;
    case 4:
      turned = Pasted(image);
      break;
    default:
      turned = image;
  }
  return turned;
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

void Print(const std::string& name, const Tally& t) {
  std::cout << std::left << std::setw(26) << name << std::right << std::fixed
            << std::setprecision(1) << std::setw(6) << t.photos << std::setw(8)
            << Percent(t.exact, t.photos) << std::setw(8) << Percent(t.top_three, t.photos)
            << std::setw(8) << Percent(t.sure, t.photos) << std::setw(8)
            << Percent(t.sure_right, t.sure) << std::setw(8) << t.other_count << std::setw(8)
            << t.other_end << "\n";
}

// Whole photos of a desk or paper: how often the body found lies in the box
// marked around the resistor (YOLO form: class, centre x, centre y, width,
// height, as fractions).
void MeasureFrames(const std::filesystem::path& frames) {
  int found = 0, inside = 0, total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(frames / "images")) {
    std::ifstream box_file(frames / "boxes" / entry.path().filename().replace_extension(".txt"));
    double klass = 0, cx = 0, cy = 0, w = 0, h = 0;
    if (!(box_file >> klass >> cx >> cy >> w >> h)) continue;
    auto pixels = LoadPhoto(entry.path().string());
    if (!std::holds_alternative<cv::Mat>(pixels)) continue;
    const cv::Mat& image = std::get<cv::Mat>(pixels);
    ++total;
    const auto body = FindBody(image);
    if (!body) continue;
    ++found;
    const cv::Rect2d box((cx - w / 2) * image.cols, (cy - h / 2) * image.rows, w * image.cols,
                         h * image.rows);
    inside += box.contains(body->center) && body->size.width < 2 * std::max(box.width, box.height);
  }
  std::cout << "whole frames: " << total << ", a body found in " << Percent(found, total)
            << " %, in the marked box " << Percent(inside, total) << " %\n";
}

int Measure(int argc, char** argv) {
  const auto photos = MarkedPhotos({argv + 1, argv + argc});
  static const char* const kWays[] = {"as taken", "turned 180", "turned 90", "mirrored",
                                      "pasted in a scene"};
  std::map<std::string, Tally> tallies;
  int same = 0, turned = 0;
  std::vector<std::pair<float, bool>> as_taken;  // each reading's probability, and whether right
  for (int fold = 0; fold < kFolds; ++fold) {
    std::vector<const MarkedPhoto*> training, held_out;
    for (const auto& photo : photos) {
      (FoldOf(photo, kFolds) == fold ? held_out : training).push_back(&photo);
    }
    const ColourModel model = TrainOn(training);
    Tally fold_tally;
    for (const MarkedPhoto* photo : held_out) {
      auto pixels = LoadPhoto(photo->image.string());
      if (!std::holds_alternative<cv::Mat>(pixels)) continue;
      const std::string kind = photo->bands.empty() ? "phone crops" : "microscope";
      std::vector<codes::Colour> first;
      for (int way = 0; way < 5; ++way) {
        const auto outcome = ReadPixels(Turned(std::get<cv::Mat>(pixels), way), {}, model);
        Count(*photo, outcome, tallies[kind + ", " + kWays[way]]);
        if (way == 0) Count(*photo, outcome, fold_tally);
        if (way == 0 && std::holds_alternative<PhotoReading>(outcome)) {
          const auto& first_reading = std::get<PhotoReading>(outcome).readings.front();
          as_taken.emplace_back(first_reading.probability, IsTruth(*photo, first_reading.bands));
        }
        const auto* reading = std::get_if<PhotoReading>(&outcome);
        const auto bands = reading ? reading->readings.front().bands : std::vector<codes::Colour>{};
        if (way == 0) {
          first = bands;
        } else if (way < 4) {
          ++turned;
          same += bands == first;
        }
      }
    }
    Print("fold " + std::to_string(fold + 1) + ", as taken", fold_tally);
  }
  std::cout << std::left << std::setw(26) << "" << std::right << std::setw(6) << "photos"
            << std::setw(8) << "exact" << std::setw(8) << "top 3" << std::setw(8) << "sure"
            << std::setw(8) << "right" << std::setw(8) << "count" << std::setw(8) << "end"
            << "\n";
  for (const auto& [name, tally] : tallies) Print(name, tally);
  std::cout << "as taken, by the probability of the first reading:\n";
  for (const float at_least : {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f}) {
    int over = 0, right = 0;
    for (const auto& [probability, exact] : as_taken) {
      over += probability >= at_least;
      right += probability >= at_least && exact;
    }
    std::cout << "  at least " << std::setprecision(2) << at_least << ": "
              << Percent(over, int(photos.size())) << " % of the photos, " << Percent(right, over)
              << " % of them right\n";
  }
  std::cout << "turned or mirrored, read the same: " << Percent(same, turned) << " %\n";
  const std::filesystem::path frames = std::filesystem::path(argv[1]).parent_path() / "frames";
  if (std::filesystem::exists(frames / "images")) MeasureFrames(frames);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: photo_folds FOLDER...\n";
    return 2;
  }
  try {
    return Measure(argc, argv);
  } catch (const std::exception& error) {  // a folder that cannot be read
    std::cerr << "photo_folds: " << error.what() << "\n";
    return 1;
  }
}
