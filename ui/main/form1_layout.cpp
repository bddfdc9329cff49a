// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include <array>

#include "stripewise_ui/layout.h"
#include "stripewise_ui/look.h"

namespace stripewise::ui {
namespace {

using Kind = GraphicRow::Kind;

// Designated initializers name only the fields a label needs; every other field of GraphicRow
// keeps its default.
constexpr GraphicRow Label(std::string_view name, TwipBox box, std::string_view caption,
                           double points) {
  return {.name = name, .kind = Kind::Label, .box = box, .caption = caption, .points = points};
}

// Width defaults to 1; Line1 and Line10 pass 2, and Line4 and Line5 pass 3.
constexpr GraphicRow Line(std::string_view name, QPoint from, QPoint to, int width = 1) {
  return {.name = name, .kind = Kind::Line, .from = from, .to = to, .width = width};
}

// `fill` becomes the row's back colour and `outline` its fore colour. A nullopt fill, as Shape7
// and Shape8 pass, leaves the shape with no back colour.
constexpr GraphicRow Shape(std::string_view name, ShapeKind shape, TwipBox box,
                           std::optional<ColorValue> fill, ColorValue outline = 0x000000) {
  return {
      .name = name, .kind = Kind::Shape, .box = box, .back = fill, .fore = outline, .shape = shape};
}

// A swatch of the colour legend, level with the list row of its position;
// screen readers say its figure and colour.
constexpr GraphicRow Swatch(std::string_view name, std::string_view caption, int position,
                            std::string_view spoken) {
  // Each swatch is 255 twips high and sits kListRowTwips lower per position, starting from 1080,
  // the top every list in kLists shares. This keeps swatch n level with row n of the lists;
  // position 3 sits at 1080 + 3 * kListRowTwips.
  GraphicRow row = Label(name, {135, 1080 + kListRowTwips * position, 375, 255}, caption, 9);
  row.accessible = spoken;
  row.align = Align::Centre;
  // The position indexes kBandColors directly, so it must lie within that table. The gold and
  // silver swatches pass kGoldPosition and kSilverPosition for this reason.
  row.back = kBandColors[static_cast<std::size_t>(position)];
  if (position == 0 || position == 7) row.fore = 0x00FFFFFF;  // white on black and violet
  return row;
}

// A fore colour replaces the row's own only when one is given; with none, the row keeps the colour
// it already had.
constexpr GraphicRow With(GraphicRow row, Align align, std::optional<ColorValue> fore = {}) {
  row.align = align;
  if (fore) row.fore = fore;
  return row;
}

constexpr GraphicRow Named(GraphicRow row, std::string_view accessible) {
  row.accessible = accessible;
  return row;
}

// A result label: the conversions write the caption of `label` into it.
constexpr GraphicRow Result(GraphicRow row, LabelId label) {
  // Form1::BuildGraphics keeps the widget of any row with a result under that id, so
  // CaptionWritten can find it.
  row.result = label;
  return row;
}

// A band of the drawing: the conversions and list clicks paint `band`.
constexpr GraphicRow Band(GraphicRow row, ShapeId band) {
  // Form1::BuildGraphics keeps the widget of any row with a band under that id, so FillWritten can
  // repaint it.
  row.band = band;
  return row;
}

// A caption whose words the controls beside it say already: screen readers
// pass over it.
constexpr GraphicRow Decorative(GraphicRow row) {
  // The flag only marks the row; MakeGraphic, which builds the widget, is what acts on it.
  row.decorative = true;
  return row;
}

// A caption that is a link, and is heard as one.
constexpr GraphicRow Link(GraphicRow row) {
  row.link = true;
  return row;
}

// Both flags are always written, so Styled(row, false, true), as Label33 uses, turns bold off
// while turning underline on.
constexpr GraphicRow Styled(GraphicRow row, bool bold, bool underline) {
  row.bold = bold;
  row.underline = underline;
  return row;
}

// The labels, shapes and lines, in stacking order; what each one is, the
// README's "Names" table says.
constexpr std::array kGraphics = {
    Shape("Shape1", ShapeKind::Oval, {5775, 2295, 375, 735}, kButtonFaceColor),
    Label("Label2", {615, 720, 855, 255}, "First Digit", 8.25),
    Label("Label3", {1695, 720, 1095, 255}, "Second Digit", 8.25),
    Label("Label4", {2895, 720, 855, 255}, "Multiplier", 8.25),
    Label("Label5", {4095, 720, 855, 255}, "Tolerence", 8.25),
    Styled(Label("Label6", {1185, 255, 5655, 255}, "Color-Code Method to find Out the Resistance",
                 11.25),
           true, false),
    Decorative(With(Label("Label7", {2415, 5415, 1095, 255}, "Ohm + / -", 9.75), Align::Centre)),
    Result(Decorative(With(Label("Label8", {1935, 5895, 1215, 255}, "", 9.75), Align::Centre)),
           LabelId::Label8),
    Swatch("Label9", "0", 0, "0, Black"),
    Swatch("Label10", "1", 1, "1, Brown"),
    Swatch("Label11", "2", 2, "2, Red"),
    Swatch("Label12", "3", 3, "3, Orange"),
    Swatch("Label13", "4", 4, "4, Yellow"),
    Swatch("Label14", "5", 5, "5, Green"),
    Swatch("Label15", "6", 6, "6, Blue"),
    Swatch("Label16", "7", 7, "7, Violet"),
    Swatch("Label17", "8", 8, "8, Grey"),
    Swatch("Label18", "9", 9, "9, White"),
    Line("Line1", {172, 615}, {7837, 615}, 2),
    Band(Shape("Shape2", ShapeKind::Rectangle, {6015, 2295, 255, 735}, kButtonFaceColor),
         ShapeId::Shape2),
    Band(Shape("Shape3", ShapeKind::Rectangle, {6255, 2295, 255, 735}, kMenuColor),
         ShapeId::Shape3),
    Band(Shape("Shape4", ShapeKind::Rectangle, {6480, 2295, 255, 735}, kMenuColor),
         ShapeId::Shape4),
    Shape("Shape6", ShapeKind::Oval, {7215, 2295, 375, 735}, kButtonFaceColor),
    Band(Shape("Shape5", ShapeKind::Rectangle, {7215, 2280, 135, 735}, kButtonFaceColor),
         ShapeId::Shape5),
    Line("Line2", {6015, 2295}, {7440, 2295}),
    Line("Line3", {6015, 3015}, {7440, 3015}),
    Line("Line4", {5415, 2655}, {5895, 2655}, 3),
    Line("Line5", {7455, 2655}, {7935, 2655}, 3),
    Decorative(Label("Label20", {5415, 3615, 855, 255}, "First Digit", 8.25)),
    Line("Line6", {6135, 3015}, {5775, 3615}),
    Decorative(Label("Label21", {5775, 1680, 1095, 255}, "Second Digit", 8.25)),
    Line("Line7", {6375, 2295}, {6015, 1935}),
    Decorative(Label("Label22", {6495, 3615, 855, 255}, "Multiplier", 8.25)),
    Line("Line8", {6615, 3015}, {6735, 3615}),
    Decorative(Label("Label23", {7095, 1575, 975, 255}, "Tolerence", 8.25)),
    Line("Line9", {7335, 2295}, {7575, 1815}),
    Swatch("Label24", "-1", kGoldPosition, "-1, Gold"),
    Swatch("Label25", "-2", kSilverPosition, "-2, Silver"),
    Result(Decorative(Label("Label26", {5760, 5415, 1815, 255}, "", 9.75)), LabelId::Label26),
    Result(Named(With(Label("Label27", {3795, 5415, 1785, 255}, "", 11.25), Align::Centre,
                      kResultColor),
                 "Tolerance in ohms"),
           LabelId::Label27),
    Result(
        Named(With(Label("Label28", {720, 5895, 1095, 255}, "", 11.25), Align::Right, kResultColor),
              "Resistance in kilo-ohms or mega-ohms"),
        LabelId::Label28),
    Decorative(With(Label("Label29", {240, 5895, 255, 255}, "=", 14.25), Align::Right)),
    Decorative(Label("Label30", {3240, 5895, 615, 255}, "+ / -", 11.25)),
    Result(Named(With(Label("Label31", {3960, 5895, 1455, 255}, "", 11.25), Align::Centre,
                      kResultColor),
                 "Tolerance in kilo-ohms or mega-ohms"),
           LabelId::Label31),
    Result(Decorative(Label("Label32", {5640, 5895, 2175, 255}, "", 9.75)), LabelId::Label32),
    Shape("Shape7", ShapeKind::RoundedRectangle, {1335, 4455, 5160, 615}, std::nullopt, 0x0080FFFF),
    Shape("Shape8", ShapeKind::RoundedRectangle, {120, 5175, 7815, 1215}, std::nullopt, 0x0000FFFF),
    Link(Styled(
        With(Label("Label33", {6240, 975, 1215, 375}, "Resistor", 14.25), Align::Left, 0x00FF8080),
        false, true)),
    Line("Line10", {120, 4215}, {7680, 4215}, 2),
};

// Each list's top is 1080 twips, the same top Swatch counts its rows from, so the colour legend
// stays level with the list rows.
constexpr std::array kLists = {
    ListRow{"List1", ListId::List1, {630, 1080, 975, 2460}, 0, "First digit band"},
    ListRow{"List2", ListId::List2, {1710, 1080, 975, 2460}, 1, "Second digit band"},
    ListRow{"List3", ListId::List3, {2790, 1080, 975, 2940}, 2, "Multiplier band"},
    ListRow{"List4", ListId::List4, {3870, 1080, 1440, 1980}, 3, "Tolerance band"},
};

// The three buttons share a top of 4575 and a height of 375, so they form one row. Their left
// edges at 1485, 3510 and 5535 leave 90 twips between neighbours, since 1485 + 1935 = 3420.
constexpr std::array kButtons = {
    ButtonRow{"Command1",
              ButtonId::Command1,
              "Color Code Value",
              {1485, 4575, 1935, 375},
              4,
              "To find the numerical value of selected color codes."},
    ButtonRow{"Command2",
              ButtonId::Command2,
              "Color Code Name",
              {3510, 4575, 1935, 375},
              6,
              "To get the color code names from the numerical value."},
    ButtonRow{"Command3", ButtonId::Command3, "About", {5535, 4575, 855, 375}, 38, ""},
};

}  // namespace

// Every box in this file is given in twips, and PixelBox is where each one becomes a pixel
// rectangle for the widgets.
QRect TwipBox::Pixels() const { return PixelBox(left, top, width, height); }

// The box of `row` inside the list's frame is inset by kListFramePixels on each side and stepped
// down by one row height per row. Row 0 starts just inside the frame, and row 2 starts two row
// heights below it.
QRect ListRow::RowBox(int row) const {
  const QRect list = box.Pixels();
  // The row height is truncated to whole pixels once, so each row top is an exact multiple of the
  // same height.
  const int height = static_cast<int>(Pixels(kListRowTwips));
  return QRect(list.left() + kListFramePixels, list.top() + kListFramePixels + row * height,
               list.width() - 2 * kListFramePixels, height);
}

// The spans view constexpr arrays with static storage, so they stay valid for the whole run of the
// program.
std::span<const GraphicRow> Form1Graphics() { return kGraphics; }
std::span<const ListRow> Form1Lists() { return kLists; }
std::span<const ButtonRow> Form1Buttons() { return kButtons; }

}  // namespace stripewise::ui
