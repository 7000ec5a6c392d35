// What the drawing-engine document's sources share: the engine's object kinds, and the small
// point arithmetic of the shape tools, their ghosts and the selection gestures.
#pragma once

#include "drawdocs/point_array.h"

namespace sketch_support {

// Object kinds in the low word of an engine object's type.
constexpr WORD kTextType = 9;
constexpr WORD kSymbolType = 10;

// The point at that index of a point table (unchecked: callers index within the table).
inline POINT At(const CPointArray& table, int index) { return table.GetData()[index]; }

// A step truncated toward zero to a multiple of the grid step (none for step 0).
inline LONG OnGrid(LONG value, LONG step) { return step != 0 ? (value / step) * step : value; }

// Adds 0.5 and truncates toward zero.
inline LONG RoundUp(double value) { return LONG(value + 0.5); }

} // namespace sketch_support
