// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The controls of the window for every resistor code and where they sit.

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "stripewise_ui/every_code.h"
#include "stripewise_ui/look.h"
#include "stripewise_ui/resistor_drawing.h"

namespace stripewise::ui {
namespace {

// A caption that gives a control its name and its keyboard shortcut.
QLabel* Caption(const QString& text, const QString& name, QWidget* buddy) {
  // The label is created without a parent; it becomes a child of the window once the layout
  // holding it is installed on the window in LayOut.
  auto* caption = new QLabel(text);
  caption->setAccessibleName(name);
  // With a buddy, the letter after "&" in the text moves focus to `buddy` when pressed with Alt,
  // so "&Bands:" gives Alt+B to the band count list.
  caption->setBuddy(buddy);
  return caption;
}

// Keeps its room in the layout while hidden.
void KeepRoomWhenHidden(QWidget* widget) {
  // The current policy is copied first so that only the retain flag changes and the size kinds and
  // stretch stay as they were.
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

QBoxLayout* EveryCodeWindow::BuildCountRow() {
  count_ = new QComboBox;
  count_->setObjectName("Bands");
  count_->setAccessibleName("Bands");
  // There is one entry per band layout, in the order of codes::kBandLayouts, and each carries its
  // band count as item data. A layout with no digits is named as the zero-ohm link; any other is
  // named by its count, so a layout of count 4 reads "4 bands".
  for (const codes::BandLayout& layout : codes::kBandLayouts) {
    const auto count = static_cast<int>(layout.count);
    count_->addItem(layout.digits == 0 ? QString("Zero-ohm link") : QString("%1 bands").arg(count),
                    count);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(Caption("&Bands:", "Bands", count_));
  row->addWidget(count_);
  // The stretch takes the spare width, so the caption and list keep their natural size at the left
  // of the row.
  row->addStretch();
  return row;
}

QGridLayout* EveryCodeWindow::BuildBandLists() {
  // Each list under its caption, which screen readers take for its name.
  auto* lists = new QGridLayout;
  // Every one of the kMostBands lists and captions is built whatever count is shown. Index i sits
  // in column i, with its caption in grid row 0 and its list in grid row 1. Names count from one,
  // so index 0 is "Band1".
  for (std::size_t i = 0; i < kMostBands; ++i) {
    band_lists_[i] = new QComboBox;
    band_lists_[i]->setObjectName(QString("Band%1").arg(i + 1));
    // As wide as "Yellow" or "Silver" with its swatch, whatever it holds now.
    band_lists_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    band_lists_[i]->setMinimumContentsLength(6);
    band_captions_[i] = new QLabel(QString("Band %1").arg(i + 1));
    band_captions_[i]->setBuddy(band_lists_[i]);
    // Room for every band whatever the count, so that the window keeps its
    // size and place as the count changes.
    KeepRoomWhenHidden(band_lists_[i]);
    KeepRoomWhenHidden(band_captions_[i]);
    lists->addWidget(band_captions_[i], 0, static_cast<int>(i));
    lists->addWidget(band_lists_[i], 1, static_cast<int>(i));
  }
  return lists;
}

QBoxLayout* EveryCodeWindow::BuildNearestRow() {
  auto* nearest = new QHBoxLayout;
  // The loop binds by reference, so each new button is stored straight into nearest_. The two
  // buttons start with no text.
  for (QPushButton*& button : nearest_) {
    button = new QPushButton;
    nearest->addWidget(button);
  }
  series_ = new QComboBox;
  series_->setObjectName("Series");
  series_->setAccessibleName("Series");
  // Each series carries its enum value as item data, so findData below can locate the entry for
  // the series the state holds.
  for (const codes::Series series : codes::kAllSeries) {
    series_->addItem(Text(codes::NameOf(series)), static_cast<int>(series));
  }
  // The list starts on the series the state's view holds. If findData finds no match it returns
  // -1, and the list is left with no current entry.
  series_->setCurrentIndex(series_->findData(static_cast<int>(state_.View().series)));
  series_nearest_ = new QPushButton;
  series_nearest_->setObjectName("SeriesNearest");
  nearest->addWidget(series_);
  nearest->addWidget(series_nearest_);
  nearest->addStretch();
  return nearest;
}

QFormLayout* EveryCodeWindow::BuildBoxes() {
  value_ = new QLineEdit;
  value_->setObjectName("Value");
  value_->setAccessibleName("Value");
  value_->setPlaceholderText(QString::fromUtf8("4700, 4.7k, 4K7, 4.7 k\u03A9, 470m, 2.2M"));
  value_problem_ = new QLabel;
  value_problem_->setObjectName("ValueProblem");
  marking_ = new QLineEdit;
  marking_->setObjectName("Marking");
  marking_->setAccessibleName("SMD marking");
  marking_->setPlaceholderText("472, 4R7, 4702, 01C");
  marking_problem_ = new QLabel;
  marking_problem_->setObjectName("MarkingProblem");
  for (QLabel* problem : {value_problem_, marking_problem_}) {
    problem->setWordWrap(true);
    problem->setTextFormat(Qt::PlainText);  // what the user typed is never markup
  }
  form_ = new QFormLayout;
  // Row numbers follow the order of the addRow calls: value 0, value problem 1, nearest 2, marking
  // 3, marking problem 4. These must match kValueProblemRow, kNearestRow and kMarkingProblemRow,
  // so adding or moving a row here means changing those constants.
  form_->addRow(Caption("&Value:", "Value", value_), value_);
  form_->addRow(nullptr, value_problem_);
  // BuildNearestRow runs only here, so nearest_, series_ and series_nearest_ exist only after
  // BuildBoxes has run.
  form_->addRow(nullptr, BuildNearestRow());
  form_->addRow(Caption("SMD &marking:", "SMD marking", marking_), marking_);
  form_->addRow(nullptr, marking_problem_);
  // These three rows start hidden. setRowVisible hides a row's label and field together.
  for (const int row : {kValueProblemRow, kNearestRow, kMarkingProblemRow}) {
    form_->setRowVisible(row, false);
  }
  return form_;
}

// Only the widgets are made here; LayOut places them and must call this before it builds the rows
// that use other_end_, turn_round_ and copy_.
void EveryCodeWindow::BuildAnswerLines() {
  answer_label_ = new QLabel;
  answer_label_->setObjectName("Answer");
  markings_ = new QLabel;
  markings_->setObjectName("Markings");
  other_end_ = new QLabel;
  other_end_->setObjectName("OtherEnd");
  for (QLabel* line : {answer_label_, markings_, other_end_}) {
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  turn_round_ = new QPushButton("Turn round");
  turn_round_->setObjectName("TurnRound");
  // A fixed size keeps the button from growing beside the other-end line, which takes all the
  // spare width.
  turn_round_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  copy_ = new QPushButton("Copy");
  copy_->setObjectName("Copy");
}

// Each Build call creates its controls before anything is added here. BuildAnswerLines must come
// before other_row and copy_row, which use the widgets it makes.
void EveryCodeWindow::LayOut() {
  QBoxLayout* count_row = BuildCountRow();
  drawing_ = new ResistorDrawing;
  drawing_->setAccessibleName("Resistor drawing");
  QGridLayout* lists = BuildBandLists();
  QFormLayout* boxes = BuildBoxes();
  BuildAnswerLines();
  auto* other_row = new QHBoxLayout;
  // Stretch 1 gives the other-end text every spare pixel, while the button stays at the top right
  // of the row.
  other_row->addWidget(other_end_, 1);
  other_row->addWidget(turn_round_, 0, Qt::AlignRight | Qt::AlignTop);
  auto* copy_row = new QHBoxLayout;
  copy_row->addStretch();
  copy_row->addWidget(copy_);
  // Passing `this` makes the vertical layout the window's own, which gives the window every widget
  // in the nested layouts as a child.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(count_row);
  layout->addWidget(drawing_);
  layout->addLayout(lists);
  layout->addLayout(boxes);
  layout->addWidget(answer_label_);
  layout->addWidget(markings_);
  layout->addLayout(other_row);
  layout->addLayout(copy_row);
  // The last stretch takes any extra height, so the rows stay packed at the top when the window
  // grows.
  layout->addStretch();
}

// Every pointer listed must already be set, so this runs only after LayOut. The band lists are all
// included, hidden ones too, and Copy comes before Turn round.
void EveryCodeWindow::SetTabOrder() {
  std::vector<QWidget*> order = {count_};
  order.insert(order.end(), band_lists_.begin(), band_lists_.end());
  order.insert(order.end(), {value_, nearest_[0], nearest_[1], series_, series_nearest_, marking_,
                             copy_, turn_round_});
  // Calling setTabOrder on each neighbouring pair chains the whole list; n widgets need n - 1
  // calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace stripewise::ui
