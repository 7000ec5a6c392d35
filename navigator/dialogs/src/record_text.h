// The text of a fixed-size character field of a catalogue record: up to its first NUL or
// the field's end.
#pragma once

#include <afx.h>

#include <cstring>

namespace cnavi {

template <size_t N> CString RecordText(const char (&field)[N]) { return CString(field, int(strnlen(field, N))); }

} // namespace cnavi
