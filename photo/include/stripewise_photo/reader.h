// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#pragma once

// Reading the bands of a resistor from a photo of it (PNG or JPEG).

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "stripewise_photo/reading.h"

namespace stripewise::photo {

using ReadOutcome = std::variant<PhotoReading, PhotoRefusal>;

// The reading of the photo in a file, or why there is none. Points are in
// the pixels of the photo as read, scaled to at most 1600 on its longer side.
ReadOutcome ReadPhotoFile(const std::string& path, const PhotoOptions& options = {});

// The same for a photo's bytes, as pasted or dropped.
ReadOutcome ReadPhotoBytes(std::span<const std::uint8_t> bytes, const PhotoOptions& options = {});

}  // namespace stripewise::photo
