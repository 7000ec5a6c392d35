// The edit form of a manufacturer or a product group: checks the name and the code
// (generating a free code when none is typed), then stores the item in the article base
// and in the tree, in the transaction of the catalogue's task.
#include <windows.h>

#include "article_types.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/item_dialogs.h"
#include "xtra/xtra_app.h"

namespace {
constexpr int itemNameEdit = 1250, codeEdit = 1251, itemPrefixEdit = 1252;
constexpr int itemNameLabel = 1050, codeLabel = 1051, itemPrefixLabel = 1052;
constexpr int itemNameLength = 31, itemPrefixLength = 3;
// Generated codes: the name's first characters, then the stem with 00 to 98.
constexpr int codeCandidates = 100;
} // namespace

CItemEditDlg::CItemEditDlg(const CItemKind& kind, const CMapStringToString* captions, CWnd* parent)
    : CItemDlgBase(kind, kind.editResource, captions, parent)
{
}

BOOL CItemEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int ids[6] = {0, itemNameLabel, codeLabel, itemPrefixLabel, IDOK, IDCANCEL};
    for (int i = 0; i < 6; ++i) m_captions.SetCtrlText(m_hWnd, m_kind.captionKeys[i], ids[i]);
    CAddCatalogue* catalogue = xtraApp()->FindCatalogue(0);
    if (catalogue == nullptr || m_pDb == nullptr) {
        EndDialog(0);
        return TRUE;
    }
    const struct {
        WORD column;
        int label, edit;
    } columns[] = {{m_kind.codeColumn, codeLabel, codeEdit}, {m_kind.prefixColumn, itemPrefixLabel, itemPrefixEdit}};
    for (const auto& c : columns) {
        WORD view = xtra::columnShown;
        if (catalogue->GetColumnVis(c.column, &view) && view == xtra::columnHidden) {
            GetDlgItem(c.label)->ShowWindow(SW_HIDE);
            GetDlgItem(c.edit)->ShowWindow(SW_HIDE);
        }
    }
    SendDlgItemMessage(itemNameEdit, EM_LIMITTEXT, itemNameLength);
    SendDlgItemMessage(codeEdit, EM_LIMITTEXT, m_kind.codeLength);
    SendDlgItemMessage(itemPrefixEdit, EM_LIMITTEXT, itemPrefixLength);
    if (m_record != 0) {
        CFabrRecord item(m_pDb);
        if (!item.SetAddress(m_record)) {
            EndDialog(0);
            return TRUE;
        }
        // The code of an existing item names it in the article base: it cannot change.
        GetDlgItem(codeEdit)->EnableWindow(FALSE);
        SetDlgItemText(itemNameEdit, item.GetName());
        SetDlgItemText(codeEdit, item.GetText34());
        SetDlgItemText(itemPrefixEdit, item.GetText44());
    }
    return TRUE;
}

// The first candidate free in the article base. An empty name gives no code (an empty
// code cannot name an item there).
bool CItemEditDlg::generateCode(const CString& fabr, const CString& name, CString& code)
{
    if (name.IsEmpty()) return false;
    CString candidate = name.Left(m_kind.codeLength);
    for (int i = 0; i < codeCandidates; ++i) {
        if (i > 0) candidate.Format("%s%02d", (LPCSTR)name.Left(m_kind.codeStem), i - 1);
        if (!xtra::itemCodeInUse(m_kind.calls(), m_nCatalogueNo, fabr, candidate)) {
            code = candidate;
            return true;
        }
    }
    return false;
}

void CItemEditDlg::OnOK()
{
    CString fabr;
    if (!ownerCode(fabr)) return;
    CFabrRecord item(m_pDb);
    if (m_record != 0 && !item.SetAddress(m_record)) return;
    CString name, code, prefix;
    GetDlgItemText(itemNameEdit, name);
    GetDlgItemText(codeEdit, code);
    GetDlgItemText(itemPrefixEdit, prefix);
    if (m_record != 0) code = item.GetText34();
    if (m_kind.codeFirst && code.IsEmpty() && !generateCode(fabr, name, code)) {
        message(m_kind.codeRequiredKey, m_kind.codeRequiredString, MB_ICONSTOP);
        return;
    }

    VistaTransaction transaction(task());
    if (!positionOnParent()) return;
    if (nameTaken(name)) {
        message("IDS_STRING46", 2045, MB_ICONSTOP);
        return;
    }
    if (m_kind.nameRequired && name.IsEmpty()) {
        message("IDS_STRING44", 2043, MB_ICONSTOP);
        return;
    }
    if (!m_kind.codeFirst && code.IsEmpty() && !generateCode(fabr, name, code)) {
        message(m_kind.codeRequiredKey, m_kind.codeRequiredString, MB_ICONSTOP);
        return;
    }
    item.SetId(m_kind.nodeKind);
    item.SetName(name);
    item.SetText44(prefix);
    item.SetText34(code);
    if (m_record != 0) {
        if (m_kind.calls().Modify(m_nCatalogueNo, fabr, code, code, name, 0, nullptr) != 0) return;
    } else {
        // New entries start with the default values of their data fields.
        WORD count = 0;
        std::vector<BYTE> descriptions;
        if (xtra::describeItemFields(m_kind.calls(), m_nCatalogueNo, count, descriptions) != 0) count = 0;
        const std::vector<uint8_t> values = xtra::defaultDataRecords(descriptions, count);
        if (!storeInArticleBase(fabr, code, name, count, values.data())) return;
    }
    finish(item, transaction);
}
