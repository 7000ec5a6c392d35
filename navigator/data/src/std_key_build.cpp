// Building one attribute's key block: values gathered in temporary lists while the table
// reads its rows, then sorted and appended at the end of the index file in one write.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "navdata/std_key_index.h"
#include "std_internal.h"
#include "std_key_list.h"
#include "std_keys.h"

IMPLEMENT_DYNAMIC(CKeyIndexStd, CObject)

namespace {
constexpr int ANY_LIST = 0, SINGLE_LIST = 1, LOW_LIST = 2, HIGH_LIST = 3;
} // namespace

uint64_t CKeyIndexStd::BlockSize(BYTE width, uint64_t c0, uint64_t c1, uint64_t c2)
{
    return 12 + c0 * 4 + c1 * (4 + uint64_t(width)) + c2 * 2 * (5 + 2 * uint64_t(width));
}

CKeyIndexStd::CKeyIndexStd(CFile* indexFile, DWORD blockOffset, BYTE type, BYTE width)
    : m_pIndexFile(indexFile), m_nWidth(width), m_nType(type), m_dwBlockOffset(blockOffset), m_c0(0), m_c1(0),
      m_c2(0), m_dwListOffset(0), m_pEntry(nullptr), m_dwPosition(0), m_bBuilding(FALSE), m_lists{},
      m_sorted{}, m_bHandedValue(FALSE)
{
    const bool knownType = type == STD_TYPE_INT || type == STD_TYPE_REAL || type == STD_TYPE_TEXT;
    if (!knownType || (type == STD_TYPE_TEXT && width == 0)) {
        m_nWidth = 0;
        return;
    }
    if (type != STD_TYPE_TEXT) m_nWidth = stdkey::widthOf(type, width);
    m_pEntry = new BYTE[2 * size_t(m_nWidth) + 5];
    if (m_dwBlockOffset != 0) readCounts();
}

CKeyIndexStd::~CKeyIndexStd()
{
    if (m_bBuilding) endBuild();
    delete[] m_pEntry;
}

// The block's counts, trusted only when the whole block lies inside the index file.
void CKeyIndexStd::readCounts()
{
    m_c0 = m_c1 = m_c2 = 0;
    m_dwListOffset = m_dwBlockOffset + 12;
    BYTE counts[12];
    if (m_dwBlockOffset == 0 || !stdtab::readAt(*m_pIndexFile, m_dwBlockOffset, counts, 12)) return;
    const DWORD c0 = DWORD(stdkey::decodeInt(counts)), c1 = DWORD(stdkey::decodeInt(counts + 4)),
                c2 = DWORD(stdkey::decodeInt(counts + 8));
    if (uint64_t(m_dwBlockOffset) + BlockSize(m_nWidth, c0, c1, c2) > stdtab::fileLength(*m_pIndexFile)) return;
    if (uint64_t(c0) + c1 + 2 * uint64_t(c2) >= 0xFFFFFFFFu) return;
    m_c0 = c0;
    m_c1 = c1;
    m_c2 = c2;
}

void CKeyIndexStd::StartBuild()
{
    if (m_bBuilding || m_nWidth == 0) return;
    m_bBuilding = TRUE;
    m_sorted[0] = m_sorted[1] = m_sorted[2] = 1;
    m_lists[ANY_LIST] = new StdKeyList(4);
    m_lists[SINGLE_LIST] = new StdKeyList(4 + size_t(m_nWidth));
    m_lists[LOW_LIST] = new StdKeyList(5 + 2 * size_t(m_nWidth));
    m_lists[HIGH_LIST] = new StdKeyList(5 + 2 * size_t(m_nWidth));
    m_c0 = m_c1 = m_c2 = 0;
}

void CKeyIndexStd::endBuild()
{
    for (StdKeyList*& list : m_lists) {
        delete list;
        list = nullptr;
    }
    m_bBuilding = FALSE;
}

BOOL CKeyIndexStd::AddAnyRow(DWORD row)
{
    if (!m_bBuilding) return FALSE;
    BYTE entry[4];
    stdkey::encodeInt(int32_t(row), entry);
    if (!m_lists[ANY_LIST]->add(entry)) return FALSE;
    ++m_c0;
    return TRUE;
}

