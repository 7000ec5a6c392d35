// The index file of a standard table: its header, its row-offset table, the key blocks
// it holds, and the build that adds what is missing. An index is a cache of the data
// file: one that does not hold together is rebuilt (or, read-only, used for nothing).
#include <vector>

#include "navdata/std_key_index.h"
#include "navdata/std_table.h"
#include "std_internal.h"
#include "std_keys.h"
#include "std_line_reader.h"
#include "win32/byte_io.h"

namespace {
constexpr BYTE INDEX_VERSION = 4;
constexpr BYTE OLD_INDEX_VERSION = 2;

void writeCount(win32::ByteWriter& out, DWORD count)
{
    if (count < 0xFFFF) return out.u16(WORD(count));
    out.u16(0xFFFF);
    out.u32(count);
}

bool readCount(win32::ByteReader& in, DWORD& count)
{
    uint16_t small;
    if (!in.u16(small)) return false;
    if (small != 0xFFFF) {
        count = small;
        return true;
    }
    uint32_t large;
    if (!in.u32(large)) return false;
    count = large;
    return true;
}

// A type and width an index may hold: unknown, or a known type with its width.
bool plausibleType(BYTE type, BYTE width)
{
    switch (type) {
    case STD_TYPE_UNKNOWN: return true;
    case STD_TYPE_INT: return width == 4;
    case STD_TYPE_REAL: return width == 8;
    case STD_TYPE_TEXT: return width == 0 || width >= 2;
    default: return false;
    }
}
} // namespace

BOOL CCatStd::indexFileOpen() const { return stdtab::isOpen(m_fileIndex); }

