// Numbers typed in the filtered edits: decimal only, as the Windows C runtime read them
// (no "0x", "inf" or "nan").
#pragma once

namespace widgetry {
// The leading decimal integer of `text` (blanks, sign, digits), saturated at 2^32 either
// way (beyond every 32-bit value); 0 when there is none.
long long DecimalWide(const char* text);
// The same saturated to 32 bits.
long DecimalLong(const char* text);
// The leading decimal number of `text` (blanks, sign, digits, a point, digits, an
// exponent); 0 when there is none.
double DecimalDouble(const char* text);
} // namespace widgetry
