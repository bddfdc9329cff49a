// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// stripewise photo FILE...: the bands of a resistor read from each photo,
// with the answer 'stripewise value' gives for them.

#include <span>

namespace stripewise::cli {

// Answers the arguments after the program name, "photo" first; "-" reads
// the photo from `in`. Returns the exit status: 0 every photo read, 1 one
// with no resistor found, 2 one that cannot be read or a bad option.
int RunPhotoCommand(std::span<char* const> args, int in, int out, int err);

}  // namespace stripewise::cli
