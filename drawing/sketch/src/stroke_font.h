// The stroke font: one glyph string per character code 0x20 to 0xFF, built from the
// stroke designs of resources/stroke_font.inc when first asked for.
//
// A glyph string is a label character followed by pairs of characters, each pair a
// relative move (dx, dy) on the character grid with every character standing for its code
// minus '0'; the pair "00" lifts or lowers the pen. The pen starts down at the origin.
#pragma once

#include <string>
#include <vector>

#include "sketch_internal.h"

namespace sketch {

constexpr int kGlyphCount = 224;        // codes 0x20 to 0xFF
constexpr int kGlyphAdvance = 6;        // x units from one character to the next
constexpr int kGlyphHeightUnits = 8;    // y units in the text height

// The glyph string of a character, or null for a code without a glyph (below 0x20).
const char* strokeGlyph(unsigned char code);

// One stroke of a glyph as absolute grid points.
using GlyphStroke = std::vector<POINT>;
// Walks a glyph string into its strokes (what the drawing routine does, without a DC).
std::vector<GlyphStroke> glyphStrokes(const char* glyph);

} // namespace sketch
