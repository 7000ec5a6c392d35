// The characteristics of part numbers: their rows in the part-number form, the labels and
// value lists of the article data file, and the values handed to the article base.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "article_types.h"
#include "foundation/byte_io.h"
#include "form_grid.h"
#include "prdx/prdx.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/db_record.h"
#include "xtra/part_number_dialog.h"

namespace {
constexpr WORD characteristicShownBelow = 100;  // type codes of 100 and above are not shown
constexpr size_t idAt = 4, characteristicNameAt = 6, characteristicTypeAt = 46, defaultAt = 48, characteristicValueAt = 6, textRoom = 32;
constexpr int characteristicValueLength = 31;
constexpr int listLimit = 100;  // list positions 0 to 99
constexpr DWORD profileRoom = 60;  // values of the data file: up to 59 characters

CString profileText(const char* section, const char* key, const char* file)
{
    char text[profileRoom] = {};
    GetPrivateProfileString(section, key, "", text, profileRoom, file);
    text[profileRoom - 1] = 0;
    return text;
}

} // namespace

CPartCharacteristics::Cell CPartCharacteristics::CellOf(WORD type)
{
    switch (type) {
    case 0: case 5: return {2, "", 5, true};
    case 1: case 6: return {4, ".9", 5, true};
    case 2: case 7: return {4, ".99", 5, true};
    case 3: case 8: return {4, ".999", 5, true};
    case 10: case 15: case 21: return {4, ".", characteristicValueLength, true};
    case 11: case 16: return {4, ".9", characteristicValueLength, true};
    case 12: case 17: return {4, ".99", characteristicValueLength, true};
    case 13: case 18: return {4, ".999", characteristicValueLength, true};
    case 20: return {4, nullptr, 15, true};
    case 25: return {1, "", 8, false};
    case 26: return {1, "", 5, false};
    default: break;
    }
    if (type >= 30 && type <= 45) return {1, "", 2 * type - 59, false};
    return {xtra::gridDefaultKind, "", characteristicValueLength, false};
}

const BYTE* CPartCharacteristics::description(WORD index) const
{
    return &m_descriptions[size_t(index) * xtra::ArticleTypes::entrySize];
}

WORD CPartCharacteristics::TypeOf(WORD index) const { return foundation::loadU16(description(index) + characteristicTypeAt); }

WORD CPartCharacteristics::Shown() const
{
    WORD shown = 0;
    for (WORD i = 0; i < m_nCount; ++i) shown += TypeOf(i) < characteristicShownBelow ? 1 : 0;
    return shown;
}

SHORT CPartCharacteristics::Describe(LONG catalogueNo)
{
    m_nCount = 0;
    WORD n = 0;
    if (const SHORT status = PRDXADD_ArtInqStructNb(catalogueNo, &n)) return status;
    m_descriptions.assign(size_t(n) * xtra::ArticleTypes::entrySize, 0);
    if (n > 0) {
        WORD got = 0;
        if (const SHORT status = PRDXADD_ArtInqStruct(catalogueNo, n, &got, m_descriptions.data())) return status;
        m_nCount = std::min(n, got);
    }
    m_labels.assign(m_nCount, CString());
    for (WORD i = 0; i < m_nCount; ++i) m_labels[i] = xtra::fieldText(description(i) + characteristicNameAt, textRoom);
    m_lists.clear();
    for (WORD i = 0; i < m_nCount; ++i) m_lists.push_back(std::make_unique<ValueList>());
    return 0;
}

void CPartCharacteristics::ReadDataFile(const char* file, const char* catalogueCode, const char* baseCode)
{
    if (file == nullptr || *file == 0) return;
    CString dataSection;
    dataSection.Format("%s_%s_DATA", catalogueCode, baseCode);
    for (WORD i = 0; i < m_nCount; ++i) {
        if (TypeOf(i) >= characteristicShownBelow) continue;
        const WORD id = foundation::loadU16(description(i) + idAt);
        CString key, section;
        key.Format("%04d", id);
        if (const CString label = profileText(dataSection, key, file); !label.IsEmpty()) m_labels[i] = label;
        section.Format("%s_%s_%04d", catalogueCode, baseCode, id);
        ValueList& list = *m_lists[i];
        for (int n = 0; n < listLimit; ++n) {
            CString listKey, valueKey;
            listKey.Format("LIST%d", n);
            valueKey.Format("VAL%d", n);
            const CString display = profileText(section, listKey, file);
            const CString stored = profileText(section, valueKey, file);
            if (display.IsEmpty() || stored.IsEmpty()) break;
            list.display.Add(display);
            list.stored.Add(stored);
        }
        if (list.display.GetSize() == 0) continue;
        const CString preselect = profileText(section, "DEFAULT", file);
        if (preselect.IsEmpty()) continue;
        const long position = std::strtol(preselect, nullptr, 10);
        const int last = int(list.display.GetSize()) - 1;
        list.preselected = position < 0 ? -1 : int(std::min<long>(position, last));
    }
}

