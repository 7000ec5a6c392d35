// Keys of the standard tables: how a cell value becomes a fixed-width key of its
// attribute's type, how keys compare, and how a value's type is refined over a table.
#pragma once

#include <cstdint>

#include "navdata/std_table.h"

namespace stdkey {

// Signed 32-bit value: leading spaces, an optional sign, digits up to the first other
// character ("12abc" is 12); wraps like the 32-bit arithmetic it stands for.
int32_t parseInt(const char* text);
// The double of the text (C conventions), 0 when it holds none.
double parseReal(const char* text);
// Writes the key of text into out (width bytes): LE integer, LE double, or the text cut
// to width - 1 bytes, upper-cased and padded with NUL.
void encode(BYTE type, BYTE width, const char* text, BYTE* out);
void encodeInt(int32_t value, BYTE* out);
void encodeReal(double value, BYTE* out);
int32_t decodeInt(const BYTE* key);
double decodeReal(const BYTE* key);
// -1, 0 or 1: integer by sign, real equal within 2^-52, text byte-wise up to a NUL.
int compareExact(BYTE type, BYTE width, const BYTE* a, const BYTE* b);
// A stored key against a search key: as compareExact for numbers; for text the search key
// is a NUL-terminated pattern ("*" matches the rest, "?" one byte).
int compareSearch(BYTE type, BYTE width, const BYTE* stored, const char* pattern);
// The key written back as text: decimal integer, real in %.32g, text as stored.
CString toText(BYTE type, BYTE width, const BYTE* key);
// The type after one more value: 1 integer, 2 real, 4 text, never back.
BYTE refineType(BYTE type, const char* value);
// The key width of a type (integer 4, real 8, text its longest value plus one, 2..255).
BYTE widthOf(BYTE type, BYTE textWidth);

} // namespace stdkey
