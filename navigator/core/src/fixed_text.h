// The text of a fixed-size character field of a catalogue record: up to its first NUL, or
// the whole field when it has none.
#pragma once

#include <afx.h>

#include <cstring>

namespace cnavi {

template <size_t N> CString FixedText(const char (&field)[N]) { return CString(field, int(strnlen(field, N))); }

} // namespace cnavi
