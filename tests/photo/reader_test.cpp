// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The photo reader on photos the tests make: resistors with known bands,
// turned, mirrored, blurred and grainy; and files that are no photo.

#include <gtest/gtest.h>
#include <stripewise_photo/reader.h>

#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>

#include "marked.h"
#include "read.h"
#include "rendered_resistor.h"

namespace stripewise::photo {
namespace {

using codes::Colour;
using testing::Render;
using testing::Scene;

// A colour model that has seen every colour in every place, on renders of
// other parts than the ones read.
const ColourModel& RenderedModel() {
  static const ColourModel kModel = [] {
    const Colour kAll[] = {Colour::Black,  Colour::Brown, Colour::Red,    Colour::Orange,
                           Colour::Yellow, Colour::Green, Colour::Blue,   Colour::Violet,
                           Colour::Grey,   Colour::White, Colour::Silver, Colour::Gold};
    std::vector<std::vector<Colour>> seen;
    for (std::size_t part = 0; part < 9; ++part) {
      seen.emplace_back();
      for (std::size_t band = 0; band < 4; ++band)
        seen.back().push_back(kAll[(part * 4 + band * 5) % 12]);
    }
    cv::Mat features, classes;
    for (const auto& bands : seen) {
      for (const double angle : {0.0, 50.0, 100.0}) {
        const Scene scene{bands, angle};
        AddColumns(Render(scene), testing::BandMask(scene), features, classes);
      }
    }
    return ColourModel::Trained(features, classes);
  }();
  return kModel;
}

std::string Names(const std::vector<Colour>& bands) {
  std::string names;
  for (const Colour colour : bands) names += std::string(codes::NameOf(colour)) + " ";
  return names;
}

// At any angle and mirrored, a part is read from the end away from the
// tolerance band's wider gap, its reading as taken among the first three; the
// outline and the marks sit on the body and its bands. (How right the colours
// are is measured on real photos.)
TEST(PhotoReader, ReadsThePartTheSameAtAnyAngleFromTheRightEnd) {
  const std::vector<std::vector<Colour>> parts = {
      {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold},
      {Colour::Red, Colour::Violet, Colour::Black, Colour::Brown, Colour::Brown},
      {Colour::Green, Colour::Blue, Colour::Orange, Colour::Gold},
      {Colour::Blue, Colour::Grey, Colour::Yellow, Colour::Silver},
      {Colour::Orange, Colour::White, Colour::Brown, Colour::Gold}};
  for (const auto& bands : parts) {
    std::string as_taken;
    for (const double angle : {0.0, 35.0, 90.0, 180.0, 250.0}) {
      for (const bool mirrored : {false, true}) {
        const Scene scene{bands, angle, mirrored};
        const auto outcome = ReadPixels(Render(scene), {}, RenderedModel());
        const std::string where = Names(bands) + "at " + std::to_string(int(angle)) + "°" +
                                  (mirrored ? ", mirrored" : "");
        ASSERT_TRUE(std::holds_alternative<PhotoReading>(outcome)) << where;
        const auto& reading = std::get<PhotoReading>(outcome);
        if (as_taken.empty()) as_taken = Names(reading.readings.front().bands);
        std::vector<std::string> first_three;
        for (std::size_t i = 0; i < reading.readings.size() && i < 3; ++i) {
          first_three.push_back(Names(reading.readings[i].bands));
        }
        EXPECT_NE(std::find(first_three.begin(), first_three.end(), as_taken), first_three.end())
            << where;
        // Every corner of the outline within a tenth of the body's length
        // (352 pixels) of one of the body's.
        for (const Point& corner : reading.outline) {
          double nearest = 1e9;
          for (const cv::Point2f& truth : testing::BodyCorners(scene)) {
            nearest = std::min(nearest, double(std::hypot(corner.x - truth.x, corner.y - truth.y)));
          }
          EXPECT_LT(nearest, 35.2) << where;
        }
        // The first mark on the first band's paint.
        ASSERT_EQ(reading.marks.size(), bands.size()) << where;
        const Point first = reading.marks.front().centre;
        EXPECT_EQ(testing::BandMask(scene).at<std::uint8_t>(int(first.y), int(first.x)),
                  ClassOfColour(bands.front()))
            << where;
      }
    }
  }
}

// Told the count, the reader reads that many bands.
TEST(PhotoReader, ReadsTheCountItIsTold) {
  const Scene scene{{Colour::Red, Colour::Red, Colour::Black, Colour::Brown, Colour::Brown}};
  const auto five = ReadPixels(Render(scene), {5}, RenderedModel());
  ASSERT_TRUE(std::holds_alternative<PhotoReading>(five));
  EXPECT_EQ(std::get<PhotoReading>(five).readings.front().bands.size(), 5u);
  const auto four = ReadPixels(Render(scene), {4}, RenderedModel());
  EXPECT_TRUE(std::holds_alternative<PhotoRefusal>(four) ||
              std::get<PhotoReading>(four).readings.front().bands.size() == 4);
}

// A photo with no resistor in it is never read as sure.
TEST(PhotoReader, PaperWithoutAResistorIsNeverSure) {
  Scene blank{{}};
  const auto outcome = ReadPixels(Render(blank), {}, RenderedModel());
  if (const auto* reading = std::get_if<PhotoReading>(&outcome)) {
    EXPECT_FALSE(reading->sure);
  } else {
    EXPECT_EQ(std::get<PhotoRefusal>(outcome).kind, PhotoRefusal::Kind::NoResistor);
  }
}

// A PNG's first bytes, with a header that claims a size.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (const std::uint32_t side : {width, height}) {
    for (const int shift : {24, 16, 8, 0}) png += char((side >> shift) & 0xff);
  }
  png += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
  return png;
}

