// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// SIGTERM and SIGINT, as a session sends at logout or a terminal at Ctrl+C,
// end the program the way closing its main window does: every window closes
// and the program exits with 0.

#include <QObject>

class QSocketNotifier;

namespace stripewise::app {

class EndOnSignal : public QObject {
 public:
  // Catches the signals from now on, for the life of the object.
  explicit EndOnSignal(QObject* parent = nullptr);
  ~EndOnSignal() override;
  EndOnSignal(const EndOnSignal&) = delete;
  EndOnSignal& operator=(const EndOnSignal&) = delete;

 private:
  void End();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace stripewise::app
