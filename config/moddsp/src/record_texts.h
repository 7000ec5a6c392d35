// The model records' texts and codes as the library's sources read them: a text left out
// reads as empty, and codes are tested by numbered range.
#pragma once

#include <windows.h>

#include <cctype>

namespace moddsp {

// A record's text; a null pointer reads as an empty text.
inline LPCSTR textOrEmpty(LPCSTR t) { return t ? t : ""; }

// Whether a text starts with a decimal digit; false for a null pointer.
inline bool beginsWithDigit(LPCSTR t) { return t && std::isdigit(static_cast<unsigned char>(*t)); }

// Whether `code` lies between `low` and `high`, both included.
inline bool codeWithin(WORD code, WORD low, WORD high) { return code >= low && code <= high; }

} // namespace moddsp
