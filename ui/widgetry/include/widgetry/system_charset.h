// The character set of the components' fonts, named by the outside glyph library.
#pragma once

#include <windows.h>

namespace widgetry {
// The low byte of GLY_GetSysCharset of "Glyphs32.DLL" (loaded for the call and freed), or
// the default character set (1) when the library or the function is missing.
BYTE SystemCharset();
} // namespace widgetry
