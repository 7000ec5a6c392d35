// The grid form of a manufacturer or a product group: name, code and prefix, then the
// data fields of the article base, each edited as its type code says and cut to the
// length it keeps.
#include <windows.h>

#include <cstring>

#include "article_types.h"
#include "form_grid.h"
#include "foundation/byte_io.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/item_dialogs.h"

namespace {
constexpr UINT nameRow = 1, codeRow = 2, prefixRow = 3, firstFieldRow = 4, valueCol = 1;
constexpr WORD itemGridShownBelow = 100;   // type codes of 100 and above are hidden fields
constexpr size_t itemGridTypeAt = 46, itemGridNameAt = 6, itemGridValueAt = 6;
constexpr int itemGridNameLength = 31, itemGridPrefixLength = 3, itemGridValueLength = 31;

WORD typeOf(const std::vector<BYTE>& descriptions, WORD i)
{
    return foundation::loadU16(&descriptions[size_t(i) * xtra::ArticleTypes::entrySize + itemGridTypeAt]);
}
} // namespace

CItemGridDlg::FieldCell CItemGridDlg::FieldCellOf(WORD type)
{
    switch (type) {
    case 0: case 5: return {2, "", 6};
    case 1: case 6: return {4, ".9", 6};
    case 2: case 7: return {4, ".99", 6};
    case 3: case 8: return {4, ".999", 6};
    case 11: case 16: return {4, ".9", 10};
    case 12: case 17: return {4, ".99", 10};
    case 13: case 18: return {4, ".999", 10};
    case 10: case 15: case 21: return {4, ".", 10};
    case 20: return {4, "", 15};
    case 25: return {1, "", 8};
    case 26: return {1, "", 6};
    default: break;
    }
    if (type >= 30 && type <= 45) return {1, "", 2 * type - 59};
    return {0xFFFF, "", itemGridValueLength};
}

CItemGridDlg::CItemGridDlg(const CItemKind& kind, const CMapStringToString* captions, CWnd* parent)
    : CItemDlgBase(kind, kind.gridResource, captions, parent)
{
}

CItemGridDlg::~CItemGridDlg() { delete m_pGrid; }

void CItemGridDlg::close(int result)
{
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    EndDialog(result);
}

BOOL CItemGridDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_captions.SetCtrlText(m_hWnd, m_kind.captionKeys[0], 0);
    m_captions.SetCtrlText(m_hWnd, m_kind.captionKeys[4], IDOK);
    m_captions.SetCtrlText(m_hWnd, m_kind.captionKeys[5], IDCANCEL);
    if (m_pDb == nullptr || !ownerCode(m_strFabr)) {
        EndDialog(0);
        return TRUE;
    }
    std::vector<BYTE> descriptions;
    WORD count = 0;
    if (xtra::describeItemFields(m_kind.calls(), m_nCatalogueNo, count, descriptions) != 0) {
        close(0);
        return TRUE;
    }
    m_nFields = count;
    WORD shown = 0;
    for (WORD i = 0; i < count; ++i) shown += typeOf(descriptions, i) < itemGridShownBelow ? 1 : 0;

    m_pGrid = xtra::createFormGrid(*this, m_captions, m_kind.gridError, firstFieldRow + shown);
    if (m_pGrid == nullptr) return TRUE;
    const struct {
        UINT row;
        const char* key;
        UINT id;
    } titles[] = {{nameRow, "IDS_STRING24", 2023}, {codeRow, "IDS_STRING25", 2024}, {prefixRow, "IDS_STRING26", 2025}};
    for (const auto& t : titles) xtra::setFormRow(*m_pGrid, t.row, xtra::captionText(m_captions, t.key, t.id));

    std::vector<uint8_t> values = xtra::defaultDataRecords(descriptions, count);
    if (m_record != 0) {
        CFabrRecord item(m_pDb);
        if (!item.SetAddress(m_record)) {
            close(0);
            return TRUE;
        }
        m_pGrid->SetCellText(nameRow, valueCol, item.GetName(), FALSE);
        m_pGrid->SetCellType(codeRow, valueCol, 0, xtra::formCellFormat, "", FALSE);
        m_pGrid->SetCellText(codeRow, valueCol, item.GetText34(), FALSE);
        m_pGrid->SetCellText(prefixRow, valueCol, item.GetText44(), FALSE);
        WORD got = 0;
        if (shown > 0 &&
            m_kind.calls().Inquire(m_nCatalogueNo, m_strFabr, item.GetText34(), count, &got, values.data()) != 0) {
            close(0);
            return TRUE;
        }
    } else {
        m_pGrid->SetCellText(prefixRow, valueCol, m_strDefaultPrefix, FALSE);
    }
    UINT row = firstFieldRow;
    for (WORD i = 0; i < count; ++i) {
        const WORD type = typeOf(descriptions, i);
        if (type >= itemGridShownBelow) continue;
        const BYTE* d = &descriptions[size_t(i) * xtra::ArticleTypes::entrySize];
        const FieldCell cell = FieldCellOf(type);
        xtra::setFormRow(*m_pGrid, row, xtra::fieldText(d + itemGridNameAt, 32), cell.kind, cell.mask);
        m_pGrid->SetCellText(row, valueCol, xtra::fieldText(&values[size_t(i) * xtra::ArticleTypes::dataSize] + itemGridValueAt, 32),
                             FALSE);
        ++row;
    }
    m_pGrid->SetCurrentCell(nameRow, valueCol, FALSE);
    m_pGrid->SetFocus();
    return FALSE;
}

