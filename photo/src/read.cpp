// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "read.h"

#include <stripewise_codes/band_layout.h>

#include "bands.h"
#include "column_features.h"
#include "load.h"
#include "locate.h"
#include "weigh.h"

namespace stripewise::photo {
namespace {

// The most readings given: the likeliest and three alternatives.
constexpr std::size_t kMostReadings = 4;

Point At(const cv::Point2f& point) { return {point.x, point.y}; }

// The bands' marks in the photo, from the first band's end.
std::vector<BandMark> Marks(const cv::RotatedRect& body, const std::vector<FoundBand>& found,
                            bool reversed) {
  std::vector<BandMark> marks;
  for (const FoundBand& band : found) {
    const float along = (band.from + band.to) / 2;
    marks.push_back({At(PlaceInPhoto(body, along, 0.5f)),
                     {At(PlaceInPhoto(body, along, 0)), At(PlaceInPhoto(body, along, 1))},
                     band.scores});
  }
  if (reversed) std::reverse(marks.begin(), marks.end());
  return marks;
}

PhotoRefusal NoResistor(std::string message) {
  return {PhotoRefusal::Kind::NoResistor, std::move(message)};
}

}  // namespace

ReadOutcome ReadPixels(const cv::Mat& bgr, const PhotoOptions& options, const ColourModel& model) {
  const auto body = FindBody(bgr);
  if (!body) return NoResistor("no resistor found");
  const cv::Mat strip = Straighten(bgr, *body, kStripHeight);
  const cv::Mat probabilities = model.Probabilities(ColumnFeatures(strip));
  // One more band than a resistor has, when the count is not known: a band
  // found may be none.
  const int most = options.bands.value_or(int(codes::kMostBands) + 1);
  std::vector<FoundBand> found = FindBands(probabilities, most);
  Weighed weighed = WeighReadings(found, options.bands, kMostReadings);
  if (weighed.readings.empty()) return NoResistor("no resistor bands found");
  if (weighed.dropped) found.erase(found.begin() + std::ptrdiff_t(*weighed.dropped));
  PhotoReading reading;
  reading.readings = std::move(weighed.readings);
  reading.sure = reading.readings.front().probability >= kSureProbability;
  reading.outline = {At(PlaceInPhoto(*body, 0, 0)), At(PlaceInPhoto(*body, 1, 0)),
                     At(PlaceInPhoto(*body, 1, 1)), At(PlaceInPhoto(*body, 0, 1))};
  reading.marks = Marks(*body, found, weighed.reversed);
  return reading;
}

namespace {

// The reading of decoded pixels, or the refusal of the decoding; a photo
// that the image library cannot work on is refused too, never a crash.
ReadOutcome ReadDecoded(const std::variant<cv::Mat, PhotoRefusal>& pixels,
                        const PhotoOptions& options) {
  if (const auto* refusal = std::get_if<PhotoRefusal>(&pixels)) return *refusal;
  try {
    return ReadPixels(std::get<cv::Mat>(pixels), options);
  } catch (const cv::Exception&) {
    return PhotoRefusal{PhotoRefusal::Kind::Unreadable, "is a photo that cannot be read"};
  }
}

}  // namespace

ReadOutcome ReadPhotoBytes(std::span<const std::uint8_t> bytes, const PhotoOptions& options) {
  return ReadDecoded(DecodePhoto(bytes), options);
}

ReadOutcome ReadPhotoFile(const std::string& path, const PhotoOptions& options) {
  return ReadDecoded(LoadPhoto(path), options);
}

}  // namespace stripewise::photo
