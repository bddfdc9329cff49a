// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// A subcommand's arguments as every command line takes them: options
// anywhere among the words, --opt value and --opt=value, -- ending the
// options, -h and --help. Read with getopt_long, as the subcommand's row
// lists its options.

#include <stripewise_codes/answer.h>

#include <span>
#include <string_view>
#include <vector>

#include "subcommands.h"

namespace stripewise::cli {

// Reads the arguments after the program name, the subcommand first.
codes::Result<Question> ReadQuestion(std::span<char* const> args);

// The format the arguments ask for, looked at before they are read, so
// that a refusal of the options is written in it too.
Format FormatAsked(std::span<char* const> args);

// The words of a text, what blanks and tabs separate, added to `words`.
void SplitWords(std::string_view text, std::vector<std::string_view>& words);

}  // namespace stripewise::cli
