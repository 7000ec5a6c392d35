// The exchange format: the standard format built from the catalogue's levels, visible
// columns and the article catalogue's data types, and the format files that adjust it.
#include <fstream>
#include <string>
#include <vector>

#include "foundation/byte_io.h"
#include "prdx/prdx.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/format_field.h"
#include "article_types.h"
#include "format_file_text.h"

namespace {

constexpr size_t structEntrySize = xtra::ArticleTypes::entrySize;
constexpr WORD firstStandardDataType = 100;
constexpr WORD maxLevels = 99;

} // namespace

BOOL CAddCatalogue::ClearFormat()
{
    for (int i = 0; i < int(m_fields.GetSize()); ++i) delete m_fields[i];
    m_fields.RemoveAll();
    return TRUE;
}

CFormatField* CAddCatalogue::GetFormatField(int index) const
{
    return index >= 0 && index < int(m_fields.GetSize()) ? static_cast<CFormatField*>(m_fields[index]) : nullptr;
}

CString CAddCatalogue::captionOf(const char* key, UINT stringId) const
{
    CString text;
    GetCaption(key, text, stringId);
    return text;
}

void CAddCatalogue::addField(WORD level, WORD kind, WORD item, const CString& name, WORD maxLength)
{
    CFormatField* field = new CFormatField(level, kind, item == xtra::itemData ? xtra::classData : xtra::classStandard,
                                           name, maxLength);
    field->m_nItem = item;
    field->m_nPosition = WORD(m_fields.GetSize());
    m_fields.Add(field);
}

bool CAddCatalogue::columnShown(WORD column)
{
    WORD view = xtra::columnShown;
    GetColumnVis(column, &view);
    return view == xtra::columnShown;
}

void CAddCatalogue::addDataFields(WORD level, WORD kind, const std::vector<uint8_t>& entries, WORD count)
{
    for (WORD i = 0; i < count; ++i) {
        const uint8_t* entry = &entries[size_t(i) * structEntrySize];
        const WORD dataId = foundation::loadU16(entry + 4);
        const WORD type = foundation::loadU16(entry + 46);
        if (type >= firstStandardDataType) continue;
        addField(level, kind, xtra::itemData, xtra::fieldText(entry + 6, 32), GetDataTypeWidth(type));
        CFormatField* field = GetFormatField(int(m_fields.GetSize()) - 1);
        field->m_nDataId = dataId;
        if (kind == xtra::fieldReference && dataId <= 9) field->m_nConversion = xtra::convertMoney;
        if (kind == xtra::fieldReference && dataId >= 80 && dataId <= 89) field->m_nConversion = xtra::convertTime;
    }
}

