// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// The colour model the reader ships with, photo/model/colours.yml, built
// into the library as it is, with a zero byte after it.

// NOLINTNEXTLINE(hicpp-no-assembler)
__asm__(
    ".pushsection .rodata\n"
    ".global stripewise_colour_model\n"
    ".type stripewise_colour_model, @object\n"
    "stripewise_colour_model:\n"
    ".incbin \"" STRIPEWISE_COLOUR_MODEL
    "\"\n"
    ".byte 0\n"
    ".size stripewise_colour_model, . - stripewise_colour_model\n"
    ".popsection\n");
