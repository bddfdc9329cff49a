// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "photo_command.h"

#include <stripewise_codes/quote.h>
#include <stripewise_codes/report.h>
#include <stripewise_photo/reader.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "help.h"
#include "io.h"
#include "json.h"
#include "options.h"
#include "report_json.h"

namespace stripewise::cli {
namespace {

using photo::PhotoReading;
using photo::PhotoRefusal;

// Exit statuses; RunPhotoCommand keeps the largest one over all files, so an unreadable photo
// outranks one with no resistor.
constexpr int kNoResistor = 1;
constexpr int kUnreadable = 2;
// The most bytes read from standard input for "-".
constexpr std::size_t kLargestInput = std::size_t{256} << 20;

// A file name as the answers show it: as given, or quoted and escaped when
// it holds anything a terminal would act on.
std::string Shown(std::string_view file) {
  // When Quote's result is exactly two characters longer than the name and holds it unchanged from
  // its second character on, nothing needed escaping and the bare name is shown.
  std::string quoted = codes::Quote(file);
  const bool as_given =
      quoted.size() == file.size() + 2 && quoted.compare(1, file.size(), file) == 0;
  return as_given ? std::string(file) : quoted;
}

// "yellow violet red gold: 4.7 kΩ ±5 % (...); series ...".
std::string LineOf(const std::vector<codes::Colour>& bands, const codes::Report& report) {
  std::string line;
  for (const codes::Colour colour : bands) {
    line += codes::NameOf(colour);
    line += ' ';
  }
  // The blank after the last colour becomes the colon, giving "yellow violet red gold: ".
  line.back() = ':';
  line += ' ';
  codes::AppendLine(line, report);
  return line;
}

// The answer for each reading of a photo, the likeliest first.
std::vector<codes::Report> Reports(const PhotoReading& reading) {
  // Candidates whose bands give no report are left out; the order of the readings, likeliest
  // first, is kept.
  std::vector<codes::Report> reports;
  for (const auto& candidate : reading.readings) {
    auto report = codes::ReportOfBands(candidate.bands);
    if (report.Ok()) reports.push_back(std::move(report).Value());
  }
  return reports;
}

std::string TextOf(std::string_view file, const PhotoReading& reading,
                   const std::vector<codes::Report>& reports) {
  // A sure reading gives one line; an unsure one is marked "(not sure)" and each further report
  // follows on its own "  or" line.
  std::string text = Shown(file) + ": " + LineOf(reading.readings[0].bands, reports[0]);
  if (reading.sure) return text + "\n";
  text += " (not sure)\n";
  for (std::size_t i = 1; i < reports.size(); ++i) {
    text += "  or " + LineOf(reading.readings[i].bands, reports[i]) + "\n";
  }
  return text;
}

std::string JsonOf(std::string_view file, const PhotoReading& reading,
                   const std::vector<codes::Report>& reports) {
  // One object per photo: the file, the first report's fields, "sure", and "alternatives", with
  // one object per further report. The line buffer is cleared before each reuse.
  Json json;
  json.Begin().Key("file").String(file);
  std::string line;
  codes::AppendLine(line, reports[0]);
  WriteReport(json, reports[0], line);
  json.Key("sure").Bool(reading.sure);
  json.Key("alternatives").BeginArray();
  for (std::size_t i = 1; i < reports.size(); ++i) {
    line.clear();
    codes::AppendLine(line, reports[i]);
    json.Begin();
    WriteReport(json, reports[i], line);
    json.End();
  }
  json.EndArray().End();
  return json.Text() + "\n";
}

// The bytes of standard input, up to kLargestInput.
std::vector<std::uint8_t> ReadAll(int in) {
  // The loop goes on while the bytes number at most 256 MiB (268435456), so the last block read
  // may pass that by up to 65536 bytes. A read cut short by a signal is retried; a read error ends
  // the loop as end of input does, and the bytes so far are returned.
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[65536];
  while (bytes.size() <= kLargestInput) {
    const ssize_t got = read(in, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.insert(bytes.end(), block, block + got);
  }
  return bytes;
}

// Holds references to the question and both outputs, so it must not outlive them.
class Reader {
 public:
  Reader(const Question& question, int in, Output& out, Output& err)
      : question_(question), in_(in), out_(out), err_(err) {}

  // Reads one photo and tells its answer; the exit status it earns.
  int Tell(std::string_view file) {
    // The band count stays empty when the user did not give one.
    const photo::PhotoOptions options{question_.band_count};
    const photo::ReadOutcome outcome = file == "-"
                                           ? photo::ReadPhotoBytes(ReadAll(in_), options)
                                           : photo::ReadPhotoFile(std::string(file), options);
    if (const auto* refusal = std::get_if<PhotoRefusal>(&outcome)) return Refuse(file, *refusal);
    const auto& reading = std::get<PhotoReading>(outcome);
    const std::vector<codes::Report> reports = Reports(reading);
    out_.Write(question_.format == Format::Json ? JsonOf(file, reading, reports)
                                                : TextOf(file, reading, reports));
    return 0;
  }

 private:
  // In JSON mode the refusal also goes to standard output as an object with "file" and "error", so
  // each photo still gets one answer there; the message always goes to standard error.
  int Refuse(std::string_view file, const PhotoRefusal& refusal) {
    const std::string message = Shown(file) + ": " + refusal.message;
    if (question_.format == Format::Json) {
      Json json;
      json.Begin().Key("file").String(file).Key("error").String(refusal.message).End();
      out_.Write(json.Text() + "\n");
    }
    err_.Write("stripewise: " + message + "\n");
    // Only NoResistor earns 1; any other kind of refusal earns 2.
    return refusal.kind == PhotoRefusal::Kind::NoResistor ? kNoResistor : kUnreadable;
  }

  const Question& question_;
  int in_;
  Output& out_;
  Output& err_;
};

// A bad option or a missing question always earns 2.
int Refused(const codes::Refusal& refusal, Format format, Output& out, Output& err) {
  if (format == Format::Json) out.Write(cli::JsonOf(refusal, refusal.message) + "\n");
  err.Write("stripewise: " + refusal.message + "\n");
  return kUnreadable;
}

// A failed write to standard output, seen only after the flush, overrides the status with 2.
int Finish(int status, Output& out, Output& err) {
  out.Flush();
  err.Flush();
  if (out.Status() == Output::State::Failed) {
    err.Write("stripewise: cannot write the answers: " + out.Error() + "\n");
    err.Flush();
    return kUnreadable;
  }
  return status;
}

}  // namespace

int RunPhotoCommand(std::span<char* const> args, int in, int out_fd, int err_fd) {
  Output out(out_fd), err(err_fd);
  // The program answers only when started as the photo subcommand, with "photo" as its first
  // argument.
  if (args.empty() || std::string_view(args[0]) != "photo") {
    err.Write("stripewise-photo: run it as 'stripewise photo FILE...'\n");
    return Finish(kUnreadable, out, err);
  }
  const codes::Result<Question> read = ReadQuestion(args);
  // The question could not be read, so the format asked for is found again in the raw arguments.
  if (!read.Ok()) return Finish(Refused(read.Refusal(), FormatAsked(args), out, err), out, err);
  const Question& question = read.Value();
  if (question.help) {
    out.Write(SubcommandHelp(*question.subcommand));
    return Finish(0, out, err);
  }
  if (question.words.empty()) {
    return Finish(
        Refused(codes::Unreadable("photo asks no question; see 'stripewise photo --help'"),
                question.format, out, err),
        out, err);
  }
  int status = 0;
  Reader reader(question, in, out, err);
  for (const std::string_view file : question.words) {
    // For example, the statuses 0, 1 and 2 over three files give 2, and 1 then 0 gives 1.
    status = std::max(status, reader.Tell(file));
    // Once standard output is no longer good, the remaining files are not read.
    if (out.Status() != Output::State::Good) break;
  }
  return Finish(status, out, err);
}

}  // namespace stripewise::cli
