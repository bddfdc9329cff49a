// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "help.h"

#include <stripewise/version.h>

namespace stripewise::cli {

// The usage lines come from the subcommand table, one per row, so a new row gets its line here.
// The description that follows is fixed text, and it must be edited by hand when a subcommand or
// option changes.
std::string ProgramHelp() {
  std::string help = "Usage: stripewise [--every-code] [Qt options]\n";
  for (const SubcommandRow& row : Subcommands()) {
    help += "       stripewise " + std::string(row.name) + " " + std::string(row.synopsis) + "\n";
  }
  return help +
         "Converts between the colour code of a four-band resistor and its resistance in a\n"
         "window. The subcommands answer on the terminal, for resistors of every kind:\n"
         "\n"
         "  value    the resistance of 1, 3, 4, 5 or 6 colour bands, first band first, by\n"
         "           English name or IEC letters (orange orange black brown violet, OG OG BK BN "
         "VT)\n"
         "  bands    the colours that code a value (4700, 4.7k, 4K7, 470m), four bands unless\n"
         "           --bands, with its surface-mount markings; --series moves it onto a series\n"
         "  smd      the resistance of a surface-mount marking (472, 4702, 01C)\n"
         "  photo    the bands read from a photo of the resistor (PNG or JPEG), with the\n"
         "           answer of value for them, and the next readings when not sure\n"
         "  -        in place of the colours, value or marking: one question per line of input\n"
         "  --json   one JSON object for each answer\n"
         "\n"
         "  -h, --help        show this help and exit; after a subcommand, its own help\n"
         "      --version     show the version and exit\n"
         "      --every-code  open the window for every resistor code beside the main one\n"
         "      --verbose     when the window cannot open, show everything Qt said\n"
         "\n"
         "Qt's standard options (-platform, -display, -style, -reverse ...) are accepted.\n";
}

// The first usage line is built from the row's name and synopsis. The row's about text follows it,
// and that text opens with its own indented "stripewise NAME -" line for the batch form.
std::string SubcommandHelp(const SubcommandRow& row) {
  return "Usage: stripewise " + std::string(row.name) + " " + std::string(row.synopsis) + "\n" +
         std::string(row.about);
}

// STRIPEWISE_VERSION must be a string literal, because it is joined to "stripewise " by literal
// concatenation at compile time.
std::string VersionLine() { return "stripewise " STRIPEWISE_VERSION; }

}  // namespace stripewise::cli
