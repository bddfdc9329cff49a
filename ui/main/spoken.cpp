// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "spoken.h"

#include <stripewise/conversions.h>

#include <QStringList>

#include "stripewise_ui/look.h"

namespace stripewise::ui {
namespace {

// "4700 ohms", "1 kilo-ohm": a figure and its unit, plural but for exactly 1.
QString Quantity(std::string_view figure, const QString& unit) {
  // Only the exact text "1" drops the plural s, so "0.5" gives "0.5 ohms" and "1.0" gives "1.0
  // ohms".
  return SpokenNumber(figure) + ' ' + unit + (figure == "1" ? "" : "s");
}

// The unit of the second result row, as Label8 names it.
QString ScaledUnit(const Form1Record& record) {
  // Any caption other than kMegaOhm, blank included, is taken as kilo-ohm.
  return record.Caption(LabelId::Label8) == kMegaOhm ? "mega-ohm" : "kilo-ohm";
}

}  // namespace

// For example, "-4.7E-03" gives digits "47", exponent -3 and point -2, so "0." + "00" + "47",
// which is "-0.0047"; "1.2E+05" gives point 6, so four zeros are appended to make "120000".
QString SpokenNumber(std::string_view text) {
  const std::size_t e = text.find('E');
  // Text without an E, the empty text included, is returned as it stands, so front() below never
  // sees an empty view.
  if (e == std::string_view::npos) return Text(text);
  const bool negative = text.front() == '-';
  QString digits = Text(text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))).remove('.');
  const int exponent = Text(text.substr(e + 1)).toInt();
  // The count assumes the mantissa has a single digit before its point, since the point is dropped
  // from the digits above.
  const int point = 1 + exponent;  // digits before the decimal point
  if (point <= 0) {
    digits = "0." + QString(-point, '0') + digits;
  } else if (point < digits.size()) {
    digits.insert(point, '.');
  } else {
    digits += QString(point - digits.size(), '0');
  }
  return (negative ? "-" : "") + digits;
}

// Only Label27, Label28 and Label31 give a phrase; every other label, or a blank caption, gives an
// empty string.
QString SpokenFigure(const Form1Record& record, LabelId label) {
  const std::string& figure = record.Caption(label);
  if (figure.empty()) return {};
  switch (label) {
    case LabelId::Label27:
      // Label27 is always in ohms, while Label28 and Label31 take the unit that Label8 names.
      return "Tolerance: " + Quantity(figure, "ohm");
    case LabelId::Label28:
      return "Resistance: " + Quantity(figure, ScaledUnit(record));
    case LabelId::Label31:
      return "Tolerance: " + Quantity(figure, ScaledUnit(record));
    default:
      return {};
  }
}

QString SpokenResults(const Form1Record& record, bool with_bands) {
  const QString unit = ScaledUnit(record);
  // The order is the plain ohms of Text1, its tolerance, then the scaled value and its tolerance,
  // none checked for blanks.
  QString said = Quantity(record.Text1(), "ohm") + ", plus or minus " +
                 Quantity(record.Caption(LabelId::Label27), "ohm") + "; " +
                 Quantity(record.Caption(LabelId::Label28), unit) + ", plus or minus " +
                 Quantity(record.Caption(LabelId::Label31), unit);
  if (!with_bands) return said;
  QStringList bands;
  // Bands follow AllIds order. A list whose index is negative has nothing selected and is left
  // out, so fewer than four colours can be said.
  for (const ListId list : AllIds<ListId>()) {
    const std::int16_t position = record.ListIndex(list);
    if (position >= 0) bands << Text(ListEntries(list)[static_cast<std::size_t>(position)]);
  }
  return bands.join(", ") + ": " + said;
}

}  // namespace stripewise::ui
