// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// Stripewise: the resistor colour-code converter. This program answers the
// command line itself, without loading any toolkit or image library; it
// starts the photo reader for "photo", and the window program for
// everything else, both installed in one folder beside it.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <span>
#include <string>

#include "codes_command.h"
#include "subcommands.h"
#include "window_options.h"

namespace {

using namespace stripewise::cli;

// A program of the folder STRIPEWISE_PROGRAMS, relative to the folder of
// this one.
std::string ProgramBeside(std::string_view name) {
  std::string relative = std::string(STRIPEWISE_PROGRAMS) + "/" + std::string(name);
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return relative;
  const std::string path(self, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1) + relative;
}

// Runs a program in this one's place; the exit status when it cannot start.
int Become(const std::string& program, std::string_view what, char** argv, int status) {
  execv(program.c_str(), argv);
  const std::string line = "stripewise: cannot start the " + std::string(what) + " " + program +
                           ": " + std::strerror(errno) + "\n";
  if (write(STDERR_FILENO, line.data(), line.size()) < 0) return status;  // nowhere else to say it
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args =
      std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0);
  if (IsCodesCommand(args)) {
    return RunCodesCommand(args, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  }
  if (const SubcommandRow* row = args.empty() ? nullptr : SubcommandNamed(args[0])) {
    return Become(ProgramBeside(row->program), std::string(row->name) + " program", argv, 2);
  }
  if (const auto status = AnswerWithoutWindow(ReadWindowOptions(args))) return *status;
  return Become(ProgramBeside("stripewise-window"), "window program", argv, 1);
}
