// The area of a piece of ground by shape, in square metres and hectares.
#pragma once

#include "core/outcome.h"
#include "core/texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// One row of the shape list: what the screen shows when the shape is chosen,
// its texts in English (the screen translates them).
// An empty caption hides that caption with its field.
struct ShapeRow {
    std::string_view item;
    std::array<std::string_view, 3> captions; // lbl1, lbl2, lbl3
    std::array<bool, 3> emptied;              // txt1, txt2, txt3
    std::string_view formula;                 // TxtFormula
    std::array<std::string_view, 2> drawings; // object names; empty = none
};

inline constexpr int kShapeCount = 6;

// Indexed by the shape list's position (the list is not sorted).
inline constexpr std::array<ShapeRow, kShapeCount> ShapeLayout = {{
    {ZELK_TR_NOOP("Core", "Circle"),
     {ZELK_TR_NOOP("Core", "Diameter in Meters"), "", ""},
     {false, false, false},
     ZELK_TR_NOOP("Core", "The area of a circle equals, (Pi x Diameter squared) divided by 4"),
     {"ImgCircle", ""}},
    {ZELK_TR_NOOP("Core", "Triangle"),
     {ZELK_TR_NOOP("Core", "Base in Meters"), ZELK_TR_NOOP("Core", "Height in Meters"), ""},
     {true, true, false},
     ZELK_TR_NOOP("Core", "The area of a Triangle equals, (Base times Height) divided by 2"),
     {"imgTriangle", "imgTriangle2"}},
    {ZELK_TR_NOOP("Core", "Square"),
     {ZELK_TR_NOOP("Core", "Side Length in Meters"), "", ""},
     {true, true, false},
     ZELK_TR_NOOP("Core", "The area of a Square equals, (Length times Width)"),
     {"imgSquare", ""}},
    {ZELK_TR_NOOP("Core", "Rectangle"),
     {ZELK_TR_NOOP("Core", "Length in Meters"), ZELK_TR_NOOP("Core", "Width in Meters"), ""},
     {true, true, false},
     ZELK_TR_NOOP("Core", "The area of a Rectangle equals, (Length times Width)"),
     {"imgRect", ""}},
    {ZELK_TR_NOOP("Core", "Parallelogram"),
     {ZELK_TR_NOOP("Core", "Base in Meters"), ZELK_TR_NOOP("Core", "Height in Meters"), ""},
     {true, true, false},
     ZELK_TR_NOOP("Core", "The area of a Parallelogram equals, (Base times Height)"),
     {"ImgParrel", ""}},
    {ZELK_TR_NOOP("Core", "Trapezoid"),
     {ZELK_TR_NOOP("Core", "B1 in Meters"), ZELK_TR_NOOP("Core", "B2 in Meters"),
      ZELK_TR_NOOP("Core", "Height in Meters")},
     {true, true, true},
     ZELK_TR_NOOP("Core", "The area of a Trapeziod equals, (1/2 (b1 + b2) x height)"),
     {"ImgTrapez", ""}},
}};

struct AreaTexts {
    std::string squareMeters; // txtArea
    std::string hectares;     // txtAcres
    bool operator==(const AreaTexts&) const = default;
};

// The shape's index (-1: none chosen) and the texts of txt1 to txt3; only the
// fields the shape uses are read. Nothing when no shape is chosen; an error
// naming the field when a field it reads cannot become a single precision
// number or is negative, or the area lies beyond that range.
std::optional<Outcome<AreaTexts>> AreaCalculation(int index, std::string_view txt1,
                                                  std::string_view txt2, std::string_view txt3,
                                                  char decimalSeparator);

} // namespace zelk
