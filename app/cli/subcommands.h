// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The subcommands, in one table: each one's name, synopsis, options and the
// function that answers it. The reading of the arguments, the help texts and
// the bash completion all follow the table.

#include <stripewise_codes/answer.h>
#include <stripewise_codes/bands.h>
#include <stripewise_codes/report.h>
#include <stripewise_codes/series.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stripewise::cli {

struct SubcommandRow;

// How answers and refusals are written.
enum class Format { Text, Json };

// What a subcommand is asked.
struct Question {
  const SubcommandRow* subcommand = nullptr;
  std::vector<std::string_view> words;  // of the arguments, split at blanks and tabs
  bool batch = false;                   // "-": one question per line of standard input
  Format format = Format::Text;
  bool help = false;
  codes::Coding coding;                 // for bands
  std::optional<codes::Series> series;  // for bands
  std::optional<int> band_count;        // for photo, when the user knows it
};

using Words = std::span<const std::string_view>;

// An option that takes a value, beyond --json and --help, which every
// subcommand takes.
struct OptionRow {
  std::string_view name;   // "--bands"
  std::string_view value;  // what the help calls its value: "N"
  // Reads the value into the question; a refusal names the value.
  std::optional<codes::Refusal> (*take)(std::string_view value, Question& question);
  // The values it takes, blank-separated, as the completion offers them.
  std::string (*values)();
};

struct SubcommandRow {
  std::string_view name;      // "bands"
  std::string_view synopsis;  // what follows the name in the usage line
  std::span<const OptionRow> options;
  // Answers the words of one question; nullptr when a program answers.
  codes::Result<codes::Report> (*answer)(Words words, const Question& question);
  std::string_view about;  // the rest of its help, after the usage line
  // The program, installed beside the window program, that answers it
  // instead, so that only it loads what it needs; its words are file names,
  // taken whole. Empty for the subcommands answered here.
  std::string_view program = {};
};

// Every subcommand.
std::span<const SubcommandRow> Subcommands();

// The subcommand a word names, or nullptr.
const SubcommandRow* SubcommandNamed(std::string_view word);

}  // namespace stripewise::cli
