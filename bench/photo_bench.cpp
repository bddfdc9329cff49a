// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The photo reader's speed on one core: a 1280 × 720 photo of a resistor,
// from its pixels and from its PNG bytes.

#include <benchmark/benchmark.h>
#include <stripewise_photo/reader.h>

#include "read.h"
#include "rendered_resistor.h"

namespace {

using stripewise::codes::Colour;
using namespace stripewise::photo;

const testing::Scene kPart{
    {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}, 30, false, {1280, 720}};

void ReadPixelsOf1280x720(benchmark::State& state) {
  const cv::Mat photo = testing::Render(kPart);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPixels(photo, {}));
}
BENCHMARK(ReadPixelsOf1280x720)->Unit(benchmark::kMillisecond);

void ReadPngOf1280x720(benchmark::State& state) {
  const std::vector<std::uint8_t> png = testing::Png(testing::Render(kPart));
  for (auto _ : state) benchmark::DoNotOptimize(ReadPhotoBytes(png));
}
BENCHMARK(ReadPngOf1280x720)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
