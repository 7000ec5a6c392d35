// The texts of the fixed-size character fields of records (catalogue records, the
// navigator's exchanged records): read up to their first NUL or the field's end, handed
// out to a caller with a terminator, and written cut to the field less its terminator.
#pragma once

#include <afx.h>

#include <cstring>

namespace cnavi {

// The text of a field that need not end in a terminator.
inline CString FixedText(const char* field, size_t size) { return CString(field, int(strnlen(field, size))); }
template <size_t N> CString FixedText(const char (&field)[N]) { return FixedText(field, N); }

// Copies the field's text and a terminator into a caller's buffer (null: nothing), which
// holds at least the field's size plus one.
inline void CopyFieldOut(char* to, const char* field, size_t size)
{
    if (to == nullptr) return;
    const size_t length = strnlen(field, size);
    std::memcpy(to, field, length);
    to[length] = '\0';
}
template <size_t N> void CopyFieldOut(char* to, const char (&field)[N]) { CopyFieldOut(to, field, N); }

// Writes `text` into a field of `size` bytes: at most size - 1 characters, the rest zeroed.
inline void PutField(char* field, size_t size, const char* text)
{
    const size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
    if (length > 0) std::memcpy(field, text, length);
    std::memset(field + length, 0, size - length);
}
template <size_t N> void PutField(char (&field)[N], const char* text) { PutField(field, N, text); }

} // namespace cnavi
