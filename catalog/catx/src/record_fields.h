// Texts between the caller's fixed record fields and our strings. A text is cut to its
// field with its terminator; the bytes after the terminator keep what the caller had.
#pragma once

#include <afx.h>

#include <cstring>

namespace catx {

// Copies `text` into a field of `size` bytes, cut to size - 1 characters and terminated.
inline void putField(char* field, size_t size, const char* text)
{
    if (field == nullptr || size == 0) return;
    const size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
    if (length != 0) memcpy(field, text, length);
    field[length] = '\0';
}

template <size_t N> inline void putField(char (&field)[N], const char* text) { putField(field, N, text); }

// The text of a caller's field of N bytes: it ends at its terminator or at the field's end.
template <size_t N> inline CString fieldText(const char (&field)[N])
{
    return CString(field, int(strnlen(field, N)));
}

} // namespace catx
