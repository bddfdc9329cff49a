// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "weigh.h"

#include <stripewise_codes/band_layout.h>
#include <stripewise_codes/bands.h>
#include <stripewise_codes/series.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace stripewise::photo {
namespace {

using codes::BandRole;
using codes::Colour;

// How many colours of each band are tried.
constexpr std::size_t kColoursTried = 4;
// How much less a reading counts for leaving out a band that was found.
constexpr double kDropWeight = 0.3;

// How common a value is among parts of a band count: a value of E24 most,
// then one of E192 (E48 and E96 included), on five and six bands above all.
double SeriesWeight(const codes::Decimal& ohms, std::size_t count) {
  const auto series = codes::SeriesOf(ohms);
  const auto holds = [&series](codes::Series s) {
    return std::find(series.begin(), series.end(), s) != series.end();
  };
  if (holds(codes::Series::E24)) return 1.0;
  if (holds(codes::Series::E192)) return count >= 5 ? 0.3 : 0.05;
  return 0.01;
}

// How common a count of bands is: four, then five; three and six are rare.
double CountWeight(std::size_t count) {
  switch (count) {
    case 4:
      return 1.0;
    case 5:
      return 0.7;
    default:
      return 0.1;
  }
}

// How common a tolerance band's colour is on a count of bands: gold, then
// silver, on four; brown, then red, on five and six.
double ToleranceWeight(Colour colour, std::size_t count) {
  const bool four = count == 4;
  switch (colour) {
    case Colour::Gold:
      return four ? 1.0 : 0.2;
    case Colour::Silver:
      return four ? 0.3 : 0.05;
    case Colour::Brown:
      return four ? 0.3 : 1.0;
    case Colour::Red:
      return four ? 0.1 : 0.5;
    case Colour::Green:
      return four ? 0.05 : 0.2;
    default:
      return 0.05;
  }
}

// The log of how much the gaps favour reading from the left: the gap before
// the tolerance band is usually the widest.
double GapWeight(const std::vector<FoundBand>& found) {
  if (found.size() < 4) return 0;
  std::vector<float> gaps;
  for (std::size_t i = 1; i < found.size(); ++i) gaps.push_back(found[i].from - found[i - 1].to);
  float mean = 0;
  for (float gap : gaps) mean += gap / float(gaps.size());
  return std::clamp(double(gaps.back() - gaps.front()) / std::max(mean, 1e-3f), -2.0, 2.0);
}

// The likeliest colours a band of a role can have, by its scores.
std::vector<Colour> Likeliest(const ColourScores& scores, BandRole role, bool first) {
  std::vector<Colour> colours = codes::ColoursFor(role);
  if (first) std::erase(colours, Colour::Black);
  std::sort(colours.begin(), colours.end(), [&scores](Colour a, Colour b) {
    return scores[std::size_t(a)] > scores[std::size_t(b)];
  });
  if (colours.size() > kColoursTried) colours.resize(kColoursTried);
  return colours;
}

// A reading's weight (its log) and whether it reads from the right.
struct Weight {
  double log = 0;
  bool reversed = false;
  std::optional<std::size_t> dropped;  // the found band left out, if one is
  double largest = 0;                  // the log of the largest weight added: whose way it reads
};
using Weights = std::map<std::vector<Colour>, Weight>;

// Every reading of the bands in one order, each with its weight; a reading
// that both orders give adds up both weights.
void Enumerate(const std::vector<const FoundBand*>& order, double gap, Weight how,
               Weights& weights) {
  const std::size_t count = order.size();
  std::vector<std::vector<Colour>> choices;
  for (std::size_t i = 0; i < count; ++i) {
    choices.push_back(Likeliest(order[i]->scores, codes::BandRoleOf(i, count), i == 0));
  }
  std::vector<std::size_t> pick(count, 0);
  std::vector<Colour> bands(count);
  while (true) {
    double weight = gap;
    for (std::size_t i = 0; i < count; ++i) {
      bands[i] = choices[i][pick[i]];
      weight += std::log(std::max(order[i]->scores[std::size_t(bands[i])], 1e-4f));
    }
    const auto part = codes::ReadBands(bands);
    if (part.Ok()) {
      weight += std::log(SeriesWeight(part.Value().ohms, count));
      weight += std::log(CountWeight(count));
      if (count >= 4) {
        weight += std::log(
            ToleranceWeight(bands[std::size_t(codes::LayoutOf(count)->digits) + 1], count));
      }
      how.log = how.largest = weight;
      auto [at, fresh] = weights.try_emplace(bands, how);
      if (!fresh) {
        Weight& sum = at->second;
        const double high = std::max(sum.log, weight);
        sum.log = high + std::log(std::exp(sum.log - high) + std::exp(weight - high));
        if (weight > sum.largest) {  // the same bands read more likely another way round
          sum.reversed = how.reversed;
          sum.dropped = how.dropped;
          sum.largest = weight;
        }
      }
    }
    std::size_t i = 0;
    while (i < count && ++pick[i] == choices[i].size()) pick[i++] = 0;
    if (i == count) break;
  }
}

// Every reading of some bands, both ways round.
void WeighBands(const std::vector<FoundBand>& found, double weight,
                std::optional<std::size_t> dropped, Weights& weights) {
  if (found.size() > codes::kMostBands) return;
  std::vector<const FoundBand*> forward, backward;
  for (const FoundBand& band : found) forward.push_back(&band);
  backward.assign(forward.rbegin(), forward.rend());
  const double gap = GapWeight(found);
  Enumerate(forward, weight + gap, {0, false, dropped}, weights);
  Enumerate(backward, weight - gap, {0, true, dropped}, weights);
}

}  // namespace

Weighed WeighReadings(const std::vector<FoundBand>& found, std::optional<int> count,
                      std::size_t most) {
  if (found.size() < 3 || found.size() > codes::kMostBands + 1 ||
      (count && std::size_t(*count) != found.size())) {
    return {};
  }
  Weights weights;
  WeighBands(found, 0, std::nullopt, weights);
  // A faint band may be none: read the bands without it too, when the
  // count is not known, weighed by how likely it is that it is no band.
  for (std::size_t i = 0; !count && found.size() > 3 && i < found.size(); ++i) {
    std::vector<FoundBand> fewer = found;
    fewer.erase(fewer.begin() + std::ptrdiff_t(i));
    const double strength = std::clamp(double(found[i].strength), 0.05, 0.95);
    WeighBands(fewer, std::log((1 - strength) / strength) + std::log(kDropWeight), i, weights);
  }
  if (weights.empty()) return {};
  double top = -1e300;
  for (const auto& [bands, weight] : weights) top = std::max(top, weight.log);
  double total = 0;
  std::vector<std::pair<double, const Weights::value_type*>> all;
  for (const auto& entry : weights) {
    const double share = std::exp(entry.second.log - top);
    total += share;
    all.emplace_back(share, &entry);
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  Weighed weighed;
  weighed.reversed = all.front().second->second.reversed;
  weighed.dropped = all.front().second->second.dropped;
  for (const auto& [share, entry] : all) {
    if (weighed.readings.size() == most) break;
    weighed.readings.push_back({entry->first, float(share / total)});
  }
  return weighed;
}

}  // namespace stripewise::photo
