// Searching and enumerating one attribute's key block. One position walks all lists:
// list 0 (any value), list 1 (single values), then list 2 and list 3 (ranges by low and
// by high bound). Entries are read one at a time from the index file.
#include <cstring>
#include <string>
#include <vector>

#include "navdata/std_key_index.h"
#include "navdata/std_table.h"
#include "std_internal.h"
#include "std_keys.h"

namespace {
// The comparison result as an operator bit: equal 1, below 0x10, above 0x20.
BYTE operatorBit(int comparison) { return comparison == 0 ? STD_OP_EQUAL : comparison < 0 ? STD_OP_LESS : STD_OP_GREATER; }
} // namespace

size_t CKeyIndexStd::entrySize(int list) const
{
    return list == 0 ? 4 : list == 1 ? 4 + size_t(m_nWidth) : 5 + 2 * size_t(m_nWidth);
}

uint64_t CKeyIndexStd::entryOffset(DWORD position) const
{
    const uint64_t list1 = uint64_t(m_dwListOffset) + uint64_t(m_c0) * 4;
    if (position < m_c0) return uint64_t(m_dwListOffset) + uint64_t(position) * 4;
    if (position < m_c0 + m_c1) return list1 + uint64_t(position - m_c0) * entrySize(1);
    return list1 + uint64_t(m_c1) * entrySize(1) + uint64_t(position - m_c0 - m_c1) * entrySize(2);
}

bool CKeyIndexStd::readEntry(DWORD position)
{
    const int list = position < m_c0 ? 0 : position < m_c0 + m_c1 ? 1 : 2;
    return stdtab::readAt(*m_pIndexFile, entryOffset(position), m_pEntry, entrySize(list));
}

DWORD CKeyIndexStd::GetFoundRow() const { return m_pEntry ? DWORD(stdkey::decodeInt(m_pEntry)) : 0; }

// The first of count entries from position first whose key is not below the search key
// (count when there is none). byHigh: the range list searched by its high bound, with the
// exact comparison; else list 1 with the search comparison (text patterns).
DWORD CKeyIndexStd::binarySearch(DWORD first, DWORD count, const BYTE* key, const char* pattern, bool byHigh)
{
    DWORD low = 0, high = count;
    while (low < high) {
        const DWORD middle = low + (high - low) / 2;
        if (!readEntry(first + middle)) return count;
        const int c = byHigh ? stdkey::compareExact(m_nType, m_nWidth, m_pEntry + 4, key)
                             : stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern);
        if (c < 0) low = middle + 1;
        else high = middle;
    }
    return low;
}

// Whether some value of the range at this position satisfies "value op key".
bool CKeyIndexStd::rangeMatches(DWORD position, const BYTE* key, BYTE op)
{
    if (!readEntry(position)) return false;
    const size_t w = m_nWidth;
    const bool inHighList = position >= m_c0 + m_c1 + m_c2;
    const BYTE* low = m_pEntry + 4 + (inHighList ? w : 0);
    const BYTE* high = m_pEntry + 4 + (inHighList ? 0 : w);
    const BYTE flags = m_pEntry[4 + 2 * w];
    const int lowVsKey = stdkey::compareExact(m_nType, m_nWidth, low, key);
    if (lowVsKey > 0) return (op & STD_OP_GREATER) != 0;
    if (lowVsKey == 0) {
        if (flags & STD_RANGE_LOW_EXCLUDED) return (op & STD_OP_GREATER) != 0;
        if (op == STD_OP_LESS) return false;
    }
    const int highVsKey = stdkey::compareExact(m_nType, m_nWidth, high, key);
    if (highVsKey > 0) return true;
    if (highVsKey == 0 && !(flags & STD_RANGE_HIGH_EXCLUDED)) return op != STD_OP_GREATER;
    return (op & STD_OP_LESS) != 0;
}