BOOL CAddCatalogue::BuildStandardFormat()
{
    m_importDefaults[0] = "?????";
    m_importDefaults[1] = "?????000";
    m_importDefaults[2].Empty();
    m_importDefaults[3].Empty();
    m_importDefaults[4] = "?????000";
    // Positions are three digits in a format file: a catalogue of more levels has no format.
    if (m_pDb == nullptr || m_nNbLevels > maxLevels) return FALSE;
    ClearFormat();
    m_nLayoutKind = xtra::layoutDelimited;
    m_nRecordLength = 0;
    m_strSeparator = captionOf("IDS_STRING28", 2027);

    xtra::ArticleTypes types;
    const bool described = types.Describe(m_nKey) == 0;

    CFormatField* filter = new CFormatField(0, xtra::fieldFilter, xtra::classStandard, captionOf("IDS_STRING38", 2037), 0);
    filter->m_nConversion = xtra::convertFilter;
    filter->m_nItem = xtra::itemFilter;
    m_fields.Add(filter);
    if (!described) return FALSE;
    for (WORD level = 1; level <= m_nNbLevels; ++level) {
        if (level == m_nFabrLevel) {
            addField(level, xtra::fieldFabr, xtra::itemName, captionOf("IDS_STRING85", 2084), 31);
            if (columnShown(400)) addField(level, xtra::fieldFabr, xtra::itemCode, captionOf("IDS_STRING86", 2085), 3);
            if (columnShown(401)) addField(level, xtra::fieldFabr, xtra::itemPrefix, captionOf("IDS_STRING87", 2086), 3);
            addDataFields(level, xtra::fieldFabr, types.fabr, types.fabrCount);
        } else if (level == m_nGroupLevel) {
            addField(level, xtra::fieldGroup, xtra::itemName, captionOf("IDS_STRING88", 2087), 31);
            if (columnShown(402)) addField(level, xtra::fieldGroup, xtra::itemCode, captionOf("IDS_STRING89", 2088), 9);
            if (columnShown(403)) addField(level, xtra::fieldGroup, xtra::itemPrefix, captionOf("IDS_STRING90", 2089), 3);
            addDataFields(level, xtra::fieldGroup, types.group, types.groupCount);
        } else {
            addField(level, xtra::fieldDirectory, xtra::itemName, captionOf("IDS_STRING91", 2090), 31);
            if (columnShown(405))
                addField(level, xtra::fieldDirectory, xtra::itemPrefix, captionOf("IDS_STRING92", 2091), 3);
        }
    }
    const WORD refLevel = WORD(m_nNbLevels + 1);
    addField(refLevel, xtra::fieldReference, xtra::itemReference, captionOf("IDS_STRING50", 2049), 17);
    addField(refLevel, xtra::fieldReference, xtra::itemDescription, captionOf("IDS_STRING51", 2050), 59);
    const struct {
        WORD column, item;
        const char* key;
        UINT id;
    } quantities[] = {{411, xtra::itemMinimum, "IDS_STRING52", 2051}, {412, xtra::itemMaximum, "IDS_STRING53", 2052},
                      {413, xtra::itemIncrement, "IDS_STRING54", 2053}, {414, xtra::itemBatch, "IDS_STRING55", 2054},
                      {410, xtra::itemUnit, "IDS_STRING56", 2055}};
    for (const auto& q : quantities)
        if (columnShown(q.column)) addField(refLevel, xtra::fieldReference, q.item, captionOf(q.key, q.id), 4);
    addDataFields(refLevel, xtra::fieldReference, types.ref, types.refCount);
    return TRUE;
}

BOOL CAddCatalogue::ReadFormatFile(const char* path)
{
    if (path == nullptr) return FALSE;
    std::ifstream in(win32HostPath(path), std::ios::binary);
    if (!in) return FALSE;
    using xtra::formatNumberAt;
    auto nextLine = [&in](std::string& line) { return xtra::nextFormatLine(in, line, 511); };
    std::string line;
    if (!nextLine(line)) return FALSE;
    const long version = formatNumberAt(line, 8);
    if (version != 100 && version != 200) return FALSE;
    if (!nextLine(line)) return FALSE;
    const long kind = formatNumberAt(line, 5);
    if (kind < 0 || kind > 2) return FALSE;
    m_nLayoutKind = WORD(kind);
    if (!nextLine(line)) return FALSE;
    m_strSeparator = line.size() > 4 ? CString(line.substr(4, 1).c_str()) : CString();
    if (!nextLine(line)) return FALSE;
    m_nRecordLength = WORD(std::max(0L, formatNumberAt(line, 7)));
    for (int i = 0; i < int(m_fields.GetSize()) && nextLine(line); ++i) {
        CFormatField* field = GetFormatField(i);
        field->m_nPosition = WORD(std::max(0L, formatNumberAt(line, xtra::formatLocationAt)));
        field->m_nFileLength = WORD(std::max(0L, formatNumberAt(line, xtra::formatLengthAt)));
        if (field->m_nConversion == xtra::convertMoney || field->m_nConversion == xtra::convertTime)
            field->m_nSubFormat = WORD(std::max(0L, formatNumberAt(line, xtra::formatThirdAt)));
        if (field->m_nConversion == xtra::convertFilter) field->m_strFilter = xtra::formatFilterText(line).c_str();
    }
    return TRUE;
}
