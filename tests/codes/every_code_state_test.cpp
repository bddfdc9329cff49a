// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The window for every code, without a window: what it shows after each
// thing the user does, stated line by line.
#include <gtest/gtest.h>
#include <stripewise_codes/every_code_state.h>
#include <stripewise_codes/written.h>

#include <functional>

namespace stripewise::codes {
namespace {

using enum Colour;

// What the window shows, one line for each thing that shows.
std::string Shown(const EveryCodeView& view) {
  // Each band's colour name follows "bands:" after a space, so the default four bands give "bands:
  // yellow violet red gold".
  std::string text = "bands:";
  for (const Colour colour : view.bands) text += " " + std::string(NameOf(colour));
  // Fields that hold no text add no line, so a row's expected text names only what shows; the
  // start row, with no typed value, has no "value:" line.
  const auto line = [&](const char* name, const std::string& said) {
    if (!said.empty()) text += "\n" + std::string(name) + ": " + said;
  };
  line("answer", view.answer);
  line("markings", view.markings);
  line("other end", view.other_end);
  line("value", view.value);
  line("value problem", view.value_problem);
  // Each nearest value gets its own "use" line, in the order of view.nearest; for 12.34 Ω on three
  // bands that is 12 Ω, then 13 Ω.
  for (const Decimal& value : view.nearest) line("use", WithUnit(value));
  // The series' nearest shows only once a value lacks an exact code, led by the series' name, as
  // "E96 12.4 Ω".
  if (view.series_nearest) {
    line("nearest in", std::string(NameOf(view.series)) + " " + WithUnit(*view.series_nearest));
  }
  line("marking", view.marking);
  line("marking problem", view.marking_problem);
  // Focus is a flag, not text, so it is added here rather than through the helper.
  if (view.focus_value) text += "\nfocus: value";
  return text;
}

// One case: what it checks, the actions done on a fresh state (returning the view after the last
// one), and the text that view must give.
struct Row {
  const char* what;
  std::function<const EveryCodeView&(EveryCodeState&)> actions;
  const char* shown;
};

// Every row starts from a default state, which shows yellow violet red gold, 4.7 kΩ ±5 %.
const Row kRows[] = {
    {"the start", [](EveryCodeState& s) -> const EveryCodeView& { return s.View(); },
     "bands: yellow violet red gold\n"
     "answer: 4.7 kΩ ±5 % (4.465 kΩ to 4.935 kΩ); series E3, E6, E12, E24, E192\n"
     "markings: SMD markings: 472, 4701"},
    {"a value that cannot be read keeps the last answer, said to be the last good one",
     [](EveryCodeState& s) -> const EveryCodeView& {
       // A readable value first, so that "4x7" has a last good answer to keep: yellow black gold
       // gold, 4 Ω.
       s.TypeValue("4");
       return s.TypeValue("4x7");
     },
     "bands: yellow black gold gold\n"
     "answer: Last good answer: yellow black gold gold: 4 Ω ±5 % (3.8 Ω to 4.2 Ω); SMD 4R0, 4R00\n"
     "value: 4x7\n"
     "value problem: cannot read '4x7' as a resistance"},
    {"a value the bands cannot hold offers the nearest and a series' nearest",
     [](EveryCodeState& s) -> const EveryCodeView& {
       // Three bands hold two digits, so 12.34 has no exact code and falls between 12 Ω and 13 Ω.
       s.ChooseCount(3);
       s.TypeValue("12.34");
       // Choosing E96 after typing adds that series' nearest, 12.4 Ω, and leaves the bands as they
       // were.
       return s.ChooseSeries(Series::E96);
     },
     "bands: yellow violet red\n"
     "answer: 12.34 Ω cannot be coded exactly on three bands; nearest: 12 Ω and 13 Ω\n"
     "value: 12.34\nuse: 12 Ω\nuse: 13 Ω\nnearest in: E96 12.4 Ω"},
    {"a nearest value used goes into the box, which keeps the focus",
     [](EveryCodeState& s) -> const EveryCodeView& {
       s.TypeValue("4.75k");
       // Index 1 takes the second value offered for 4.75k; it goes into the box with its unit,
       // "4.8 kΩ".
       return s.UseNearest(1);
     },
     "bands: yellow grey red gold\n"
     "answer: yellow grey red gold: 4.8 kΩ ±5 % (4.56 kΩ to 5.04 kΩ); SMD 482, 4801\n"
     "value: 4.8 kΩ\nfocus: value"},
    {"bands picked after a value clear its box",
     [](EveryCodeState& s) -> const EveryCodeView& {
       s.TypeValue("4.75k");
       s.UseNearest(1);
       // Band 0 set to orange after the value clears the box and the focus line; orange grey red
       // gives 3.8 kΩ.
       return s.PickBand(0, Orange);
     },
     "bands: orange grey red gold\n"
     "answer: 3.8 kΩ ±5 % (3.61 kΩ to 3.99 kΩ)\n"
     "markings: SMD markings: 382, 3801"},
    {"five bands that read from both ends, turned round",
     [](EveryCodeState& s) -> const EveryCodeView& {
       s.ChooseCount(5);
       // Band 4, the tolerance, is not picked here and stays brown, giving brown black black red
       // brown.
       for (const auto& [band, colour] : {std::pair{0, Brown}, {1, Black}, {2, Black}, {3, Red}}) {
         s.PickBand(band, colour);
       }
       // The turned bands read 120 Ω, and the other-end line gives the reading before turning, 10
       // kΩ.
       return s.TurnRound();
     },
     "bands: brown red black black brown\n"
     "answer: 120 Ω ±1 % (118.8 Ω to 121.2 Ω); series E12, E24, E192; from the other end: 10 kΩ "
     "±1 % (brown black black red brown)\n"
     "markings: SMD markings: 121, 1200\n"
     "other end: From the other end: 10 kΩ ±1 % (brown black black red brown); series E3, E6, "
     "E12, E24, E48, E96, E192 (this end: series E12, E24, E192)"},
    {"a typed value is coded anew on another count, the box kept",
     [](EveryCodeState& s) -> const EveryCodeView& {
       s.TypeValue("4k7");
       // The box keeps "4k7" as typed while the six bands code it anew as yellow violet black
       // brown brown brown.
       return s.ChooseCount(6);
     },
     "bands: yellow violet black brown brown brown\n"
     "answer: yellow violet black brown brown brown: 4.7 kΩ ±1 % (4.653 kΩ to 4.747 kΩ), 100 "
     "ppm/K; series E3, E6, E12, E24, E192; SMD 472, 4701\n"
     "other end: From the other end: 111 Ω ±0.1 %, 25 ppm/K (brown brown brown black violet "
     "yellow); series E192 (this end: series E3, E6, E12, E24, E192)\n"
     "value: 4k7"},
    {"a colour a band cannot take is no pick",
     [](EveryCodeState& s) -> const EveryCodeView& { return s.PickBand(0, Gold); },
     "bands: yellow violet red gold\n"
     "answer: 4.7 kΩ ±5 % (4.465 kΩ to 4.935 kΩ); series E3, E6, E12, E24, E192\n"
     "markings: SMD markings: 472, 4701"},
    {"zero ohms typed is the single black band",
     [](EveryCodeState& s) -> const EveryCodeView& { return s.TypeValue("0"); },
     "bands: black\nanswer: black: 0 Ω, a zero-ohm link; SMD 000, 0000\nvalue: 0"},
    {"a marking sets the bands; one that cannot be read keeps the last answer",
     [](EveryCodeState& s) -> const EveryCodeView& {
       // "01C" is read as 10 kΩ ±1 %, so the unreadable "01" that follows keeps that as the last
       // good answer.
       s.TypeMarking("01C");
       return s.TypeMarking("01");
     },
     "bands: brown black orange brown\n"
     "answer: Last good answer: 10 kΩ ±1 % (9.9 kΩ to 10.1 kΩ); series E3, E6, E12, E24, E48, "
     "E96, E192\n"
     "marking: 01\nmarking problem: cannot read '01' as a surface-mount marking"},
    {"a marking typed clears the value box",
     [](EveryCodeState& s) -> const EveryCodeView& {
       // An unreadable value first, so the row shows that a marking clears both the box and its
       // problem.
       s.TypeValue("4x7");
       return s.TypeMarking("1R0");
     },
     "bands: brown black gold gold\n"
     "answer: 1 Ω, tolerance not marked; series E3, E6, E12, E24, E48, E96, E192\n"
     "markings: SMD markings: 1R0, 1R00, 01Y\nmarking: 1R0"},
};

TEST(EveryCodeState, ShowsWhatEachActionAnswers) {
  for (const Row& row : kRows) {
    // A fresh state for each row keeps one row's actions out of the next; row.what names the row
    // that fails.
    EveryCodeState state;
    EXPECT_EQ(Shown(row.actions(state)), row.shown) << row.what;
  }
}

}  // namespace
}  // namespace stripewise::codes
