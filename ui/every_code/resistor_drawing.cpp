// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_ui/resistor_drawing.h"

#include <stripewise_codes/band_layout.h>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "stripewise_ui/band_paint.h"
#include "stripewise_ui/look.h"

namespace stripewise::ui {
namespace {

// The drawing's grid, in logical pixels at scale 1.
constexpr double kWidth = 480, kHeight = 120;
constexpr QRectF kBody(60, 20, 360, 80);
constexpr double kBandWidth = 44, kStep = 56, kToleranceGap = 30;  // extra gap before tolerance
constexpr double kBandSpace = 8;                                   // between two bands, at least
const QColor kBodyColour(0xE6, 0xD0, 0xA4);
const QColor kBodyOutline(0x7A, 0x62, 0x3C);
const QColor kLeadColour(0x9A, 0x9A, 0x9A);

constexpr double kLine = 18;        // the height of a line of text on a band
constexpr int kLeastReadable = 10;  // pixels: a text that needs less is split at its blank

// The font at `pixels` or, where the text is wider than `width`, smaller
// until it fits.
QFont Fitted(QFont font, const QString& text, double width, int pixels, bool bold) {
  font.setBold(bold);
  for (font.setPixelSize(pixels); pixels > 7; font.setPixelSize(--pixels)) {
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

// The lines of a band's text: one, or two where one would be too small to
// read ("100" over "ppm").
QStringList LinesOf(const QFont& font, const QString& text, double width) {
  if (Fitted(font, text, width, 13, true).pixelSize() >= kLeastReadable || !text.contains(' ')) {
    return {text};
  }
  return text.split(' ');
}

}  // namespace

ResistorDrawing::ResistorDrawing(QWidget* parent) : QWidget(parent) {
  setObjectName("Drawing");
  setFocusPolicy(Qt::NoFocus);  // the band lists take the keyboard
  // As high as its grid whatever else the window shows, so that the drawing
  // keeps its size while messages come and go.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

void ResistorDrawing::SetBands(std::vector<codes::Colour> bands) {
  if (bands == bands_) return;
  bands_ = std::move(bands);
  update();
}

QSize ResistorDrawing::sizeHint() const {
  return {static_cast<int>(kWidth), static_cast<int>(kHeight)};
}

QSize ResistorDrawing::minimumSizeHint() const {
  return {static_cast<int>(kWidth * 0.75), static_cast<int>(kHeight * 0.75)};
}

double ResistorDrawing::Scale() const { return std::min(width() / kWidth, height() / kHeight); }

QPointF ResistorDrawing::Origin() const {
  return {(width() - kWidth * Scale()) / 2, (height() - kHeight * Scale()) / 2};
}

QRectF ResistorDrawing::GridBox(std::size_t index) const {
  const std::size_t count = bands_.size();
  if (count == 1)
    return {kBody.center().x() - kBandWidth / 2, kBody.top(), kBandWidth, kBody.height()};
  // The digits and the multiplier side by side, then the gap before the
  // tolerance band.
  const bool gap = codes::LayoutOf(count)->tolerance;
  // Closer, and narrower, where that many would not fit the body.
  const double fits =
      (kBody.width() - 6 - (gap ? kToleranceGap : 0) - kBandWidth) / static_cast<double>(count - 1);
  const double step = std::min(kStep, fits);
  const double width = std::min(kBandWidth, step - kBandSpace);
  const double span = step * static_cast<double>(count - 1) + width + (gap ? kToleranceGap : 0);
  double left = kBody.center().x() - span / 2 + step * static_cast<double>(index);
  const codes::BandRole role = codes::BandRoleOf(index, count);
  if (gap && role != codes::BandRole::Digit && role != codes::BandRole::Multiplier) {
    left += kToleranceGap;
  }
  return {left, kBody.top(), width, kBody.height()};
}

QRectF ResistorDrawing::BandBox(std::size_t index) const {
  const QRectF grid = GridBox(index);
  const double scale = Scale();
  return {Origin() + grid.topLeft() * scale, grid.size() * scale};
}

std::optional<std::size_t> ResistorDrawing::BandAt(QPointF point) const {
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    if (BandBox(i).contains(point)) return i;
  }
  return std::nullopt;
}

void ResistorDrawing::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const std::optional<std::size_t> band = BandAt(event->position())) {
    emit BandClicked(static_cast<int>(*band), event->globalPosition().toPoint());
  }
}

void ResistorDrawing::PaintBand(QPainter& painter, std::size_t index) const {
  const codes::Colour colour = bands_[index];
  const QRectF box = GridBox(index);
  const BandPaint paint = PaintOf(colour);
  // A metal: light at the top, dark at the bottom, each a fifth of the band
  // in its pure colour, with the sheen between.
  QLinearGradient sheen(box.topLeft(), box.bottomLeft());
  sheen.setColorAt(0, paint.light);
  sheen.setColorAt(0.2, paint.light);
  sheen.setColorAt(0.8, paint.dark);
  sheen.setColorAt(1, paint.dark);
  painter.fillRect(box, sheen);
  // What the band means and its letters, in black or white, each within
  // the band.
  painter.setPen(TextColourOn(colour));
  const QString meaning = Text(codes::MeaningOf(codes::BandRoleOf(index, bands_.size()), colour));
  const QString letters = Text(codes::LettersOf(colour));
  const double width = box.width() - 4;
  const QStringList lines = LinesOf(painter.font(), meaning, width);
  // The lines and the letters below them, centred on the band.
  QRectF line(box.left(), box.center().y() - kLine * static_cast<double>(lines.size() + 1) / 2,
              box.width(), kLine);
  for (const QString& text : lines) {
    painter.setFont(Fitted(painter.font(), text, width, 13, true));
    painter.drawText(line, Qt::AlignCenter, text);
    line.translate(0, kLine);
  }
  painter.setFont(Fitted(painter.font(), letters, width, 12, false));
  painter.drawText(line, Qt::AlignCenter, letters);
}

void ResistorDrawing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(Origin());
  painter.scale(Scale(), Scale());
  painter.setPen(QPen(kLeadColour, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(4, kHeight / 2), QPointF(kWidth - 4, kHeight / 2));
  QPainterPath body;
  body.addRoundedRect(kBody, 18, 18);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBodyColour);
  painter.drawPath(body);
  painter.save();
  painter.setClipPath(body);  // the bands end where the body does
  for (std::size_t i = 0; i < bands_.size(); ++i) PaintBand(painter, i);
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kBodyOutline, 1.5));
  painter.drawPath(body);
}

}  // namespace stripewise::ui
