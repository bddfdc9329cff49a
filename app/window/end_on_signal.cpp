// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "end_on_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

namespace stripewise::app {
namespace {

// The two ends of a socket pair: the handler writes a byte, the event loop
// hears it. A signal handler may do no more than write.
int ends[2] = {-1, -1};

extern "C" void Caught(int) {
  const char byte = 1;
  if (write(ends[0], &byte, 1) < 0) return;  // nothing else is safe here
}

}  // namespace

EndOnSignal::EndOnSignal(QObject* parent) : QObject(parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  notifier_ = new QSocketNotifier(ends[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndOnSignal::End);
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

EndOnSignal::~EndOnSignal() {
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  for (int& end : ends) {
    if (end >= 0) close(end);
    end = -1;
  }
}

void EndOnSignal::End() {
  char byte = 0;
  if (read(ends[1], &byte, 1) < 0) return;
  QApplication::closeAllWindows();
  QApplication::quit();  // even if a window refused, as under a modal box
}

}  // namespace stripewise::app