BOOL CKeyIndexStd::AddValue(DWORD row, LPCTSTR value)
{
    if (!m_bBuilding) return FALSE;
    BYTE* entry = m_pEntry;
    stdkey::encodeInt(int32_t(row), entry);
    stdkey::encode(m_nType, m_nWidth, value ? value : "", entry + 4);
    if (!m_lists[SINGLE_LIST]->add(entry)) return FALSE;
    ++m_c1;
    m_sorted[0] = 0;
    return TRUE;
}

BOOL CKeyIndexStd::AddRange(DWORD row, LPCTSTR low, LPCTSTR high, BYTE flags)
{
    if (!m_bBuilding) return FALSE;
    const size_t w = m_nWidth;
    BYTE* entry = m_pEntry;
    stdkey::encodeInt(int32_t(row), entry);
    stdkey::encode(m_nType, m_nWidth, low ? low : "", entry + 4);
    stdkey::encode(m_nType, m_nWidth, high ? high : "", entry + 4 + w);
    entry[4 + 2 * w] = flags;
    if (!m_lists[LOW_LIST]->add(entry)) return FALSE;
    std::vector<BYTE> swapped(entry, entry + 5 + 2 * w);
    memcpy(swapped.data() + 4, entry + 4 + w, w);
    memcpy(swapped.data() + 4 + w, entry + 4, w);
    if (!m_lists[HIGH_LIST]->add(swapped.data())) return FALSE;
    ++m_c2;
    m_sorted[1] = m_sorted[2] = 0;
    return TRUE;
}

// Reads a list back and appends it to the block, sorted by the key that follows each
// entry's row. Equal keys keep the order they were added in (row order), whatever the
// list's size, so a block is the same however large it is.
bool CKeyIndexStd::sortAndAppend(int list, std::vector<BYTE>& block)
{
    std::vector<BYTE> entries;
    if (!m_lists[list]->readAll(entries)) return false;
    const size_t size = m_lists[list]->entrySize();
    const size_t count = m_lists[list]->count();
    if (list == ANY_LIST || m_sorted[list - 1]) {
        block.insert(block.end(), entries.begin(), entries.end());
        return true;
    }
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    const BYTE type = m_nType, width = m_nWidth;
    const BYTE* base = entries.data();
    if (type == STD_TYPE_INT) {
        // Integers sort on their values taken out once.
        std::vector<std::pair<int32_t, uint32_t>> keyed(count);
        for (size_t i = 0; i < count; ++i) keyed[i] = {stdkey::decodeInt(base + i * size + 4), uint32_t(i)};
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < count; ++i) order[i] = keyed[i].second;
    } else {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return stdkey::compareExact(type, width, base + size_t(a) * size + 4, base + size_t(b) * size + 4) < 0;
        });
    }
    const size_t at = block.size();
    block.resize(at + entries.size());
    for (size_t i = 0; i < count; ++i) memcpy(block.data() + at + i * size, base + size_t(order[i]) * size, size);
    return true;
}

BOOL CKeyIndexStd::FinishBuild()
{
    if (!m_bBuilding) return FALSE;
    std::vector<BYTE> block(12);
    stdkey::encodeInt(int32_t(m_c0), block.data());
    stdkey::encodeInt(int32_t(m_c1), block.data() + 4);
    stdkey::encodeInt(int32_t(m_c2), block.data() + 8);
    bool complete = true;
    for (int list = ANY_LIST; list <= HIGH_LIST && complete; ++list) complete = sortAndAppend(list, block);
    const DWORD end = stdtab::fileLength(*m_pIndexFile);
    complete = complete && end != 0 && stdtab::writeAt(*m_pIndexFile, end, block.data(), block.size());
    endBuild();
    if (!complete) {
        m_dwBlockOffset = 0;
        m_c0 = m_c1 = m_c2 = 0;
        return FALSE;
    }
    m_dwBlockOffset = end;
    m_dwListOffset = end + 12;
    m_dwPosition = 0;
    m_bHandedValue = FALSE;
    return TRUE;
}

void CKeyIndexStd::AbandonBuild()
{
    if (!m_bBuilding) return;
    endBuild();
    readCounts();
}
