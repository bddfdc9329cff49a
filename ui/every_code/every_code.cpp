// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_ui/every_code.h"

#include <stripewise_codes/written.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include "accessibility.h"
#include "stripewise_ui/band_paint.h"
#include "stripewise_ui/look.h"
#include "stripewise_ui/resistor_drawing.h"

namespace stripewise::ui {
namespace {

using codes::Colour;
using codes::EveryCodeView;

// A swatch of a band's paint, for the lists and the palette.
QIcon PaintSwatch(Colour colour) {
  // Paints a 32 by 32 transparent pixmap with a square outlined in grey and filled top to bottom
  // from the paint's light shade to its dark one, so gold and silver show their sheen while
  // colours whose two shades match come out flat.
  QPixmap swatch(32, 32);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  const BandPaint paint = PaintOf(colour);
  QLinearGradient sheen(0, 0, 0, 32);
  sheen.setColorAt(0, paint.light);
  sheen.setColorAt(1, paint.dark);
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.setBrush(sheen);
  painter.drawRect(QRect(2, 2, 27, 27));
  return QIcon(swatch);
}

// Each colour's swatch, painted once.
const QIcon& Swatch(Colour colour) {
  // Thirteen slots indexed by the colour's enum value, as in the paint table; a null icon means
  // not yet painted, so each colour is drawn on first use and the same icon is handed out after
  // that.
  static std::array<QIcon, 13> swatches;
  QIcon& swatch = swatches[static_cast<std::size_t>(colour)];
  if (swatch.isNull()) swatch = PaintSwatch(colour);
  return swatch;
}

// Ctrl+C in a text box without a selection copies the answer instead.
class CopyWithoutSelection : public QObject {
 public:
  // The filter is a child of `parent`, which deletes it; `copy` is called in place of the box's
  // own copy.
  CopyWithoutSelection(QObject* parent, std::function<void()> copy)
      : QObject(parent), copy_(std::move(copy)) {}

 protected:
  // Only a key press matching the platform's copy sequence, in a line edit with nothing selected,
  // is swallowed; returning true keeps the box from copying its empty selection. With a selection,
  // or for any other event, the box handles it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
      copy_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> copy_;
};

}  // namespace

// LayOut must build the controls before SetTabOrder and ConnectUserActions use them. The first
// Show runs while the window is still hidden, so ShowAnswer announces nothing.
EveryCodeWindow::EveryCodeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InstallAccessibility();
  setObjectName("EveryCode");
  setWindowTitle(QString::fromUtf8("Every resistor code \u2014 Stripewise"));
  announcer_ = new Announcer(this);
  LayOut();
  SetTabOrder();
  ConnectUserActions();
  Show(state_.View());
  count_->setFocus();
}

void EveryCodeWindow::ConnectUserActions() {
  // The count list's item data is the band count; the state answers with a whole new view.
  connect(count_, &QComboBox::currentIndexChanged, this, [this] {
    Show(state_.ChooseCount(static_cast<std::size_t>(count_->currentData().toInt())));
  });
  // Each band list passes the colour kept as its item data; a row of -1, as when a list is
  // emptied, picks nothing.
  for (std::size_t i = 0; i < kMostBands; ++i) {
    connect(band_lists_[i], &QComboBox::currentIndexChanged, this, [this, i](int row) {
      if (row >= 0) PickBand(i, static_cast<Colour>(band_lists_[i]->itemData(row).toInt()));
    });
  }
  connect(drawing_, &ResistorDrawing::BandClicked, this, &EveryCodeWindow::ShowPalette);
  connect(value_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Show(state_.TypeValue(text.toStdString())); });
  connect(marking_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Show(state_.TypeMarking(text.toStdString())); });
  // Button i stands for entry i of the view's nearest values.
  for (std::size_t i = 0; i < nearest_.size(); ++i) {
    connect(nearest_[i], &QPushButton::clicked, this, [this, i] { Show(state_.UseNearest(i)); });
  }
  connect(series_, &QComboBox::currentIndexChanged, this, [this] {
    Show(state_.ChooseSeries(static_cast<codes::Series>(series_->currentData().toInt())));
  });
  connect(series_nearest_, &QPushButton::clicked, this,
          [this] { Show(state_.UseSeriesNearest()); });
  connect(turn_round_, &QPushButton::clicked, this, [this] { Show(state_.TurnRound()); });
  connect(copy_, &QPushButton::clicked, this, &EveryCodeWindow::Copy);
  // The shortcut covers the rest of the window; in the two text boxes the box takes Ctrl+C itself,
  // so the shared filter below turns it into Copy when nothing is selected.
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, &EveryCodeWindow::Copy);
  auto* filter = new CopyWithoutSelection(this, [this] { Copy(); });
  value_->installEventFilter(filter);
  marking_->installEventFilter(filter);
}

// Lists, the palette menu and tests all come through here, so every pick goes through the state
// and back out through Show.
void EveryCodeWindow::PickBand(std::size_t index, Colour colour) {
  Show(state_.PickBand(index, colour));
}

// The menu offers only the colours that the band's role allows at the current count, with the
// band's present colour checked.
void EveryCodeWindow::ShowPalette(int band, QPoint global) {
  const auto index = static_cast<std::size_t>(band);
  const std::vector<Colour>& bands = Bands();
  // Popped up, not run in a loop of its own: the window may close while it
  // is open, and then takes the menu with it.
  auto* palette = new QMenu(this);
  palette->setObjectName("Palette");
  palette->setAttribute(Qt::WA_DeleteOnClose);
  for (const Colour colour : codes::ColoursFor(codes::BandRoleOf(index, bands.size()))) {
    QAction* action = palette->addAction(Swatch(colour), ColourName(colour));
    action->setCheckable(true);
    action->setChecked(colour == bands[index]);
    // Index and colour are captured by value, so each action keeps its own pick.
    connect(action, &QAction::triggered, this, [this, index, colour] { PickBand(index, colour); });
  }
  palette->popup(global);
}

