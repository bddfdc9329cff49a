// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "window_options.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "help.h"
#include "io.h"

namespace stripewise::cli {
namespace {

// Qt's standard options (see qt6options(7)); Qt takes them with one dash
// or two, and the first group with "=value" too.
constexpr std::array<std::string_view, 5> kQtJoinedOptions = {
    "style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};
// Options that take their value as the next argument; "style" and "stylesheet" are also in the
// joined list, so both "-style=fusion" and "-style fusion" are let through.
constexpr std::array<std::string_view, 12> kQtValueOptions = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry"};
// Qt options that take no value.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};

// Names are compared whole, so "styl" or "style=x" never matches "style".
template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its dashes, or empty for a bare word.
std::string_view OptionName(std::string_view arg) {
  // A lone "-" or a word without a leading dash gives an empty name, and so does "--" once both
  // dashes go, so all three are refused as unexpected arguments.
  if (arg.size() < 2 || arg[0] != '-') return {};
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg;
}

// A fresh value, so any --verbose, platform or display read before it is dropped; none of them
// matters when no window starts.
WindowOptions WithAction(WindowOptions::Action action, std::string error = {}) {
  WindowOptions line;
  line.action = action;
  line.error = std::move(error);
  return line;
}

WindowOptions Refuse(std::string error) {
  return WithAction(WindowOptions::Action::Refuse, std::move(error));
}

}  // namespace

// Reading stops at the first help, version or refusal, so "--bogus --help" is refused while
// "--help --bogus" shows the help. The arguments are never changed, so every Qt option is still in
// argv when Qt reads it.
WindowOptions ReadWindowOptions(std::span<char* const> args) {
  WindowOptions line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") return WithAction(WindowOptions::Action::Help);
    if (arg == "--version") return WithAction(WindowOptions::Action::Version);
    if (arg == "--verbose") {
      line.verbose = true;
      continue;
    }
    if (arg == "--every-code") {
      line.every_code = true;
      continue;
    }
    const std::string_view name = OptionName(arg);
    if (name.empty()) return Refuse("unexpected argument '" + std::string(arg) + "'");
    // Only the joined options may carry "=value": "-platform=xcb" names "platform=xcb", which is
    // in no list, and is refused as unknown.
    const std::size_t equals = name.find('=');
    if (equals != std::string_view::npos && Holds(kQtJoinedOptions, name.substr(0, equals))) {
      continue;
    }
    if (Holds(kQtFlags, name)) continue;
    if (!Holds(kQtValueOptions, name)) return Refuse("unknown option '" + std::string(arg) + "'");
    if (i + 1 == args.size()) return Refuse("option '" + std::string(arg) + "' needs a value");
    // The next argument is taken whatever it holds, so "-platform -sync" gives the platform
    // "-sync".
    const std::string_view value = args[++i];
    // Only these two values are kept, for naming the display when Qt cannot start; the other value
    // options are skipped.
    if (name == "platform") line.platform = value;
    if (name == "display") line.display = value;
  }
  return line;
}

std::optional<int> AnswerWithoutWindow(const WindowOptions& options) {
  using Action = WindowOptions::Action;
  if (options.action == Action::Run) return std::nullopt;
  Output out(STDOUT_FILENO), err(STDERR_FILENO);
  int status = 0;
  if (options.action == Action::Refuse) {
    // A refusal goes to standard error with the whole help and exits 2.
    err.Write("stripewise: " + options.error + "\n" + ProgramHelp());
    status = 2;
  } else {
    // Status is checked only after Flush, so a failure to write the help or version line still
    // ends with status 2.
    out.Write(options.action == Action::Help ? ProgramHelp() : VersionLine() + "\n");
    out.Flush();
    if (out.Status() == Output::State::Failed) {
      err.Write("stripewise: cannot write standard output: " + out.Error() + "\n");
      status = 2;
    }
  }
  // Standard error is flushed in every branch.
  err.Flush();
  return status;
}

}  // namespace stripewise::cli
