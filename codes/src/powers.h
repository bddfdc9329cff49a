// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Powers of ten as the codes use them: exact integer powers, the exponent of
// engineering form, and a value's figures.

#include <cstdint>
#include <optional>

#include "stripewise_codes/decimal.h"

namespace stripewise::codes::detail {

// 10^n for n >= 0, which the caller keeps within the integer type.
template <typename Integer = std::int64_t>
constexpr Integer PowerOfTen(int n) {
  Integer power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// The exponent of engineering form for a number whose leading digit is at
// 10^order: the multiple of three at or below it (3 for 4700, -3 for 0.47).
template <typename Integer>
constexpr Integer EngineeringExponent(Integer order) {
  return order >= 0 ? order / 3 * 3 : -((-order + 2) / 3 * 3);
}

// A value's figures when it has at most `figures` of them: 4700 with two
// figures is 47, 1 with three is 100; nothing for zero.
constexpr std::optional<int> FiguresOfValue(const Decimal& ohms, int figures) {
  const int digits = ohms.Digits();
  if (ohms.IsZero() || digits > figures) return std::nullopt;
  return static_cast<int>(ohms.Coefficient()) * PowerOfTen<int>(figures - digits);
}

}  // namespace stripewise::codes::detail
