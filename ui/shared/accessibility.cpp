// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace stripewise::ui {
namespace {

// Dynamic property names set by the Mark functions and read by Interface when it builds an
// interface.
constexpr const char* kDecorative = "stripewise_decorative";
constexpr const char* kLink = "stripewise_link";
constexpr const char* kDialog = "stripewise_dialog";

// A decoration: nameless and invisible to screen readers, though it paints.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Graphic) {}
  // Every text role is empty, so the decoration has no name or description.
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Reported invisible so screen readers pass over it, although it still paints.
    state.invisible = true;
    return state;
  }
};

// The announcer: a notification whose name is the text it says.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text text) const override {
    // Said() is read each time the name is asked for, so the name is always the latest text passed
    // to Say.
    return text == QAccessible::Name ? static_cast<Announcer*>(widget())->Said() : QString();
  }
};

// A label that is a link: its caption is its name, and pressing it clicks it.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}
  QString text(QAccessible::Text text) const override {
    // The name is the label's caption and the description is its tooltip; other roles fall back to
    // the widget default.
    if (text == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    if (text == QAccessible::Description) return widget()->toolTip();
    return QAccessibleWidget::text(text);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    const QPointF centre = QRectF(widget()->rect()).center();
    // A press and then a release at the centre, sent synchronously, reach the label as one left
    // click.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent click(type, centre, widget()->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(widget(), &click);
    }
  }
};

// Qt calls this factory for each object it needs an interface for. Checks run in order: an
// Announcer whose key matches, then dialog, decorative and link, so the first mark found wins. A
// nullptr return leaves the object to Qt's own interfaces.
QAccessibleInterface* Interface(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* announcer = qobject_cast<Announcer*>(widget);
      announcer && key == "stripewise::ui::Announcer") {
    return new AnnouncerAccessible(announcer);
  }
  if (widget->property(kDialog).toBool()) return new QAccessibleWidget(widget, QAccessible::Dialog);
  if (widget->property(kDecorative).toBool()) return new DecorationAccessible(widget);
  if (widget->property(kLink).toBool()) return new LinkAccessible(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // The function-local static runs installFactory only on the first call; later calls do nothing.
  static const bool kInstalled = (QAccessible::installFactory(Interface), true);
  (void)kInstalled;
}

// The property only affects interfaces that Interface builds after it is set.
void MarkDecorative(QWidget* widget) { widget->setProperty(kDecorative, true); }

void MarkLink(QWidget* widget) { widget->setProperty(kLink, true); }

void MarkDialog(QWidget* widget) { widget->setProperty(kDialog, true); }

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName("Announcer");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);  // paints nothing, beneath every other control
  lower();
  // Starts hidden, so the show in the first Say is a change that gets announced.
  hide();
}

void Announcer::Say(const QString& text) {
  // Hiding first makes each Say a fresh show, even for the same text; showing a widget that is
  // already visible would announce nothing.
  hide();
  said_ = text;
  show();  // a notification shown is read out
}

}  // namespace stripewise::ui