// The only path from a state's view to the widgets. ShowCount must run first, since it refills the
// lists that the loop below then selects in.
void EveryCodeWindow::Show(const EveryCodeView& view) {
  ShowCount(view.bands.size());
  for (std::size_t i = 0; i < view.bands.size(); ++i) {
    QComboBox* list = band_lists_[i];
    // Blocked so that selecting the row does not fire currentIndexChanged and call PickBand back
    // into the state.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(list->findData(static_cast<int>(view.bands[i])));
  }
  drawing_->SetBands(view.bands);
  QStringList names;
  for (const Colour colour : view.bands) names << ColourName(colour);
  drawing_->setAccessibleDescription("Bands: " + names.join(", "));
  // A problem is marked at its box; the last good answer beside it is not
  // said again.
  ShowAnswer(Text(view.answer), view.value_problem.empty() && view.marking_problem.empty());
  ShowLine(markings_, view.markings);
  ShowLine(other_end_, view.other_end);
  turn_round_->setEnabled(!view.other_end.empty());
  ShowBox(value_, value_problem_, kValueProblemRow, view.value, view.value_problem);
  ShowBox(marking_, marking_problem_, kMarkingProblemRow, view.marking, view.marking_problem);
  // Before the row of nearest values hides, so that the focus stays in the
  // box rather than moving on from a button that goes.
  if (view.focus_value) value_->setFocus();
  ShowNearest(view);
  // Room for every line shown, however it wraps: the window grows rather
  // than squeeze the drawing.
  if (const int needed = heightForWidth(width()); needed > height()) resize(width(), needed);
}

void EveryCodeWindow::ShowCount(std::size_t count) {
  // The lists are rebuilt only when the count changes; picking a band leaves them alone.
  if (count == count_shown_) return;
  count_shown_ = count;
  {
    // Blocked so that matching the count list to the view does not call ChooseCount again.
    const QSignalBlocker blocker(count_);
    count_->setCurrentIndex(count_->findData(static_cast<int>(count)));
  }
  for (std::size_t i = 0; i < kMostBands; ++i) {
    QComboBox* list = band_lists_[i];
    const QSignalBlocker blocker(list);
    list->setVisible(i < count);
    band_captions_[i]->setVisible(i < count);
    // Hidden lists beyond the count keep their old entries; the next ShowCount that shows them
    // refills them.
    if (i >= count) continue;
    list->clear();
    for (const Colour colour : codes::ColoursFor(codes::BandRoleOf(i, count))) {
      list->addItem(Swatch(colour), ColourName(colour), static_cast<int>(colour));
    }
    // For example, the fourth band of five reads "Band 4, multiplier", as the keyboard test
    // expects.
    const QString name = QString("Band %1, %2").arg(i + 1).arg(Text(codes::RoleName(i, count)));
    list->setAccessibleName(name);
    band_captions_[i]->setAccessibleName(name);
  }
}

void EveryCodeWindow::ShowAnswer(const QString& line, bool say) {
  // An unchanged line is neither rewritten nor read out again; answer_ is also what Copy falls
  // back on.
  if (line == answer_) return;
  answer_ = line;
  answer_label_->setText(line);
  answer_label_->setAccessibleName(line);
  if (say && isVisible()) announcer_->Say(line);  // the first answer is read with the window
}

void EveryCodeWindow::ShowLine(QLabel* label, const std::string& line) {
  const QString text = Text(line);
  label->setText(text);
  label->setAccessibleName(text);
  // An empty line hides its label rather than leaving a blank row.
  label->setVisible(!text.isEmpty());
}

void EveryCodeWindow::ShowBox(QLineEdit* box, QLabel* problem, int row, const std::string& text,
                              const std::string& message) {
  // The box keeps the cursor where the user types; only a text the state
  // puts in or takes out is written.
  if (box->text().toStdString() != text) box->setText(Text(text));
  const QString said = Text(message);
  problem->setText(said);
  // The problem's row in the form shows only while there is a message.
  form_->setRowVisible(row, !said.isEmpty());
  box->setAccessibleDescription(said);
}

void EveryCodeWindow::ShowNearest(const EveryCodeView& view) {
  // The row of nearest values shows only when the view has any. A button past the view's count
  // hides; in the test, 4.75k with 4 bands leaves a button reading "4.8 kΩ".
  form_->setRowVisible(kNearestRow, !view.nearest.empty());
  for (std::size_t i = 0; i < nearest_.size(); ++i) {
    nearest_[i]->setVisible(i < view.nearest.size());
    if (i >= view.nearest.size()) continue;
    const QString value = Text(codes::WithUnit(view.nearest[i]));
    nearest_[i]->setText(value);
    nearest_[i]->setAccessibleName("Use " + value);
  }
  // The series list and its button appear only when the view has a nearest value in a series.
  series_->setVisible(view.series_nearest.has_value());
  series_nearest_->setVisible(view.series_nearest.has_value());
  if (view.series_nearest) {
    series_nearest_->setText("Nearest in " + Text(codes::NameOf(view.series)) + ": " +
                             Text(codes::WithUnit(*view.series_nearest)));
  }
}

// A selection within the answer label is copied as it is; otherwise the whole answer line is
// copied.
void EveryCodeWindow::Copy() {
  QApplication::clipboard()->setText(
      answer_label_->hasSelectedText() ? answer_label_->selectedText() : answer_);
}

}  // namespace stripewise::ui
