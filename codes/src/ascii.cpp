// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "ascii.h"

#include <algorithm>

namespace stripewise::codes::detail {

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), ToUpper);
  return upper;
}

// Sizes are compared first because std::equal with three iterators reads `b` only as far as `a`'s
// length; each byte is folded with ToLower, so "KOHM" equals "kohm" and UTF-8 bytes must match
// exactly.
bool EqualsFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToLower(x) == ToLower(y);
         });
}

// The word's length is checked before taking the tail, since substr needs the start to be within
// the text.
bool EndsWithFolded(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && EqualsFolded(text.substr(text.size() - word.size()), word);
}

}  // namespace stripewise::codes::detail
