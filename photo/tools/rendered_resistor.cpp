// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "rendered_resistor.h"

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "colour_model.h"

namespace stripewise::photo::testing {
namespace {

using codes::Colour;

// The body's paint, BGR: beige.
const cv::Vec3f kBody(150, 185, 208);

// Band paint as a camera sees it beside that body, BGR: how real bands on
// beige bodies compare with the body, channel by channel.
cv::Vec3f Paint(Colour colour) {
  const auto of_body = [](float b, float g, float r) {
    return cv::Vec3f(kBody[0] * b, kBody[1] * g, kBody[2] * r);
  };
  switch (colour) {
    case Colour::Black:
      return of_body(0.34f, 0.35f, 0.28f);
    case Colour::Brown:
      return of_body(0.45f, 0.47f, 0.57f);
    case Colour::Red:
      return of_body(0.58f, 0.32f, 0.96f);
    case Colour::Orange:
      return of_body(0.49f, 0.52f, 1.18f);
    case Colour::Yellow:
      return of_body(0.25f, 1.08f, 1.18f);
    case Colour::Green:
      return of_body(0.38f, 0.64f, 0.34f);
    case Colour::Blue:
      return of_body(1.44f, 0.69f, 0.27f);
    case Colour::Violet:
      return of_body(0.91f, 0.50f, 0.66f);
    case Colour::Grey:
      return of_body(0.91f, 0.78f, 0.58f);
    case Colour::White:
      return of_body(1.6f, 1.35f, 1.18f);
    case Colour::Pink:
      return of_body(1.2f, 0.8f, 1.2f);
    case Colour::Silver:
      return of_body(1.1f, 0.95f, 0.85f);
    case Colour::Gold:
      return of_body(0.56f, 0.76f, 0.72f);
  }
  return {};
}

// Where each band's middle lies along the body, 0 to 1: the tolerance
// band apart from the others at the right.
std::vector<double> Places(std::size_t count) {
  std::vector<double> places;
  const std::size_t close = count >= 4 ? count - 1 : count;
  for (std::size_t i = 0; i < close; ++i) places.push_back(0.22 + 0.13 * double(i));
  if (close < count) places.push_back(0.8);
  return places;
}

// The length and thickness of the body, and its left end.
struct Body {
  double length, thick, left;
  cv::Point2d centre;
};

Body BodyOf(const Scene& scene) {
  const double length = scene.body_length * scene.size.width;
  const cv::Point2d centre(scene.size.width / 2.0, scene.size.height / 2.0);
  return {length, length * 0.32, centre.x - length / 2, centre};
}

// Each band's rectangle, lying.
std::vector<cv::Rect2d> BandRects(const Scene& scene) {
  const Body b = BodyOf(scene);
  std::vector<cv::Rect2d> rects;
  for (const double place : Places(scene.bands.size())) {
    rects.emplace_back(b.left + place * b.length - b.length * 0.035, b.centre.y - b.thick * 0.42,
                       b.length * 0.07, b.thick * 0.84);
  }
  return rects;
}

// A lying picture turned and mirrored as the scene has it.
cv::Mat Placed(const Scene& scene, cv::Mat lying, int interpolation) {
  if (scene.mirrored) cv::flip(lying, lying, 1);
  const cv::Point2f centre(float(scene.size.width) / 2, float(scene.size.height) / 2);
  cv::Mat turned;
  cv::warpAffine(lying, turned, cv::getRotationMatrix2D(centre, scene.angle, 1), scene.size,
                 interpolation, cv::BORDER_REPLICATE);
  return turned;
}

// The body, lying along the x axis on a canvas of the background.
cv::Mat Lying(const Scene& scene) {
  cv::Mat canvas(scene.size, CV_32FC3, cv::Scalar(scene.background));
  const auto [length, thick, left, centre] = BodyOf(scene);
  // Leads to the edges, then the body with its wider ends, then the bands.
  cv::line(canvas, {0, int(centre.y)}, {scene.size.width, int(centre.y)}, cv::Scalar(170, 172, 175),
           int(thick / 12));
  const cv::Scalar body(kBody);
  cv::rectangle(
      canvas,
      cv::Rect2d(left + thick * 0.3, centre.y - thick * 0.42, length - thick * 0.6, thick * 0.84),
      body, cv::FILLED);
  for (const double end : {left + thick * 0.45, left + length - thick * 0.45}) {
    cv::ellipse(canvas, cv::Point2d(end, centre.y), cv::Size2d(thick * 0.45, thick * 0.5), 0, 0,
                360, body, cv::FILLED);
  }
  const std::vector<cv::Rect2d> rects = BandRects(scene);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    cv::rectangle(canvas, rects[i], cv::Scalar(Paint(scene.bands[i])), cv::FILLED);
  }
  // Round: darker towards the edges of the body, a highlight above its axis.
  for (int y = 0; y < canvas.rows; ++y) {
    const double across = (y - centre.y) / (thick * 0.5);
    if (std::abs(across) > 1) continue;
    const double light = 0.7 + 0.3 * std::sqrt(1 - across * across) +
                         0.25 * std::exp(-std::pow((across + 0.35) / 0.08, 2));
    for (int x = int(left); x < int(left + length); ++x) {
      auto& pixel = canvas.at<cv::Vec3f>(y, x);
      if (pixel != cv::Vec3f(scene.background)) pixel *= float(light);
    }
  }
  return canvas;
}

}  // namespace

cv::Mat Render(const Scene& scene) {
  cv::Mat turned = Placed(scene, Lying(scene), cv::INTER_LINEAR), photo;
  cv::GaussianBlur(turned, turned, {0, 0}, 1.2);
  cv::Mat grain(turned.size(), CV_32FC3);
  cv::RNG random(7);  // the same grain on every run
  random.fill(grain, cv::RNG::NORMAL, 0, 3);
  turned += grain;
  turned.convertTo(photo, CV_8UC3);
  return photo;
}

cv::Mat BandMask(const Scene& scene) {
  cv::Mat lying = cv::Mat::zeros(scene.size, CV_8U);
  const std::vector<cv::Rect2d> rects = BandRects(scene);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    cv::rectangle(lying, rects[i], ClassOfColour(scene.bands[i]), cv::FILLED);
  }
  return Placed(scene, lying, cv::INTER_NEAREST);
}

std::vector<cv::Point2f> BodyCorners(const Scene& scene) {
  const Body b = BodyOf(scene);
  const cv::Point2f centre(float(scene.size.width) / 2, float(scene.size.height) / 2);
  const cv::Mat turn = cv::getRotationMatrix2D(centre, scene.angle, 1);
  std::vector<cv::Point2f> lying = {{float(b.left), float(b.centre.y - b.thick / 2)},
                                    {float(b.left + b.length), float(b.centre.y - b.thick / 2)},
                                    {float(b.left + b.length), float(b.centre.y + b.thick / 2)},
                                    {float(b.left), float(b.centre.y + b.thick / 2)}};
  std::vector<cv::Point2f> corners;
  cv::transform(lying, corners, turn);
  return corners;
}

std::vector<std::uint8_t> Png(const cv::Mat& image) {
  std::vector<std::uint8_t> bytes;
  cv::imencode(".png", image, bytes);
  return bytes;
}

}  // namespace stripewise::photo::testing
