// What both part list management forms share: the catalogue, the choice and running of
// the item dialogs, the part-number form, deletions with the article base's clean-up,
// and the part-number grid.
#include <windows.h>


#include "article_types.h"
#include "part_grid.h"
#include "part_lookup.h"
#include "foundation/byte_io.h"
#include "prdx/prdx.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/item_dialogs.h"
#include "xtra/part_number_dialog.h"
#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {
constexpr WORD shownBelow = 100;
constexpr size_t typeAt = 46;
constexpr int rowHeight = 20;
constexpr UINT gridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;  // 0x50810000
constexpr UINT cellFormat = 0x24;

// Whether the article base describes a data field shown to the user (type code below 100).
BOOL hasShownFields(const CItemArticleCalls& calls, LONG number)
{
    std::vector<BYTE> descriptions;
    WORD count = 0;
    if (xtra::describeItemFields(calls, number, count, descriptions) != 0) return FALSE;
    for (WORD i = 0; i < count; ++i)
        if (foundation::loadU16(&descriptions[size_t(i) * xtra::ArticleTypes::entrySize + typeAt]) < shownBelow)
            return TRUE;
    return FALSE;
}
} // namespace

CRefAdminBase::CRefAdminBase(UINT resource, const CMapStringToString* captions, CWnd* parent)
    : CDialog(resource, parent), m_captions(captions)
{
    if (CAddCatalogue* catalogue = xtraApp()->FindCatalogue(0)) {
        m_bFabrFields = hasShownFields(xtra::fabrArticleCalls(), catalogue->GetNumber());
        m_bFamFields = hasShownFields(xtra::famArticleCalls(), catalogue->GetNumber());
    }
}

CRefAdminBase::~CRefAdminBase() { delete m_pGrid; }

bool CRefAdminBase::findCatalogue()
{
    m_pCatalogue = xtraApp()->FindCatalogue(0);
    if (m_pCatalogue == nullptr) return false;
    m_pDb = m_pCatalogue->GetDb();
    m_nNumber = m_pCatalogue->GetNumber();
    return m_pDb != nullptr;
}

VistaAppTask* CRefAdminBase::task() const { return m_pDb != nullptr ? dynamic_cast<VistaAppTask*>(m_pDb->GetTask()) : nullptr; }

void CRefAdminBase::message(const CString& text, UINT type)
{
    MessageBox(text, xtra::captionText(m_captions, "IDS_STRING48", 2047), type);
}

int CRefAdminBase::ask(const char* key, UINT id, const CString& name)
{
    CString question;
    question.Format(xtra::captionText(m_captions, key, id), (const char*)name);
    return MessageBox(question, xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OKCANCEL | MB_DEFBUTTON2);
}

bool CRefAdminBase::createGrid(UINT commandId, UINT rows)
{
    m_pGrid = new CRefAdminGrid;
    m_pGrid->SetCommandId(commandId);
    if (!xtra::placeGrid(*this, *m_pGrid, gridPlace, gridStyle, gridPlace, m_captions, "Error !")) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return false;
    }
    xtra::shapePartGrid(*this, *m_pGrid, rows, 3);
    m_pGrid->SetGridStyle(1, TRUE);
    m_pGrid->EnableRowResize(FALSE);
    m_pGrid->SetColumnWidth(1, 100, 0);
    m_pGrid->SetColumnWidth(2, 300, 0);
    m_pGrid->AdjustColumnWidths(-1, 0);
    xtra::titleColumns(*m_pGrid, m_captions, {{1, "IDS_STRING20", 2019}, {2, "IDS_STRING21", 2020}}, 1);
    return true;
}

