// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The photo reader of the command line, which 'stripewise photo' starts: the
// one program that loads the image library.

#include <unistd.h>

#include <span>

#include "photo_command.h"

int main(int argc, char** argv) {
  const auto args =
      std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0);
  return stripewise::cli::RunPhotoCommand(args, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
