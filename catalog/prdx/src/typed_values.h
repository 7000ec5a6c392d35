// Conversions of data values between their text form and the 16-bit words stored in a
// data group, by value-type code.
#pragma once

#include <afx.h>
#include <afxcoll.h>

namespace prdx {

// Value-type code of dates: their values travel as date text at the inquiry interface.
constexpr int dateCode = 25;

// The number of words a value of the code occupies; 0 for a code without a conversion.
int valueKindWords(int code);
// The words of the text; false when the text is not a value of the code (the array is
// then not meaningful).
bool parseValue(int code, const char* text, CWordArray& words);
// The text of the words; an unknown code gives the empty text. Missing words count as 0.
CString formatValue(int code, const CWordArray& words);

} // namespace prdx
