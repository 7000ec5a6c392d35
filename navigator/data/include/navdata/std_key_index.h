// One attribute's key block in a standard table's index file: sorted lists of the
// attribute's cell values with the rows they come from, searched by key and operator
// without reading the data file.
//
// Key block, at its offset in the index file, little-endian (w = key width):
//   field   size                          meaning
//   c0      4                             rows whose cell is the any-value mark
//   c1      4                             single values (single cells and list members)
//   c2      4                             range cells
//   list 0  c0 x 4                        row numbers, ascending
//   list 1  c1 x (4 row, w key)           sorted by key
//   list 2  c2 x (4 row, w low, w high, 1 flags)   sorted by low key
//   list 3  c2 x (4 row, w high, w low, 1 flags)   the same ranges sorted by high key
// Entries with equal keys may lie in any order; every search tests all of them.
#pragma once

#include <cstdint>
#include <vector>

#include "afx.h"

// Operator codes of criteria. STD_OP_DIFFERENT is never searched: queries search it as
// equal and take the complement.
constexpr BYTE STD_OP_EQUAL = 0x01;
constexpr BYTE STD_OP_LESS = 0x10;
constexpr BYTE STD_OP_LESS_EQUAL = 0x11;
constexpr BYTE STD_OP_GREATER = 0x20;
constexpr BYTE STD_OP_GREATER_EQUAL = 0x21;
constexpr BYTE STD_OP_DIFFERENT = 0x30;

class StdKeyList;

class CKeyIndexStd : public CObject {
    DECLARE_DYNAMIC(CKeyIndexStd)
public:
    // An object without width (bad type, or text of width 0) is never used.
    CKeyIndexStd(CFile* indexFile, DWORD blockOffset, BYTE type, BYTE width);
    ~CKeyIndexStd() override;

    void StartBuild();
    BOOL AddAnyRow(DWORD row);
    BOOL AddValue(DWORD row, LPCTSTR value);
    BOOL AddRange(DWORD row, LPCTSTR low, LPCTSTR high, BYTE flags);
    // Appends the block at the end of the index file; FALSE (nothing counted, the build
    // ended) when a list cannot be written, read back or sorted.
    BOOL FinishBuild();
    void AbandonBuild();
    // key: a 32-bit integer, a double, or an upper-cased text pattern: the attribute's type
    // decides which it is read as (criteria hand out the kind of their column's type).
    BOOL FindNext(const void* key, BYTE op, BOOL first);
    // The row of the entry FindNext stopped on.
    DWORD GetFoundRow() const;
    BOOL GetValue(CString& value, BOOL first);

    DWORD GetBlockOffset() const { return m_dwBlockOffset; }
    BOOL IsBuilding() const { return m_bBuilding; }
    // The size in bytes of a block of these counts at this width (bounds checks).
    static uint64_t BlockSize(BYTE width, uint64_t c0, uint64_t c1, uint64_t c2);

private:
    void readCounts();
    void endBuild();
    bool readEntry(DWORD position);
    bool sortAndAppend(int list, std::vector<BYTE>& block);
    size_t entrySize(int list) const;
    uint64_t entryOffset(DWORD position) const;
    // Search helpers over list 1 and the range lists; each answers TRUE when positioned.
    BOOL findInSingles(const char* pattern, BYTE op, bool fresh);
    BOOL findInRanges(const BYTE* key, BYTE op, bool fresh);
    bool rangeMatches(DWORD position, const BYTE* key, BYTE op);
    DWORD binarySearch(DWORD first, DWORD count, const BYTE* key, const char* pattern, bool byHigh);

    CFile* m_pIndexFile;
    BYTE m_nWidth;
    BYTE m_nType;
    DWORD m_dwBlockOffset;
    DWORD m_c0, m_c1, m_c2;
    DWORD m_dwListOffset;
    BYTE* m_pEntry;
    DWORD m_dwPosition;
    BOOL m_bBuilding;
    StdKeyList* m_lists[4];
    BYTE m_sorted[3];
    BOOL m_bHandedValue;
};