// The values to store: each shown field from its row, cut to what its type keeps; each
// hidden field its default value.
void CItemGridDlg::fillValues(const std::vector<BYTE>& descriptions, std::vector<uint8_t>& values)
{
    const WORD count = WORD(descriptions.size() / xtra::ArticleTypes::entrySize);
    values = xtra::defaultDataRecords(descriptions, count);
    UINT row = firstFieldRow;
    for (WORD i = 0; i < count; ++i) {
        const WORD type = typeOf(descriptions, i);
        if (type >= itemGridShownBelow) continue;
        CString text;
        m_pGrid->GetCellText(row++, valueCol, text);
        xtra::setFieldText(&values[size_t(i) * xtra::ArticleTypes::dataSize] + itemGridValueAt, 32,
                           text.Left(itemGridValueLength).Left(FieldCellOf(type).kept));
    }
}

void CItemGridDlg::OnOK()
{
    if (m_pGrid == nullptr) return;
    CString fabr;
    if (!ownerCode(fabr)) return;
    CFabrRecord item(m_pDb);
    if (m_record != 0 && !item.SetAddress(m_record)) return;
    const CString oldCode = m_record != 0 ? item.GetText34() : CString();
    CString name, code, prefix;
    m_pGrid->GetCellText(nameRow, valueCol, name);
    m_pGrid->GetCellText(codeRow, valueCol, code);
    m_pGrid->GetCellText(prefixRow, valueCol, prefix);
    name = name.Left(itemGridNameLength);
    code = code.Left(m_kind.codeLength);
    prefix = prefix.Left(itemGridPrefixLength);
    if (code.IsEmpty()) {
        message(m_kind.codeRequiredKey, m_kind.codeRequiredString, MB_ICONSTOP);
        return;
    }
    VistaTransaction transaction(task());
    if (!positionOnParent()) return;
    if (m_kind.gridChecksNames) {
        if (nameTaken(name)) {
            message("IDS_STRING46", 2045, MB_ICONSTOP);
            return;
        }
        if (name.IsEmpty()) {
            message("IDS_STRING44", 2043, MB_ICONSTOP);
            return;
        }
    }
    // The descriptions again, as many as the form shows.
    std::vector<BYTE> descriptions;
    WORD count = 0;
    if (xtra::describeItemFields(m_kind.calls(), m_nCatalogueNo, count, descriptions) != 0 || count != m_nFields)
        return;
    std::vector<uint8_t> values;
    fillValues(descriptions, values);
    item.SetId(m_kind.nodeKind);
    item.SetName(name);
    item.SetText44(prefix);
    item.SetText34(code);
    if (m_record != 0) {
        if (m_kind.calls().Modify(m_nCatalogueNo, fabr, oldCode, code, name, count, values.data()) != 0) return;
    } else if (!storeInArticleBase(fabr, code, name, count, values.data())) {
        return;
    }
    finish(item, transaction);
}

CFabrGridDlg::CFabrGridDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemGridDlg(xtra::fabrKind(), captions, parent)
{
}

CFamGridDlg::CFamGridDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemGridDlg(xtra::famKind(), captions, parent)
{
}
