// Fields of the packed catalogue records: little-endian numbers and fixed-size,
// zero-terminated texts at fixed offsets. A text field is read up to its first zero and
// never past its width, whatever the record holds.
#pragma once

#include <afx.h>

#include <cstring>

namespace network {

inline WORD champ16(const BYTE* record, int offset) { return WORD(record[offset] | record[offset + 1] << 8); }

inline DWORD champ32(const BYTE* record, int offset) {
    return DWORD(record[offset]) | DWORD(record[offset + 1]) << 8 | DWORD(record[offset + 2]) << 16 |
           DWORD(record[offset + 3]) << 24;
}

inline void poser16(BYTE* record, int offset, WORD value) {
    record[offset] = BYTE(value);
    record[offset + 1] = BYTE(value >> 8);
}

inline void poser32(BYTE* record, int offset, DWORD value) {
    for (int i = 0; i < 4; ++i) record[offset + i] = BYTE(value >> (8 * i));
}

inline CString champTexte(const BYTE* record, int offset, int width) {
    const BYTE* text = record + offset;
    int length = 0;
    while (length < width && text[length]) ++length;
    return CString(reinterpret_cast<const char*>(text), length);
}

// Writes at most width - 1 characters; the rest of the field is zeros.
inline void poserTexte(BYTE* record, int offset, int width, LPCTSTR value) {
    std::memset(record + offset, 0, width);
    if (!value) return;
    size_t length = std::min(std::strlen(value), size_t(width - 1));
    std::memcpy(record + offset, value, length);
}

// Reads `size` raw bytes into a new block, refusing sizes the archive's file cannot hold
// before anything is allocated.
BYTE* lireBloc(CArchive& ar, DWORD size);

}  // namespace network
