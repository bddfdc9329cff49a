// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "locate.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace stripewise::photo {
namespace {

// The size the body is looked for at: enough for a body, quick to search.
constexpr int kSearchSide = 320;

// The median of each channel of some pixels.
cv::Vec3f MedianOf(std::vector<cv::Vec3f> pixels) {
  cv::Vec3f median;
  for (int c = 0; c < 3; ++c) {
    auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [c](const cv::Vec3f& a, const cv::Vec3f& b) { return a[c] < b[c]; });
    median[c] = (*middle)[c];
  }
  return median;
}

// The colour of the background: the median of the photo's border.
std::vector<cv::Vec3f> BorderColours(const cv::Mat& lab) {
  const int ring = std::max(2, std::min(lab.rows, lab.cols) / 25);
  std::vector<cv::Vec3f> pixels;
  for (int y = 0; y < lab.rows; ++y) {
    for (int x = 0; x < lab.cols; ++x) {
      if (y < ring || y >= lab.rows - ring || x < ring || x >= lab.cols - ring) {
        pixels.push_back(lab.at<cv::Vec3f>(y, x));
      }
    }
  }
  return {MedianOf(std::move(pixels))};
}

// The pixels that differ from every background colour, as 255.
cv::Mat Foreground(const cv::Mat& lab) {
  const std::vector<cv::Vec3f> background = BorderColours(lab);
  cv::Mat distance(lab.size(), CV_32F);
  lab.forEach<cv::Vec3f>([&](const cv::Vec3f& pixel, const int* at) {
    float nearest = 1e9f;
    for (const cv::Vec3f& colour : background) {
      const cv::Vec3f d = pixel - colour;
      nearest = std::min(nearest, d.dot(d));
    }
    distance.at<float>(at[0], at[1]) = std::sqrt(nearest);
  });
  cv::Mat scaled, mask;
  distance.convertTo(scaled, CV_8U, 2.0);
  cv::threshold(scaled, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
  return mask;
}

// The largest connected part of a mask, alone.
cv::Mat LargestPart(const cv::Mat& mask) {
  cv::Mat labels, stats, centroids;
  const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8);
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (best == 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(best, cv::CC_STAT_AREA)) {
      best = i;
    }
  }
  return best == 0 ? cv::Mat() : cv::Mat(labels == best);
}

// A mask with its gaps closed by a disc and its holes filled: a body split
// by a highlight or by bands of the background's colour made whole.
cv::Mat Closed(const cv::Mat& mask, int diameter) {
  cv::Mat closed;
  const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, {diameter, diameter});
  cv::morphologyEx(mask, closed, cv::MORPH_CLOSE, kernel, {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
  cv::Mat outside = closed.clone();
  cv::Mat edge;
  cv::copyMakeBorder(outside, edge, 1, 1, 1, 1, cv::BORDER_CONSTANT, 0);
  cv::floodFill(edge, {0, 0}, 255);
  cv::Mat holes = ~edge(cv::Rect(1, 1, closed.cols, closed.rows));
  return closed | holes;
}

cv::Mat Opened(const cv::Mat& mask, int diameter) {
  cv::Mat opened;
  const cv::Mat kernel =
      cv::getStructuringElement(cv::MORPH_ELLIPSE, {std::max(1, diameter), std::max(1, diameter)});
  cv::morphologyEx(mask, opened, cv::MORPH_OPEN, kernel);
  return opened;
}

// The body without its leads: what survives an opening by a disc half as
// wide as the part is thick.
cv::Mat WithoutLeads(const cv::Mat& part) {
  cv::Mat distance;
  cv::distanceTransform(part, distance, cv::DIST_L2, 3);
  double thickest = 0;
  cv::minMaxLoc(distance, nullptr, &thickest);
  return LargestPart(Opened(part, int(thickest)));
}

// How much of a mask lies on the photo's edge.
double OnEdge(const cv::Mat& mask) {
  const int ring = std::max(2, std::min(mask.rows, mask.cols) / 25);
  const cv::Rect inner(ring, ring, mask.cols - 2 * ring, mask.rows - 2 * ring);
  const double all = cv::countNonZero(mask);
  return all == 0 ? 1 : 1 - cv::countNonZero(mask(inner)) / all;
}

// The body among the parts that stand out: the largest once the leads are
// taken off, counting less of what lies on the photo's edge, where the
// background is.
cv::Mat LikeliestBody(const cv::Mat& foreground) {
  cv::Mat labels, stats, centroids;
  const int count = cv::connectedComponentsWithStats(foreground, labels, stats, centroids, 8);
  cv::Mat best;
  double best_score = 0;
  const auto smallest = int(foreground.total() / 400);
  for (int i = 1; i < count; ++i) {
    if (stats.at<int>(i, cv::CC_STAT_AREA) < smallest) continue;
    const cv::Mat body = WithoutLeads(labels == i);
    if (body.empty()) continue;
    const double score = cv::countNonZero(body) * (1 - OnEdge(body));
    if (score > best_score) {
      best_score = score;
      best = body;
    }
  }
  return best;
}

// A rectangle whose width is its longer side.
cv::RotatedRect LengthFirst(cv::RotatedRect rect) {
  if (rect.size.width < rect.size.height) {
    std::swap(rect.size.width, rect.size.height);
    rect.angle += 90;
  }
  return rect;
}

}  // namespace

