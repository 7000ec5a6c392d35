// Graphic attribute codes: the 125-colour palette, the conversion of older codes, line
// widths, and the nearest palette colour of an RGB value.
#pragma once

#include "sketch_internal.h"

namespace sketch {

constexpr int kPaletteSize = 125;
constexpr BYTE kFirstColour = 10, kLastColour = 134;
constexpr BYTE kBlack = 10, kWhite = 134;
constexpr BYTE kHollow = 2, kNullPen = 5, kThinSolid = 6, kHeavySolid = 8;

// Fills the palette; called once when the library loads.
void buildPalette();
// RGB of a colour index 10..134; 0 outside.
COLORREF paletteColour(int colour);
BYTE IG_DrawNearestColor(COLORREF rgb);

// Converts the codes that are given in place: line type, fill type, line-like colour
// (lines, texts, selection) and fill colour.
void normaliseCodes(BYTE* lineType, BYTE* fillType, BYTE* lineColour, BYTE* fillColour);

// Width of a line type with the drawing's width table (header may be null), -1 for 16..48.
int IG_DrawWidthPen(const BYTE* header, BYTE lineType);
// Pen widths of width codes 2, 3 and 4 that every new drawing starts with.
extern const BYTE kDefaultWidths[3];

} // namespace sketch
