// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// Any bytes, as a photo pasted or dropped from anywhere, through decoding
// and reading: a refusal or a reading that holds together, never a crash.

#include <stripewise_photo/reader.h>

#include <cstdint>
#include <string>

#include "require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stripewise::photo;
  const ReadOutcome outcome = ReadPhotoBytes({data, size});
  const auto* reading = std::get_if<PhotoReading>(&outcome);
  if (reading == nullptr) return 0;
  const std::string input = std::to_string(size) + " bytes";
  using stripewise::fuzz::Require;
  Require(!reading->readings.empty() && reading->readings.size() <= 4, "a reading of 1 to 4",
          input);
  float previous = 1;
  for (const Candidate& candidate : reading->readings) {
    Require(candidate.probability >= 0 && candidate.probability <= previous,
            "readings likeliest first", input);
    Require(candidate.bands.size() >= 3 && candidate.bands.size() <= 6, "3 to 6 bands", input);
    previous = candidate.probability;
  }
  Require(reading->marks.size() == reading->readings.front().bands.size(),
          "a mark for every band read", input);
  return 0;
}
