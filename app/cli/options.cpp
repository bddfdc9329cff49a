// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "options.h"

#include <getopt.h>
#include <stripewise_codes/quote.h>

#include <string>

namespace stripewise::cli {
namespace {

using codes::Refusal;
using codes::Unreadable;

// What getopt_long returns for --json, and for a subcommand's own options:
// past every character, their place in its row from kFirstOption on.
constexpr int kJson = 256;
constexpr int kFirstOption = 257;

std::string Named(std::string_view option) { return "option " + codes::Quote(option); }

// The options of a subcommand: its row's, --json and --help.
std::vector<option> OptionsOf(const SubcommandRow& row) {
  std::vector<option> options = {{"json", no_argument, nullptr, kJson},
                                 {"help", no_argument, nullptr, 'h'}};
  for (std::size_t i = 0; i < row.options.size(); ++i) {
    options.push_back({row.options[i].name.data() + 2, required_argument, nullptr,
                       kFirstOption + static_cast<int>(i)});
  }
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

// The subcommand whose row has an option, or nullptr.
const SubcommandRow* OwnerOf(std::string_view name) {
  for (const SubcommandRow& row : Subcommands()) {
    for (const OptionRow& option : row.options) {
      if (option.name == name) return &row;
    }
  }
  return nullptr;
}

// Why getopt_long stopped at an argument.
Refusal Misused(std::string_view arg, const SubcommandRow& row, bool missing) {
  const std::string_view name = arg.substr(0, arg.find('='));
  if (missing) return Unreadable(Named(name) + " needs a value");
  const SubcommandRow* owner = OwnerOf(name);
  if (owner != nullptr && owner != &row) {
    return Unreadable(Named(name) + " belongs to '" + std::string(owner->name) + "', not '" +
                      std::string(row.name) + "'");
  }
  if (owner != nullptr || name == "--json" || name == "--help") {
    return Unreadable(Named(name) + " takes no value");
  }
  return Unreadable("unknown option " + codes::Quote(arg) + "; see 'stripewise " +
                    std::string(row.name) + " --help'");
}

// Adds an argument's words: a file name whole, anything else split at
// blanks and tabs.
void Add(std::string_view arg, const SubcommandRow& row, std::vector<std::string_view>& words) {
  if (row.program.empty()) {
    SplitWords(arg, words);
  } else {
    words.push_back(arg);
  }
}

}  // namespace

codes::Result<Question> ReadQuestion(std::span<char* const> args) {
  Question question;
  question.subcommand = SubcommandNamed(args[0]);
  const SubcommandRow& row = *question.subcommand;
  // getopt_long moves the words after the options: it works on a copy.
  std::vector<char*> argv(args.begin(), args.end());
  argv.push_back(nullptr);
  const std::vector<option> options = OptionsOf(row);
  optind = 0;  // a fresh scan
  opterr = 0;  // the refusals are ours
  const int argc = static_cast<int>(args.size());
  // "-" first: words come back in place as 1, whatever POSIXLY_CORRECT says.
  for (int got; (got = getopt_long(argc, argv.data(), "-:h", options.data(), nullptr)) != -1;) {
    if (got == 1) {
      Add(optarg, row, question.words);
    } else if (got == '?' || got == ':') {
      const bool short_option = got == '?' && optopt > 0 && optopt < kJson;
      const std::string arg = short_option ? std::string{'-', static_cast<char>(optopt)}
                                           : argv[static_cast<std::size_t>(optind - 1)];
      return Misused(arg, row, got == ':');
    } else if (got == 'h') {
      question.help = true;
    } else if (got == kJson) {
      question.format = Format::Json;
    } else if (const auto refusal = row.options[static_cast<std::size_t>(got - kFirstOption)].take(
                   optarg, question)) {
      return *refusal;
    }
  }
  for (int i = optind; i < argc; ++i) Add(argv[static_cast<std::size_t>(i)], row, question.words);
  question.batch = question.words.size() == 1 && question.words[0] == "-";
  return question;
}

Format FormatAsked(std::span<char* const> args) {
  for (const char* arg : args.subspan(1)) {
    const std::string_view word(arg);
    if (word == "--") return Format::Text;
    // getopt_long takes any unambiguous start of --json: --j, --js, --jso.
    if (word.size() >= 3 && std::string_view("--json").starts_with(word)) return Format::Json;
  }
  return Format::Text;
}

void SplitWords(std::string_view text, std::vector<std::string_view>& words) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && blank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !blank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
}

}  // namespace stripewise::cli
