// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The bash completion offers what the command line takes: every subcommand,
// every option of each, and the values each option takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "subcommands.h"

namespace stripewise::cli {
namespace {

// The words the completion offers after "stripewise WORDS... LAST".
std::set<std::string> Offered(const std::string& words, const std::string& last) {
  // The script sources the completion file, fills COMP_WORDS with "stripewise", the given words
  // (unquoted, so bash splits them at spaces) and the last word in quotes, points COMP_CWORD at
  // that last word, calls _stripewise and prints each COMPREPLY entry on its own line.
  const std::string script = "source '" STRIPEWISE_SOURCE_DIR
                             "/app/data/stripewise.bash-completion'; COMP_WORDS=(stripewise " +
                             words + " '" + last +
                             "'); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _stripewise; "
                             "printf '%s\\n' \"${COMPREPLY[@]}\"";
  std::string quoted;
  // Each single quote becomes '\'' so the script survives inside the one pair of single quotes
  // given to bash -c; for example 'x' turns into '\''x'\''.
  for (const char c : script) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  FILE* bash = popen(("bash -c '" + quoted + "'").c_str(), "r");
  std::set<std::string> offered;
  char line[256];
  // A failed popen skips the loop and returns an empty set, so the comparison fails instead of the
  // test crashing.
  while (bash != nullptr && std::fgets(line, sizeof line, bash) != nullptr) {
    std::string word(line);
    if (word.ends_with('\n')) word.pop_back();
    // An empty COMPREPLY still makes printf print one empty line, and dropping it makes "nothing
    // offered" an empty set.
    if (!word.empty()) offered.insert(word);
  }
  if (bash != nullptr) pclose(bash);
  return offered;
}

// The values come back as a set, so their order and any repeats do not matter when compared with
// what is offered.
std::set<std::string> Split(const std::string& text) {
  std::set<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

TEST(Completion, OffersEverySubcommandOptionAndValue) {
  std::set<std::string> first = {"--help", "--version", "--verbose", "--every-code"};
  for (const SubcommandRow& row : Subcommands()) {
    first.insert(std::string(row.name));
    // Every subcommand also offers "-", "--json" and "--help" besides the options in its row.
    std::set<std::string> options = {"-", "--json", "--help"};
    for (const OptionRow& option : row.options) {
      options.insert(std::string(option.name));
      EXPECT_EQ(Offered(std::string(row.name) + " " + std::string(option.name), ""),
                Split(option.values()))
          << option.name;
    }
    EXPECT_EQ(Offered(std::string(row.name), "-"), options) << row.name;
  }
  // With no words and an empty last word, completion is at the first position and must offer every
  // subcommand and the four global options.
  EXPECT_EQ(Offered("", ""), first);
}

}  // namespace
}  // namespace stripewise::cli
