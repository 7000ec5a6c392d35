// Building a standard table's index: the type scan (types, key widths, row offsets) and
// the key blocks wanted by criteria, appended to the index file in one pass over the rows.
#include <cstring>
#include <vector>

#include "navdata/std_key_index.h"
#include "navdata/std_table.h"
#include "std_internal.h"
#include "std_keys.h"
#include "std_line_reader.h"

// The steps of one build, with access to the table's members.
class StdIndexBuild {
public:
    explicit StdIndexBuild(CCatStd& table) : t_(table) {}
    BOOL run();

private:
    bool openIndex(bool create);
    bool scanTypes();
    bool buildKeyBlocks();
    bool addCell(CKeyIndexStd& index, DWORD row, const CString& cell);
    void finish(bool built);

    CCatStd& t_;
    CStringArray cells_, values_;
};

BOOL CCatStd::buildRoot() { return StdIndexBuild(*this).run(); }

bool StdIndexBuild::openIndex(bool create)
{
    if (stdtab::isOpen(t_.m_fileIndex)) {
        try {
            t_.m_fileIndex.Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    UINT flags = CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary;
    flags |= create ? CFile::modeCreate : CFile::modeNoTruncate;
    return t_.m_fileIndex.Open(t_.indexPath(), flags);
}

// Counts the rows, writes their offsets after the header, and settles every unknown type
// and every text width still 0.
bool StdIndexBuild::scanTypes()
{
    const int attributes = t_.m_names.GetSize();
    std::vector<BYTE> scanType(static_cast<size_t>(attributes)), scanWidth(static_cast<size_t>(attributes));
    for (int i = 0; i < attributes; ++i) {
        if (t_.m_types[i] == STD_TYPE_UNKNOWN) {
            t_.m_types[i] = STD_TYPE_INT;
            t_.m_widths[i] = 0;
            scanType[size_t(i)] = scanWidth[size_t(i)] = 1;
        } else if (t_.m_types[i] == STD_TYPE_TEXT && t_.m_widths[i] == 0) {
            scanWidth[size_t(i)] = 1;
        }
    }
    if (!t_.writeIndexHeader()) return false;
    std::vector<BYTE> offsets;
    uint64_t written = t_.m_dwRowTable;
    DWORD rows = 0;
    StdLineReader reader(t_, t_.m_dwFirstRow, 0xFFFFFFFFu);
    int fields;
    while ((fields = reader.next(cells_)) >= 0) {
        for (int i = 0; i < attributes && i < fields; ++i) {
            if (!scanWidth[size_t(i)]) continue;
            BYTE flags;
            t_.ParseCell(cells_[i], values_, flags);
            for (int v = 0; v < values_.GetSize(); ++v) {
                if (scanType[size_t(i)]) t_.m_types[i] = stdkey::refineType(t_.m_types[i], values_[v]);
                const int width = values_[v].GetLength() + 1;
                if (width > t_.m_widths[i]) t_.m_widths[i] = BYTE(width > 255 ? 255 : width);
            }
        }
        for (int shift = 0; shift < 32; shift += 8) offsets.push_back(BYTE(reader.lineStart() >> shift));
        if (offsets.size() >= STD_BUFFER_SIZE) {
            if (!stdtab::writeAt(t_.m_fileIndex, written, offsets.data(), offsets.size())) return false;
            written += offsets.size();
            offsets.clear();
        }
        if (++rows == 0xFFFFFFFFu) return false;
    }
    if (fields == STD_LINE_UNREADABLE) return false;
    if (!offsets.empty() && !stdtab::writeAt(t_.m_fileIndex, written, offsets.data(), offsets.size())) return false;
    for (int i = 0; i < attributes; ++i)
        t_.m_widths[i] = t_.m_types[i] == STD_TYPE_TEXT ? stdkey::widthOf(STD_TYPE_TEXT, t_.m_widths[i])
                                                        : stdkey::widthOf(t_.m_types[i], 0);
    t_.m_nRows = rows;
    return true;
}

bool StdIndexBuild::addCell(CKeyIndexStd& index, DWORD row, const CString& cell)
{
    // Most cells are single values: those are added as they stand, without splitting.
    const char* text = cell;
    while (*text == ' ') ++text;
    const bool single = *text != 0 && *text != t_.m_chOpen && *text != t_.m_chClose &&
                        strchr(text, t_.m_chListSep) == nullptr && !(text[0] == t_.m_chAnyValue && text[1] == 0);
    if (single) return index.AddValue(row, text);
    BYTE flags;
    switch (t_.ParseCell(cell, values_, flags)) {
    case STD_CELL_ANY: return index.AddAnyRow(row);
    case STD_CELL_RANGE: return index.AddRange(row, values_[0], values_[1], flags);
    case STD_CELL_SINGLE:
    case STD_CELL_LIST:
        for (int v = 0; v < values_.GetSize(); ++v)
            if (!index.AddValue(row, values_[v])) return false;
        return true;
    default: return true;
    }
}

// Every wanted key block that is missing, from one pass over the rows. A failed add or a
// block that cannot be written fails the whole pass.
bool StdIndexBuild::buildKeyBlocks()
{
    std::vector<int> noted;
    for (int i = 0; i < t_.m_names.GetSize(); ++i) {
        if (t_.m_blockOffsets[i] != 0) continue;
        CKeyIndexStd* index = t_.GetKeyIndex(i);
        if (index == nullptr) continue;
        index->StartBuild();
        noted.push_back(i);
    }
    if (noted.empty()) return true;
    bool added = true;
    StdLineReader reader(t_, t_.m_dwFirstRow, 0xFFFFFFFFu);
    int fields;
    DWORD row = 0;
    while (added && row < t_.m_nRows && (fields = reader.next(cells_)) >= 0) {
        for (int column : noted) {
            added = addCell(*static_cast<CKeyIndexStd*>(t_.m_keyIndexes[column]), row,
                            column < fields ? cells_[column] : CString());
            if (!added) break;
        }
        ++row;
    }
    added = added && row == t_.m_nRows;
    for (int column : noted) {
        auto* index = static_cast<CKeyIndexStd*>(t_.m_keyIndexes[column]);
        if (added && index->FinishBuild()) t_.m_blockOffsets[column] = index->GetBlockOffset();
        else if (added) added = false;
        else index->AbandonBuild();
    }
    return added;
}

void StdIndexBuild::finish(bool built)
{
    if (built) {
        try {
            t_.m_fileIndex.Close();
        } catch (CException* e) {
            e->Delete();
            built = false;
        }
        built = built && t_.openIndexShared();
    } else if (stdtab::isOpen(t_.m_fileIndex)) {
        t_.m_fileIndex.Abort();
    }
    if (!built) t_.discardIndex();
}

BOOL StdIndexBuild::run()
{
    bool typesKnown = true;
    for (int i = 0; i < t_.m_names.GetSize(); ++i)
        typesKnown = typesKnown && t_.m_types[i] != STD_TYPE_UNKNOWN &&
                     !(t_.m_types[i] == STD_TYPE_TEXT && t_.m_widths[i] == 0);
    // Types still to learn mean no row table or key block can be trusted: start afresh.
    const bool create = !stdtab::isOpen(t_.m_fileIndex) || !typesKnown;
    if (create) {
        t_.m_blockOffsets.RemoveAll();
        t_.m_blockOffsets.SetSize(t_.m_names.GetSize());
        t_.resetKeyIndexes();
    }
    bool built = openIndex(create);
    built = built && (!create || scanTypes());
    built = built && buildKeyBlocks() && t_.writeIndexHeader();
    finish(built);
    return built ? TRUE : FALSE;
}