BOOL CCatStd::openIndexShared()
{
    return m_fileIndex.Open(indexPath(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
}

void CCatStd::resetKeyIndexes()
{
    for (int i = 0; i < m_keyIndexes.GetSize(); ++i) {
        delete m_keyIndexes[i];
        m_keyIndexes[i] = nullptr;
    }
}

void CCatStd::discardIndex()
{
    const CString path = indexPath();
    if (stdtab::isReadOnlyFile(path)) return;
    if (indexFileOpen()) {
        try {
            m_fileIndex.Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    DeleteFile(path);
    m_bIndexValid = FALSE;
    m_blockOffsets.RemoveAll();
    m_blockOffsets.SetSize(m_names.GetSize());
    resetKeyIndexes();
}

// Reads the header and checks that the index holds together with its data file: counts
// equal to the attribute count, types with their widths, the row table and every key
// block inside the file. One that does not is discarded, or, read-only, marked unusable.
BOOL CCatStd::readIndexHeader()
{
    const DWORD length = stdtab::fileLength(m_fileIndex);
    const size_t attributes = size_t(m_names.GetSize());
    const size_t most = 1 + 4 + 3 * 6 + attributes * 6 + 4 + 2;
    std::vector<BYTE> bytes(length < most ? length : most);
    bool holds = !bytes.empty() && stdtab::readAt(m_fileIndex, 0, bytes.data(), bytes.size());
    win32::ByteReader in(bytes.data(), bytes.size());
    uint8_t version = 0;
    int32_t storedTime = 0;
    DWORD typeCount = 0, widthCount = 0, blockCount = 0;
    uint32_t rows = 0;
    CByteArray types, widths;
    CDWordArray blocks;
    holds = holds && in.u8(version) && in.i32(storedTime) && readCount(in, typeCount) && typeCount == attributes;
    types.SetSize(holds ? int(attributes) : 0);
    widths.SetSize(holds ? int(attributes) : 0);
    blocks.SetSize(holds ? int(attributes) : 0);
    for (size_t i = 0; holds && i < attributes; ++i) holds = in.u8(types[int(i)]);
    holds = holds && readCount(in, widthCount) && widthCount == attributes;
    for (size_t i = 0; holds && i < attributes; ++i) holds = in.u8(widths[int(i)]);
    holds = holds && readCount(in, blockCount) && blockCount == attributes;
    for (size_t i = 0; holds && i < attributes; ++i) {
        uint32_t offset = 0;
        holds = in.u32(offset);
        blocks[int(i)] = offset;
    }
    holds = holds && in.u32(rows) && (version == INDEX_VERSION || (version == OLD_INDEX_VERSION && in.skip(2)));
    const uint64_t rowTable = in.position();
    const uint64_t rowTableEnd = rowTable + uint64_t(rows) * 4;
    holds = holds && rowTableEnd <= length;
    for (size_t i = 0; holds && i < attributes; ++i) {
        holds = plausibleType(types[int(i)], widths[int(i)]);
        const DWORD offset = blocks[int(i)];
        if (!holds || offset == 0) continue;
        BYTE counts[12];
        holds = offset >= rowTableEnd && types[int(i)] != STD_TYPE_UNKNOWN && widths[int(i)] != 0 &&
                stdtab::readAt(m_fileIndex, offset, counts, 12) &&
                offset + CKeyIndexStd::BlockSize(widths[int(i)], DWORD(stdkey::decodeInt(counts)),
                                                 DWORD(stdkey::decodeInt(counts + 4)),
                                                 DWORD(stdkey::decodeInt(counts + 8))) <= length;
    }
    if (!holds) {
        if (stdtab::isReadOnlyFile(indexPath())) {
            m_bIndexUnusable = TRUE;
            m_bIndexValid = FALSE;
        } else {
            discardIndex();
        }
        return FALSE;
    }
    m_types.Copy(types);
    m_widths.Copy(widths);
    m_blockOffsets.Copy(blocks);
    m_nRows = rows;
    m_dwRowTable = DWORD(rowTable);
    m_attrFlags.SetSize(int(attributes));
    for (size_t i = 0; i < attributes; ++i)
        if (blocks[int(i)] != 0) m_attrFlags[int(i)] |= STD_ATTR_KEYED;
    const int64_t shift = int64_t(storedTime) - int64_t(m_tData);
    if ((version != INDEX_VERSION || shift != 0) && shift % 3600 != 0) {
        discardIndex();
        if (!m_bIndexValid) m_nRows = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CCatStd::writeIndexHeader()
{
    win32::ByteWriter out;
    const DWORD count = DWORD(m_names.GetSize());
    out.u8(INDEX_VERSION);
    out.i32(m_tData);
    writeCount(out, count);
    for (DWORD i = 0; i < count; ++i) out.u8(m_types[int(i)]);
    writeCount(out, count);
    for (DWORD i = 0; i < count; ++i) out.u8(m_widths[int(i)]);
    writeCount(out, count);
    for (DWORD i = 0; i < count; ++i) out.u32(m_blockOffsets[int(i)]);
    out.u32(m_nRows);
    m_dwRowTable = DWORD(out.size());
    return stdtab::writeAt(m_fileIndex, 0, out.data().data(), out.size());
}

CKeyIndexStd* CCatStd::GetKeyIndex(int column)
{
    CCatStd* root = GetRoot();
    if (root->m_bIndexUnusable || column < 0 || column >= root->m_attrFlags.GetSize() ||
        column >= root->m_keyIndexes.GetSize() || !(root->m_attrFlags[column] & STD_ATTR_KEYED))
        return nullptr;
    if (root->m_keyIndexes[column]) return static_cast<CKeyIndexStd*>(root->m_keyIndexes[column]);
    const BYTE type = root->m_types[column], width = root->m_widths[column];
    if (type == STD_TYPE_UNKNOWN || (type == STD_TYPE_TEXT && width == 0)) {
        root->m_bIndexValid = FALSE;
        return nullptr;
    }
    auto* index = new CKeyIndexStd(&root->m_fileIndex, root->m_blockOffsets[column], type, width);
    root->m_keyIndexes[column] = index;
    if (root->m_blockOffsets[column] == 0) root->m_bIndexValid = FALSE;
    return index;
}

BOOL CCatStd::BuildIndex()
{
    if (m_pParent) return m_pParent->BuildIndex();
    if (!m_bOpen && !Open()) return FALSE;
    if (m_bIndexValid) return TRUE;
    if (m_bIndexUnusable || stdtab::isReadOnlyFile(indexPath())) return FALSE;
    const BOOL built = buildRoot();
    m_bIndexValid = built;
    return built;
}

// The offset of a row and of the byte after it, checked against the data file: FALSE
// when the row table does not hold together there.
BOOL CCatStd::rowBounds(DWORD row, DWORD& start, DWORD& end)
{
    BYTE offsets[8];
    const bool last = row + 1 >= m_nRows;
    if (!stdtab::readAt(m_fileIndex, uint64_t(m_dwRowTable) + uint64_t(row) * 4, offsets, last ? 4 : 8)) return FALSE;
    const DWORD length = stdtab::fileLength(m_fileData);
    start = DWORD(stdkey::decodeInt(offsets));
    end = last ? length : DWORD(stdkey::decodeInt(offsets + 4));
    return start >= m_dwFirstRow && start < end && end <= length;
}