void CRefAdminBase::enable(UINT id, BOOL on)
{
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

UINT CRefAdminBase::currentRow() { return m_pGrid != nullptr ? LOWORD(m_pGrid->GetCurrentCell()) : 0; }

RdmAddr CRefAdminBase::runItemDialog(WORD level, RdmAddr record, RdmAddr insertAfter, const CString& prefix,
                                     RdmAddr manufacturer)
{
    VistaTransaction transaction(task());
    RdmAddr stored = 0;
    auto setUp = [&](CItemDlgBase& dialog) {
        dialog.SetCatalogueNo(m_nNumber);
        dialog.SetDatabase(m_pDb);
        dialog.SetDefaultPrefix(prefix);
        dialog.SetRecord(record);
        dialog.SetInsertAfter(insertAfter);
    };
    auto run = [&](CItemDlgBase& dialog) {
        if (dialog.DoModal() == IDOK) stored = dialog.GetRecord();
    };
    if (level == m_pCatalogue->GetParam3()) {
        if (m_bFabrFields) {
            CFabrGridDlg dialog(m_captions.GetMap(), this);
            setUp(dialog);
            run(dialog);
        } else {
            CFabrEditDlg dialog(m_captions.GetMap(), this);
            setUp(dialog);
            run(dialog);
        }
    } else if (level == m_pCatalogue->GetParam4()) {
        if (m_bFamFields) {
            CFamGridDlg dialog(m_captions.GetMap(), this);
            setUp(dialog);
            dialog.SetParentRecord(manufacturer);
            run(dialog);
        } else {
            CFamEditDlg dialog(m_captions.GetMap(), this);
            setUp(dialog);
            dialog.SetParentRecord(manufacturer);
            run(dialog);
        }
    } else {
        CHierRef dialog(m_captions.GetMap(), this);
        dialog.SetDatabase(m_pDb);
        dialog.SetCatalogueNo(m_nNumber);
        dialog.SetDefaultPrefix(prefix);
        dialog.SetItem(record);
        dialog.SetInsertAfter(insertAfter);
        dialog.SetArticleBase(m_pCatalogue->GetArticleCount() > 0);
        if (dialog.DoModal() == IDOK) stored = dialog.GetItem();
    }
    if (stored != 0) transaction.Commit();
    return stored;
}

bool CRefAdminBase::removeItem(RdmAddr item, WORD level, const CString& fabrOfGroup)
{
    CFabrRecord record(m_pDb);
    if (!record.SetAddress(item)) return false;
    const CString name = record.GetName(), code = record.GetText34();
    const WORD fabrLevel = m_pCatalogue->GetParam3(), famLevel = m_pCatalogue->GetParam4();
    const char* key = level == fabrLevel ? "IDS_STRING12" : level == famLevel ? "IDS_STRING13" : "IDS_STRING1";
    const UINT id = level == fabrLevel ? 2011 : level == famLevel ? 2012 : 2000;
    if (ask(key, id, name) != IDOK) return false;
    CWaitCursor wait;
    CHierRef tool(m_captions.GetMap(), this);
    tool.SetDatabase(m_pDb);
    tool.SetCatalogueNo(m_nNumber);
    tool.SetArticleBase(m_pCatalogue->GetArticleCount() > 0);
    // The catalogue's deletion is committed before the article base loses anything.
    const bool deleted = tool.DeleteItem(item, TRUE) != FALSE;
    CFabrRecord counter(m_pDb);
    LONG left = 0;
    if (level == fabrLevel && counter.CountRefMatches(code, &left) && left == 0) {
        PRDXADD_FabrDelete(m_nNumber, code);
    } else if (level == famLevel && counter.CountRefsInDirs(fabrOfGroup, code, &left) && left == 0) {
        PRDXADD_FamDelete(m_nNumber, fabrOfGroup, code);
    }
    return deleted;
}

RdmAddr CRefAdminBase::runPartDialog(RdmAddr record, RdmAddr manufacturer, RdmAddr group)
{
    VistaTransaction transaction(task());
    CPartNumberDlg dialog(m_captions.GetMap(), this);
    dialog.SetCatalogueNo(m_nNumber);
    dialog.SetDatabase(m_pDb);
    dialog.SetRecord(record);
    dialog.SetFabrRecord(manufacturer);
    dialog.SetFamRecord(group);
    if (dialog.DoModal() != IDOK) return 0;
    transaction.Commit();
    return dialog.GetRecord();
}

bool CRefAdminBase::removePart(RdmAddr ref)
{
    CRefRecord record(m_pDb);
    if (!record.SetAddress(ref)) return false;
    if (ask("IDS_STRING2", 2001, record.GetDataText()) != IDOK) return false;
    CWaitCursor wait;
    CHierRef tool(m_captions.GetMap(), this);
    tool.SetDatabase(m_pDb);
    tool.SetCatalogueNo(m_nNumber);
    tool.SetArticleBase(m_pCatalogue->GetArticleCount() > 0);
    return tool.DeleteRef(ref) != 0;
}

RdmAddr CRefAdminBase::partAtRow(RdmAddr owner, UINT row) const { return xtra::partAtRow(m_pDb, owner, row); }

int CRefAdminBase::fillParts(RdmAddr owner, RdmAddr select, UINT limit)
{
    int selected = 0;
    const bool read = xtra::visitPartsOf(m_pDb, owner, [&](UINT row, CRefRecord& ref) {
        if (limit != 0 && row > limit) return false;
        if (row >= m_pGrid->GetRowCount()) m_pGrid->InsertRow(row, rowHeight);
        m_pGrid->SetCellType(row, 1, 1, cellFormat, "", FALSE);
        m_pGrid->SetCellType(row, 2, 1, cellFormat, "", FALSE);
        m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(row, 2, ref.GetText40(), FALSE);
        if (ref.GetAddress() == select) selected = int(row);
        return true;
    });
    return read ? selected : -1;
}
