// The post-it index of a folder ("postit.bin"): which note file ("pst<n>.txt") holds the
// note of each reference. The file is an archive of one map from text to text: a 16-bit
// count (0xFFFF then a 32-bit count from 65,535 on), then key and value of each entry as
// archive strings (one length byte below 255; 0xFF and a 16-bit length below 65,534; else
// 0xFF, 0xFFFF and a 32-bit length; then the characters), little-endian.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstddef>
#include <string>

namespace cnavi {

class CPostItIndex {
public:
    // Reads the index; a missing, short or damaged file gives an empty index (a note the
    // index lost is then found again by its file name, see NewNoteName). True when read.
    bool Load(LPCSTR path);
    // Reads the archive's bytes; false and empty when they are not a whole index.
    bool Parse(const BYTE* data, size_t size);
    // The archive's bytes, entries in the map's order.
    std::string Serialize() const;
    // Writes the index aside and renames it over `path`.
    bool Save(LPCSTR path) const;

    // The note file name of the reference; false when the index has none.
    bool Find(LPCSTR reference, CString& noteName) const;
    void Add(LPCSTR reference, LPCSTR noteName) { m_map.SetAt(reference, noteName); }
    INT_PTR GetCount() const { return m_map.GetCount(); }

    // "pst<n>.txt" for the first n from the index's count on whose file does not exist in
    // `folder` (which ends with its separator), so that no existing note is taken over.
    CString NewNoteName(const CString& folder) const;

private:
    CMapStringToString m_map;
};

} // namespace cnavi
