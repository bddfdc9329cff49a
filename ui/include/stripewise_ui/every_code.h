// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The window for every resistor code: 3 to 6 bands and the zero-ohm link,
// picked on a drawing or in lists, a value typed in, or a surface-mount
// marking; every change answered at once with the line the command line
// gives, and the reading from the other end where the bands have one. The
// window draws the state that codes::EveryCodeState keeps and hands it what
// the user does.

#include <stripewise_codes/band_layout.h>
#include <stripewise_codes/every_code_state.h>

#include <QWidget>
#include <array>
#include <vector>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stripewise::ui {

class Announcer;
class ResistorDrawing;

class EveryCodeWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::size_t kMostBands = codes::kMostBands;

  explicit EveryCodeWindow(QWidget* parent = nullptr);

  // The bands shown, first band first.
  const std::vector<codes::Colour>& Bands() const { return state_.View().bands; }
  // The answer line, exactly as the command line writes it.
  const QString& AnswerLine() const { return answer_; }
  // Sets a band as a pick in its list or on the drawing does.
  void PickBand(std::size_t index, codes::Colour colour);

 private:
  // The rows of the form that show only when they have something to say.
  static constexpr int kValueProblemRow = 1;
  static constexpr int kNearestRow = 2;
  static constexpr int kMarkingProblemRow = 4;

  // The controls, built by what they are for.
  QBoxLayout* BuildCountRow();
  QGridLayout* BuildBandLists();
  QFormLayout* BuildBoxes();
  QBoxLayout* BuildNearestRow();
  void BuildAnswerLines();
  void LayOut();
  void SetTabOrder();
  void ConnectUserActions();
  void ShowPalette(int band, QPoint global);
  void Copy();

  // Draws what the state shows now.
  void Show(const codes::EveryCodeView& view);
  void ShowCount(std::size_t count);
  void ShowAnswer(const QString& line, bool say);
  void ShowLine(QLabel* label, const std::string& line);
  void ShowBox(QLineEdit* box, QLabel* problem, int row, const std::string& text,
               const std::string& message);
  void ShowNearest(const codes::EveryCodeView& view);

  codes::EveryCodeState state_;
  QString answer_;
  std::size_t count_shown_ = 0;
  QComboBox* count_ = nullptr;
  QFormLayout* form_ = nullptr;
  ResistorDrawing* drawing_ = nullptr;
  std::array<QComboBox*, kMostBands> band_lists_{};
  std::array<QLabel*, kMostBands> band_captions_{};
  QLineEdit* value_ = nullptr;
  QLabel* value_problem_ = nullptr;
  std::array<QPushButton*, 2> nearest_{};
  QComboBox* series_ = nullptr;
  QPushButton* series_nearest_ = nullptr;
  QLineEdit* marking_ = nullptr;
  QLabel* marking_problem_ = nullptr;
  QLabel* answer_label_ = nullptr;
  QLabel* markings_ = nullptr;
  QLabel* other_end_ = nullptr;
  QPushButton* turn_round_ = nullptr;
  QPushButton* copy_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace stripewise::ui
