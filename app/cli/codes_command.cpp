// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "codes_command.h"

#include <stripewise_codes/report.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "help.h"
#include "io.h"
#include "options.h"
#include "report_json.h"

namespace stripewise::cli {
namespace {

using codes::Refusal;
using codes::Report;
using codes::Result;

// The status for a question that cannot be read and for failed input or output. A readable value
// that the codes cannot hold earns 1 instead, as Tell chooses.
constexpr int kUnreadable = 2;

// An empty question is refused here, before the row's answer function sees it. In a batch the
// message names a blank line; otherwise it names the subcommand, as in "smd asks no question; see
// 'stripewise smd --help'".
Result<Report> Answer(Words words, const Question& question) {
  if (words.empty()) {
    const std::string name(question.subcommand->name);
    return codes::Unreadable(std::string(question.batch ? "a blank line" : name) +
                             " asks no question; see 'stripewise " + name + " --help'");
  }
  return question.subcommand->answer(words, question);
}

// The refusal's message, with the option that asks for what it is about.
std::string MessageOf(const Refusal& refusal) {
  // Only a refusal about a coding option gets that option appended, as in "... (--tolerance)". A
  // refusal of the question itself keeps its message as it is.
  switch (refusal.subject) {
    case Refusal::Subject::Question:
      break;
    case Refusal::Subject::BandCount:
      return refusal.message + " (--bands)";
    case Refusal::Subject::Tolerance:
      return refusal.message + " (--tolerance)";
    case Refusal::Subject::Tempco:
      return refusal.message + " (--tempco PPM)";
  }
  return refusal.message;
}

// Where the answers and refusals go: both streams gathered into blocks.
class Teller {
 public:
  Teller(Output& out, Output& err, Format format) : out_(out), err_(err), format_(format) {}

  // Writes an answer or a refusal; the exit status it earns.
  int Tell(const Result<Report>& result) {
    // The text line is built for JSON too, where it becomes the object's "text" member.
    if (result.Ok()) {
      line_.clear();
      codes::AppendLine(line_, result.Value());
      out_.Write(format_ == Format::Json ? JsonOf(result.Value(), line_) : line_);
      out_.Write("\n");
      return 0;
    }
    // A refusal always goes to standard error. With --json it is also written as an object on
    // standard output, so each question of a batch still has its line there.
    const Refusal& refusal = result.Refusal();
    const std::string message = MessageOf(refusal);
    Complain(message);
    if (format_ == Format::Json) {
      out_.Write(JsonOf(refusal, message));
      out_.Write("\n");
    }
    return refusal.kind == Refusal::Kind::Uncodable ? 1 : kUnreadable;
  }

  // One line on standard error.
  void Complain(std::string_view message) const {
    err_.Write("stripewise: ");
    err_.Write(message);
    err_.Write("\n");
  }

 private:
  Output& out_;
  Output& err_;
  Format format_;
  std::string line_;  // the answer being written, kept for its capacity
};

// Statuses join by max, so a batch with one refusal of each kind ends with 2. The loop stops as
// soon as standard output is no longer Good, as when its reader has gone away.
int AnswerLines(const Question& question, int in, Output& out, Output& err, Teller& teller) {
  LineReader lines(in, out, err);
  int status = 0;
  std::string_view line;
  std::size_t length = 0;
  std::vector<std::string_view> words;
  for (;;) {
    // line points into the reader's buffer and lasts only until the next call, so it is split and
    // answered before the loop goes on.
    const LineReader::Got got = lines.Next(line, length);
    if (got == LineReader::Got::End) return status;
    if (got == LineReader::Got::Failed) {
      teller.Complain("cannot read standard input: " + lines.Error());
      return kUnreadable;
    }
    // A line that is too long is refused like a bad question, and the batch goes on, as in "a line
    // of 5000 bytes; a question is at most 4096".
    if (got == LineReader::Got::TooLong) {
      status = std::max(status,
                        teller.Tell(codes::Unreadable("a line of " + std::to_string(length) +
                                                      " bytes; a question is at most " +
                                                      std::to_string(LineReader::kLongestLine))));
    } else {
      words.clear();
      SplitWords(line, words);
      status = std::max(status, teller.Tell(Answer(words, question)));
    }
    if (out.Status() != Output::State::Good) return status;
  }
}

// The status once everything is written: a write error is a failure, a
// reader gone away is not said.
int Finish(Output& out, Output& err, const Teller& teller, int status) {
  // Buffered text fails only when it is flushed, so out is flushed before its status is read.
  // Closed is not Failed, so a reader that has gone away leaves the status as it was.
  out.Flush();
  if (out.Status() == Output::State::Failed) {
    teller.Complain("cannot write standard output: " + out.Error());
    status = std::max(status, kUnreadable);
  }
  err.Flush();
  return status;
}

}  // namespace

// Only rows with no program of their own are answered here. Photo's row and unknown words fall
// through to main's other paths.
bool IsCodesCommand(std::span<char* const> args) {
  const SubcommandRow* row = args.empty() ? nullptr : SubcommandNamed(args[0]);
  return row != nullptr && row->program.empty();
}

int RunCodesCommand(std::span<char* const> args, int in, int out_fd, int err_fd) {
  Output out(out_fd), err(err_fd);
  const Result<Question> read = ReadQuestion(args);
  if (!read.Ok()) {
    // The question was never read, so the format comes from the raw arguments, and a refused
    // command line with --json still gets its object.
    Teller teller(out, err, FormatAsked(args));
    return Finish(out, err, teller, teller.Tell(read.Refusal()));
  }
  const Question& question = read.Value();
  Teller teller(out, err, question.format);
  int status = 0;
  // Help wins over words: with --help nothing is answered and the status stays 0.
  if (question.help) {
    out.Write(SubcommandHelp(*question.subcommand));
  } else if (question.batch) {
    status = AnswerLines(question, in, out, err, teller);
  } else {
    status = teller.Tell(Answer(question.words, question));
  }
  return Finish(out, err, teller, status);
}

}  // namespace stripewise::cli
