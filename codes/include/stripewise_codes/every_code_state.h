// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// The state of the window for every resistor code, without the window: the
// bands, the value and the marking typed, and what the window shows for them
// after each thing the user does. Each answer is worked out once, here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stripewise_codes/colours.h"
#include "stripewise_codes/report.h"
#include "stripewise_codes/series.h"

namespace stripewise::codes {

// What the window shows.
struct EveryCodeView {
  std::vector<Colour> bands;     // first band first; as many as the count chosen
  std::string answer;            // the answer line, a refusal, or the last good answer
  std::string markings;          // "SMD markings: ..." where the answer line names none
  std::string other_end;         // "From the other end: ..."; empty when the bands have none
  std::string value;             // the text of the value box
  std::string value_problem;     // why the value cannot be read; empty when it can
  std::vector<Decimal> nearest;  // the values nearest one the bands cannot code
  Series series = Series::E24;   // the series chosen for the nearest value
  std::optional<Decimal> series_nearest;  // its value nearest the one asked
  std::string marking;                    // the text of the marking box
  std::string marking_problem;            // why the marking cannot be read
  bool focus_value = false;               // the action gives the value box the focus
};

class EveryCodeState {
 public:
  // Yellow violet red gold, 4.7 kΩ ±5 %.
  EveryCodeState();

  const EveryCodeView& View() const { return view_; }

  // Sets band `index` to a colour, as a list or the drawing does; a colour
  // that band cannot take changes nothing.
  const EveryCodeView& PickBand(std::size_t index, Colour colour);
  // Chooses a band count: the value typed, or else the bands' value, is
  // coded on it where it can be.
  const EveryCodeView& ChooseCount(std::size_t count);
  // The value box holds `text`: the bands code it, or why not is shown.
  const EveryCodeView& TypeValue(std::string_view text);
  // The marking box holds `text`: the bands code its value where they can.
  const EveryCodeView& TypeMarking(std::string_view text);
  // Puts nearest value `which` into the value box, which takes the focus.
  const EveryCodeView& UseNearest(std::size_t which);
  // Chooses the series whose nearest value is offered.
  const EveryCodeView& ChooseSeries(Series series);
  // Puts that series' nearest value into the value box.
  const EveryCodeView& UseSeriesNearest();
  // Shows the bands read from their other end.
  const EveryCodeView& TurnRound();

 private:
  // Shows bands with the report that answers for them.
  void Show(std::vector<Colour> bands, const Report& report);
  // Shows what the bands as they stand say.
  void ShowBands(std::vector<Colour> bands);
  // Says that the box's text has a problem: the answer shown is the last good one.
  void ShowProblem(std::string& problem, std::string message);
  // Starts an action: no focus move unless it asks for one.
  EveryCodeView& Begin();
  void ClearValue();
  void ClearMarking();

  EveryCodeView view_;
  std::string good_answer_;       // the answer line of the bands shown
  std::optional<Decimal> asked_;  // the value that could not be coded, for its series
};

}  // namespace stripewise::codes
