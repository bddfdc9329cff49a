// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Words from the input as messages show them, whatever bytes they hold: on a
// terminal and in JSON alike, a refused word can neither move the cursor,
// turn the text round, forge a line, nor fill the screen.

#include <string>
#include <string_view>

namespace stripewise::codes {

// A word in single quotes, with control characters escaped (\x1b, and
// \u0085 above 0x7F), bidi controls and the byte-order mark escaped
// (\u202e, \ufeff), a backslash doubled and invalid UTF-8 as U+FFFD. A word
// that would show more than 64 characters is cut, with "…" and its length
// in characters: 'aaaa…' (102400 characters).
std::string Quote(std::string_view word);

}  // namespace stripewise::codes
