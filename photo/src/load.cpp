// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

namespace stripewise::photo {
namespace {

// Larger files than this are not read at all.
constexpr std::int64_t kLargestFile = std::int64_t{256} << 20;

PhotoRefusal Unreadable(std::string message) {
  return {PhotoRefusal::Kind::Unreadable, std::move(message)};
}

// The system's words for an error, as a refusal: "no such file or directory".
PhotoRefusal SystemError(int error) {
  // Lowers only the first letter, so that "No such file or directory" becomes "no such file or
  // directory", in the same case as the other refusals.
  std::string words = std::strerror(error);
  if (!words.empty()) words[0] = char(std::tolower(static_cast<unsigned char>(words[0])));
  return Unreadable(std::move(words));
}

// Reads `count` bytes from `at`, most significant first: the bytes 0x01 0x40 give 320. The caller
// must see that `at + count` lies within the bytes.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + std::size_t(i)];
  return value;
}

bool IsPng(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= 8 &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// The size in a PNG's first chunk, which must be its header.
std::optional<Size> PngSize(std::span<const std::uint8_t> bytes) {
  // A PNG's eight-byte signature is followed by the first chunk's four-byte length and then its
  // type at 12, so the header's width is at 16 and its height at 20.
  if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return std::nullopt;
  return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// The size in a JPEG's start of frame, and whether its scan is ended (an
// end-of-image marker after the first start of scan; the coded data cannot
// hold one), which a file cut short lacks.
std::optional<Size> JpegSize(std::span<const std::uint8_t> bytes, bool& ended) {
  std::optional<Size> size;
  // Starts just past the start-of-image marker. Each segment is 0xff, a marker and a two-byte
  // length that counts itself, so the next segment starts at `at + 2 + length`.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xff) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = BigEndian(bytes, at + 2, 2);
    // The start-of-frame markers are 0xc0 to 0xcf, less 0xc4, 0xc8 and 0xcc, which are other
    // segments.
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame && at + 9 <= bytes.size()) {
      // A frame's length and precision come first, then its height at `at + 5` and its width at
      // `at + 7`, each two bytes.
      size = Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    if (marker == 0xda) {  // start of scan
      // Coded data follows the scan's header, and there a 0xff is always followed by a zero byte
      // or a restart marker. So the first 0xff 0xd9 found is the end of the image.
      const auto rest = bytes.subspan(std::min(bytes.size(), at + 2 + length));
      static constexpr std::uint8_t kEnd[] = {0xff, 0xd9};
      ended = std::search(rest.begin(), rest.end(), std::begin(kEnd), std::end(kEnd)) != rest.end();
      return size;
    }
    // A length below 2 would not move `at` past this marker, and the loop would never end.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

std::string PixelsText(const Size& size) {
  return std::to_string(size.width) + " × " + std::to_string(size.height) + " pixels";
}

// The decoding flag that keeps a JPEG within kMostPixels, if one does.
std::optional<int> JpegReduction(const Size& size) {
  for (const auto& [factor, flag] : {std::pair{1, cv::IMREAD_COLOR},
                                     {2, cv::IMREAD_REDUCED_COLOR_2},
                                     {4, cv::IMREAD_REDUCED_COLOR_4},
                                     {8, cv::IMREAD_REDUCED_COLOR_8}}) {
    // Integer division, as the reduced decoders use: 12000 × 8000 is 96 million pixels, but halved
    // it is 6000 × 4000, which is 24 million, so the half-size flag is chosen.
    if ((size.width / factor) * (size.height / factor) <= kMostPixels) return flag;
  }
  return std::nullopt;
}

cv::Mat ScaledDown(cv::Mat image) {
  const int longest = std::max(image.cols, image.rows);
  if (longest <= kLongestSide) return image;
  // A 4000 × 3000 photo scales by 0.4, to 1600 × 1200.
  const double scale = double(kLongestSide) / longest;
  const cv::Size size(std::max(1, int(image.cols * scale)), std::max(1, int(image.rows * scale)));
  cv::Mat smaller;
  cv::resize(image, smaller, size, 0, 0, cv::INTER_AREA);
  return smaller;
}

}  // namespace

std::variant<cv::Mat, PhotoRefusal> DecodePhoto(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Unreadable("is empty");
  int flag = cv::IMREAD_COLOR;
  std::optional<Size> size;
  if (IsPng(bytes)) {
    size = PngSize(bytes);
    if (size && size->width * size->height > kMostPixels) {
      return Unreadable("is too large to read: " + PixelsText(*size));
    }
  } else if (IsJpeg(bytes)) {
    bool ended = false;
    size = JpegSize(bytes, ended);
    if (size && !ended) return Unreadable("is cut short: its JPEG data ends early");
    const auto reduction = size ? JpegReduction(*size) : std::nullopt;
    if (size && !reduction) return Unreadable("is too large to read: " + PixelsText(*size));
    if (reduction) flag = *reduction;
  } else {
    return Unreadable("is not a PNG or JPEG image");
  }
  // A PNG whose first chunk is not its header, and a JPEG with no frame before its scan, have no
  // size.
  if (!size || size->width == 0 || size->height == 0) {
    return Unreadable("is damaged: its header gives no size");
  }
  // Sets OpenCV's logging level for the whole process, so that a damaged image's warnings are not
  // printed.
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  cv::Mat image;
  try {
    // The matrix header wraps the caller's bytes without copying them.
    image = cv::imdecode(
        cv::Mat(1, int(bytes.size()), CV_8U, const_cast<std::uint8_t*>(bytes.data())), flag);
  } catch (const cv::Exception&) {
    image.release();
  }
  if (image.empty()) return Unreadable("is damaged: it cannot be decoded");
  image = ScaledDown(image);
  // Judged after scaling, but the message gives the size from the header.
  if (std::min(image.cols, image.rows) < kShortestSide) {
    return Unreadable("is too narrow to show a resistor: " + PixelsText(*size));
  }
  return image;
}

std::variant<cv::Mat, PhotoRefusal> LoadPhoto(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a pipe or a device. These are then refused as "not a
  // file".
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return SystemError(errno);
  struct stat about {};
  std::vector<std::uint8_t> bytes;
  std::optional<PhotoRefusal> refusal;
  if (fstat(fd, &about) != 0) {
    refusal = SystemError(errno);
  } else if (S_ISDIR(about.st_mode)) {
    refusal = Unreadable("is a folder, not a photo");
  } else if (!S_ISREG(about.st_mode)) {
    refusal = Unreadable("is not a file");
  } else if (about.st_size > kLargestFile) {
    // The size is given in whole MiB, rounded down.
    refusal = Unreadable("is too large to read: " + std::to_string(about.st_size >> 20) + " MiB");
  } else {
    bytes.resize(std::size_t(about.st_size));
    std::size_t got = 0;
    // Retries a read that a signal interrupted. The loop stops on an error or at the end of the
    // file, and the bytes are cut to those read. So a file that shrinks while it is read is judged
    // by what arrived.
    while (got < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
    }
    bytes.resize(got);
  }
  // Reached on every path after a successful open, so the descriptor is always closed.
  close(fd);
  if (refusal) return *refusal;
  return DecodePhoto(bytes);
}

}  // namespace stripewise::photo