TEST(PhotoReader, RefusesWhatIsNoPhotoSayingWhy) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stripewise-photos";
  std::filesystem::create_directories(dir);
  std::vector<std::uint8_t> jpeg;
  cv::imencode(".jpg", Render(Scene{{Colour::Red, Colour::Red, Colour::Red, Colour::Gold}}), jpeg);
  const std::vector<std::uint8_t> png = testing::Png(Render(Scene{{Colour::Red}}));
  std::vector<std::uint8_t> narrow;
  cv::imencode(".jpg", cv::Mat(3000, 20, CV_8UC3, cv::Scalar(90, 150, 200)), narrow);
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } kFiles[] = {
      {"empty.jpg", "", "is empty"},
      {"words.jpg", "a resistor, honestly\n", "is not a PNG or JPEG image"},
      {"cut.jpg", std::string(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)),
       "is cut short: its JPEG data ends early"},
      {"cut.png", std::string(png.begin(), png.begin() + long(png.size() / 2)),
       "is damaged: it cannot be decoded"},
      {"huge.png", PngClaiming(20000, 20000), "is too large to read: 20000 × 20000 pixels"},
      {"noheader.png", "\x89PNG\r\n\x1a\n", "is damaged: its header gives no size"},
      {"narrow.jpg", std::string(narrow.begin(), narrow.end()),
       "is too narrow to show a resistor: 20 × 3000 pixels"},
  };
  for (const auto& file : kFiles) {
    std::ofstream(dir / file.name, std::ios::binary) << file.bytes;
    const auto outcome = ReadPhotoFile(dir / file.name);
    ASSERT_TRUE(std::holds_alternative<PhotoRefusal>(outcome)) << file.name;
    EXPECT_EQ(std::get<PhotoRefusal>(outcome).message, file.says) << file.name;
    EXPECT_EQ(std::get<PhotoRefusal>(outcome).kind, PhotoRefusal::Kind::Unreadable);
  }
  EXPECT_EQ(std::get<PhotoRefusal>(ReadPhotoFile(dir)).message, "is a folder, not a photo");
  EXPECT_EQ(std::get<PhotoRefusal>(ReadPhotoFile(dir / "gone.png")).message,
            "no such file or directory");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace stripewise::photo
