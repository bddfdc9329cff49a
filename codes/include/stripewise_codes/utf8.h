// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// UTF-8 one character at a time, for the words that messages quote and the
// JSON that carries them.

#include <cstddef>
#include <string>
#include <string_view>

namespace stripewise::codes {

// The character of UTF-8 text that starts at `at`, moving `at` past it; a
// byte that starts no valid sequence (overlong, surrogate, beyond U+10FFFF,
// cut short) is U+FFFD and moves `at` on by one.
char32_t NextCharacter(std::string_view text, std::size_t& at);

// Appends a character as UTF-8.
void AppendUtf8(std::string& out, char32_t character);

// Whether a character reorders the text around it: the bidi marks,
// embeddings, overrides and isolates.
bool IsBidiControl(char32_t character);

}  // namespace stripewise::codes
