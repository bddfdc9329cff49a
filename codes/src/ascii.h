// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// ASCII text as the readers of the codes take it: digits, and letters in
// either case. Other bytes, UTF-8 among them, are left as they are.

#include <string>
#include <string_view>

namespace stripewise::codes::detail {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The text with its ASCII letters in upper case.
std::string Upper(std::string_view text);

// Whether two texts are the same, ASCII letters in any case.
bool EqualsFolded(std::string_view a, std::string_view b);
// Whether a text ends with a word, ASCII letters in any case.
bool EndsWithFolded(std::string_view text, std::string_view word);

}  // namespace stripewise::codes::detail