std::optional<cv::RotatedRect> FindBody(const cv::Mat& bgr) {
  if (bgr.empty()) return std::nullopt;
  const double scale = double(kSearchSide) / std::max(bgr.cols, bgr.rows);
  const cv::Size size(std::max(1, int(bgr.cols * scale)), std::max(1, int(bgr.rows * scale)));
  cv::Mat small, lab;
  cv::resize(bgr, small, size, 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
  cv::GaussianBlur(small, small, {5, 5}, 0);
  small.convertTo(small, CV_32F, 1.0 / 255);
  cv::cvtColor(small, lab, cv::COLOR_BGR2Lab);
  const cv::Mat body = LikeliestBody(Closed(Opened(Foreground(lab), 3), kSearchSide / 8));
  if (body.empty()) return std::nullopt;
  std::vector<cv::Point> points;
  cv::findNonZero(body, points);
  if (points.size() < 30) return std::nullopt;
  cv::RotatedRect rect = LengthFirst(cv::minAreaRect(points));
  rect.center = {float(rect.center.x / scale), float(rect.center.y / scale)};
  rect.size = {float(rect.size.width / scale), float(rect.size.height / scale)};
  return rect;
}

cv::Point2f PlaceInPhoto(const cv::RotatedRect& body, float along, float across) {
  const double angle = body.angle * CV_PI / 180;
  const cv::Point2f axis(float(std::cos(angle)), float(std::sin(angle)));
  const cv::Point2f normal(-axis.y, axis.x);
  return body.center + axis * ((along - 0.5f) * body.size.width) +
         normal * ((across - 0.5f) * body.size.height);
}

cv::Mat Straighten(const cv::Mat& bgr, const cv::RotatedRect& body, int height) {
  const int width = std::max(
      8, int(std::lround(float(height) * body.size.width / std::max(1.0f, body.size.height))));
  const cv::Point2f from[] = {PlaceInPhoto(body, 0, 0), PlaceInPhoto(body, 1, 0),
                              PlaceInPhoto(body, 0, 1)};
  // Turned at the photo's own scale, then scaled down by area, so that a
  // thin band is averaged rather than skipped.
  const float native = std::clamp(body.size.height, float(height), 4.0f * float(height));
  const float wide = native * float(width) / float(height);
  const cv::Point2f to[] = {{0, 0}, {wide, 0}, {0, native}};
  cv::Mat turned, strip;
  cv::warpAffine(bgr, turned, cv::getAffineTransform(from, to),
                 {int(std::lround(wide)), int(std::lround(native))}, cv::INTER_LINEAR,
                 cv::BORDER_REPLICATE);
  cv::resize(turned, strip, {width, height}, 0, 0, cv::INTER_AREA);
  return strip;
}

}  // namespace stripewise::photo
