// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "run.h"

#include <stripewise/version.h>
#include <stripewise_ui/look.h>
#include <stripewise_ui/program.h>

#include <QApplication>
#include <cstdlib>
#include <optional>
#include <span>

#include "end_on_signal.h"
#include "platform_start.h"
#include "window_options.h"

namespace stripewise::app {

// The order is needed: the options are answered before any display opens, and the environment is
// set before QApplication reads it.
int Main(int argc, char** argv, const std::function<void(ui::Program&)>& started) {
  const auto args =
      std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0);
  const cli::WindowOptions line = cli::ReadWindowOptions(args);
  if (const auto status = cli::AnswerWithoutWindow(line)) return *status;
  AvoidSessionBusLaunch();
  setenv("RESOURCE_NAME", STRIPEWISE_X11_NAME, 0);  // the X11 instance name desktops match
  PreferCompositorTitleBars(line);
  // The guard holds Qt's messages only while QApplication is constructed; reset passes on those of
  // a start that succeeded.
  std::optional<StartupGuard> guard(std::in_place, line);
  QApplication app(argc, argv);
  guard.reset();
  QApplication::setApplicationName("Stripewise");
  QApplication::setApplicationVersion(STRIPEWISE_VERSION);
  QGuiApplication::setDesktopFileName(STRIPEWISE_APP_ID);  // names the icon on Wayland
  ui::RegisterFontFallback();
  ui::Program program;
  // Signals are caught only from here on, after the program exists.
  const EndOnSignal end_on_signal;
  if (started) started(program);
  program.Start();
  // Every code opens only after the program has started.
  if (line.every_code) program.ShowEveryCode();
  return QApplication::exec();
}

}  // namespace stripewise::app