void CPartCharacteristics::BuildRows(CDataGridWnd& grid, UINT firstRow) const
{
    UINT row = firstRow;
    for (WORD i = 0; i < m_nCount; ++i) {
        if (TypeOf(i) >= characteristicShownBelow) continue;
        const ValueList& list = *m_lists[i];
        if (list.display.GetSize() > 0) {
            xtra::setFormRow(grid, row, m_labels[i]);
            grid.SetCellEnum(row, xtra::formValueColumn, &list.display, list.preselected, FALSE);
        } else {
            const Cell cell = CellOf(TypeOf(i));
            xtra::setFormRow(grid, row, m_labels[i], cell.kind, cell.mask);
        }
        ++row;
    }
}

void CPartCharacteristics::FillDefaults(CDataGridWnd& grid, UINT firstRow) const
{
    UINT row = firstRow;
    for (WORD i = 0; i < m_nCount; ++i) {
        if (TypeOf(i) >= characteristicShownBelow) continue;
        if (m_lists[i]->display.GetSize() > 0)
            grid.SetCellText(row, xtra::formValueColumn, xtra::fieldText(description(i) + defaultAt, textRoom), FALSE);
        ++row;
    }
}

void CPartCharacteristics::FillValues(CDataGridWnd& grid, UINT firstRow, LONG catalogueNo, const char* fabr,
                                      const char* reference) const
{
    std::vector<BYTE> values(size_t(std::max<WORD>(m_nCount, 1)) * xtra::ArticleTypes::dataSize, 0);
    WORD got = 0;
    if (m_nCount > 0) PRDXADD_ArtInqData(catalogueNo, fabr, reference, m_nCount, &got, values.data());
    UINT row = firstRow;
    for (WORD i = 0; i < m_nCount; ++i) {
        if (TypeOf(i) >= characteristicShownBelow) continue;
        const CString value = xtra::fieldText(&values[size_t(i) * xtra::ArticleTypes::dataSize] + characteristicValueAt, textRoom);
        const ValueList& list = *m_lists[i];
        if (list.display.GetSize() > 0)
            grid.SetCellEnumIndex(row, xtra::formValueColumn, std::max(xtra::findText(list.stored, value), 0), FALSE);
        else
            grid.SetCellText(row, xtra::formValueColumn, value, FALSE);
        ++row;
    }
}

bool CPartCharacteristics::Collect(CDataGridWnd& grid, UINT firstRow, LONG catalogueNo, std::vector<BYTE>& values,
                                   UINT& badRow) const
{
    badRow = 0;
    std::vector<BYTE> descriptions(size_t(m_nCount) * xtra::ArticleTypes::entrySize, 0);
    WORD got = 0;
    if (m_nCount > 0 &&
        (PRDXADD_ArtInqStruct(catalogueNo, m_nCount, &got, descriptions.data()) != 0 || got != m_nCount))
        return false;
    values = xtra::defaultDataRecords(descriptions, m_nCount);
    UINT row = firstRow;
    for (WORD i = 0; i < m_nCount; ++i) {
        const WORD type = foundation::loadU16(&descriptions[size_t(i) * xtra::ArticleTypes::entrySize] + characteristicTypeAt);
        if (type >= characteristicShownBelow) continue;
        CString text;
        grid.GetCellText(row, xtra::formValueColumn, text);
        const ValueList& list = *m_lists[i];
        if (list.display.GetSize() > 0) {
            text = text.Left(characteristicValueLength);
            if (const int entry = xtra::findText(list.display, text); entry >= 0) text = list.stored[entry].Left(characteristicValueLength);
        } else {
            const Cell cell = CellOf(type);
            if (cell.number && text.GetLength() > cell.kept) {
                badRow = row;
                return false;
            }
            text = text.Left(characteristicValueLength).Left(cell.kept);
        }
        xtra::setFieldText(&values[size_t(i) * xtra::ArticleTypes::dataSize] + characteristicValueAt, textRoom, text);
        ++row;
    }
    return true;
}