// List 1 from m_dwPosition. An equality pattern with "?" matches keys that need not lie
// together: every key of its literal prefix's run is tested.
BOOL CKeyIndexStd::findInSingles(const char* pattern, BYTE op, bool fresh)
{
    const DWORD end = m_c0 + m_c1;
    if (op & STD_OP_LESS) {
        if (!readEntry(m_dwPosition)) return FALSE;
        return (operatorBit(stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern)) & op) != 0;
    }
    std::string prefix;
    if (m_nType == STD_TYPE_TEXT && op == STD_OP_EQUAL) {
        const char* wild = strpbrk(pattern, "?*");
        if (wild && *wild == '?') prefix = std::string(pattern, size_t(wild - pattern)) + "*";
    }
    if (!prefix.empty()) {
        if (fresh) m_dwPosition = m_c0 + binarySearch(m_c0, m_c1, nullptr, prefix.c_str(), false);
        for (; m_dwPosition < end; ++m_dwPosition) {
            if (!readEntry(m_dwPosition)) return FALSE;
            if (stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, prefix.c_str()) != 0) return FALSE;
            if (stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern) == 0) return TRUE;
        }
        return FALSE;
    }
    if (!fresh) {
        if (!readEntry(m_dwPosition)) return FALSE;
        return (operatorBit(stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern)) & op) != 0;
    }
    m_dwPosition = m_c0 + binarySearch(m_c0, m_c1, nullptr, pattern, false);
    if (m_dwPosition >= end || !readEntry(m_dwPosition)) return FALSE;
    if (stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern) == 0 && op == STD_OP_GREATER) {
        while (++m_dwPosition < end) {
            if (!readEntry(m_dwPosition)) return FALSE;
            if (stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern) != 0) return TRUE;
        }
        return FALSE;
    }
    return (operatorBit(stdkey::compareSearch(m_nType, m_nWidth, m_pEntry + 4, pattern)) & op) != 0;
}

// The range lists. Less-than walks list 2 (by low bound) and stops past the key; the
// others start at the first range of list 3 whose high bound is not below the key (none
// before it can match) and walk on. Ranges whose bound equals the key lie in any order,
// so each of them is tested.
BOOL CKeyIndexStd::findInRanges(const BYTE* key, BYTE op, bool fresh)
{
    const DWORD lowList = m_c0 + m_c1, highList = lowList + m_c2, end = highList + m_c2;
    if (op & STD_OP_LESS) {
        if (fresh) m_dwPosition = lowList;
        for (; m_dwPosition < highList; ++m_dwPosition) {
            if (rangeMatches(m_dwPosition, key, op)) return TRUE;
            if (stdkey::compareExact(m_nType, m_nWidth, m_pEntry + 4, key) != 0) break;
        }
        m_dwPosition = end;
        return FALSE;
    }
    if (fresh) m_dwPosition = highList + binarySearch(highList, m_c2, key, nullptr, true);
    for (; m_dwPosition < end; ++m_dwPosition)
        if (rangeMatches(m_dwPosition, key, op)) return TRUE;
    return FALSE;
}

BOOL CKeyIndexStd::FindNext(const void* key, BYTE op, BOOL first)
{
    if (m_bBuilding || key == nullptr || m_nWidth == 0) return FALSE;
    const DWORD total = m_c0 + m_c1 + 2 * m_c2;
    std::vector<BYTE> exact(m_nWidth);
    const char* pattern;
    if (m_nType == STD_TYPE_INT) stdkey::encodeInt(*static_cast<const int32_t*>(key), exact.data());
    else if (m_nType == STD_TYPE_REAL) stdkey::encodeReal(*static_cast<const double*>(key), exact.data());
    else stdkey::encode(m_nType, m_nWidth, static_cast<const char*>(key), exact.data());
    pattern = m_nType == STD_TYPE_TEXT ? static_cast<const char*>(key) : reinterpret_cast<const char*>(exact.data());

    m_dwPosition = first ? 0 : (m_dwPosition >= total ? total : m_dwPosition + 1);
    if (m_dwPosition < m_c0) return readEntry(m_dwPosition) ? TRUE : FALSE;
    if (m_dwPosition < m_c0 + m_c1) {
        if (findInSingles(pattern, op, m_dwPosition == m_c0)) return TRUE;
        m_dwPosition = m_c0 + m_c1;
    }
    if (m_dwPosition >= total) return FALSE;
    return findInRanges(exact.data(), op, m_dwPosition == m_c0 + m_c1);
}

BOOL CKeyIndexStd::GetValue(CString& value, BOOL first)
{
    const DWORD end = m_c0 + m_c1;
    if (m_bBuilding || m_nWidth == 0 || m_c1 == 0) {
        value.Empty();
        return FALSE;
    }
    DWORD position = m_c0;
    if (!first && m_bHandedValue) {
        std::vector<BYTE> key(m_nWidth);
        stdkey::encode(m_nType, m_nWidth, value, key.data());
        // The first entry above the value: the search key made "just above" by comparing
        // with the exact comparison in an upper-bound search.
        DWORD low = 0, high = m_c1;
        while (low < high) {
            const DWORD middle = low + (high - low) / 2;
            if (!readEntry(m_c0 + middle)) break;
            if (stdkey::compareExact(m_nType, m_nWidth, m_pEntry + 4, key.data()) <= 0) low = middle + 1;
            else high = middle;
        }
        position = m_c0 + low;
    }
    if (position >= end || !readEntry(position)) {
        value.Empty();
        return FALSE;
    }
    m_dwPosition = position;
    m_bHandedValue = TRUE;
    value = stdkey::toText(m_nType, m_nWidth, m_pEntry + 4);
    return TRUE;
}
