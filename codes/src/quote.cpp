// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "stripewise_codes/quote.h"

#include <cstdio>

#include "stripewise_codes/utf8.h"

namespace stripewise::codes {
namespace {

constexpr std::size_t kMostShown = 64;  // characters of a word shown whole
constexpr std::size_t kShownWhenCut = 40;

// How a character of a word is shown.
std::string Shown(char32_t c) {
  char escaped[12];
  if (c < 0x20 || c == 0x7F) {
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
    return escaped;
  }
  // C1 controls, bidi controls and the invisible byte-order mark.
  if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c) || c == 0xFEFF) {
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
    return escaped;
  }
  if (c == '\\') return "\\\\";
  std::string text;
  AppendUtf8(text, c);
  return text;
}

}  // namespace

std::string Quote(std::string_view word) {
  std::string whole, cut;
  std::size_t characters = 0, shown = 0;
  for (std::size_t at = 0; at < word.size(); ++characters) {
    const std::string one = Shown(NextCharacter(word, at));
    const std::size_t width = one.size() > 1 && one[0] == '\\' ? one.size() : 1;
    if (shown + width <= kMostShown) whole += one;
    if (shown + width <= kShownWhenCut) cut += one;
    shown += width;
  }
  if (shown <= kMostShown) return "'" + whole + "'";
  return "'" + cut + "\u2026' (" + std::to_string(characters) + " characters)";
}

}  // namespace stripewise::codes
