// What both part list management forms share: the catalogue, the choice and running of
// the item dialogs, the part-number form, deletions with the article base's clean-up,
// and the part-number grid.
#include <windows.h>

#include <set>

#include "article_types.h"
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
constexpr UINT titleFormat = 0x25, cellFormat = 0x24;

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
    CRect rect;
    GetDlgItem(gridPlace)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CRefAdminGrid;
    m_pGrid->SetCommandId(commandId);
    if (!m_pGrid->Create(gridStyle, rect, this, gridPlace, TRUE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        MessageBox("Error !", xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONHAND);
        return false;
    }
    LOGFONT font{};
    if (CFont* own = GetFont()) {
        own->GetLogFont(&font);
    } else {
        font.lfHeight = -8;
        font.lfWeight = FW_NORMAL;
        font.lfQuality = 1;
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpyn(font.lfFaceName, xtra::loadString(2515), LF_FACESIZE);
    }
    m_pGrid->SetRowCount(rows);
    m_pGrid->SetColCount(3);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    m_pGrid->SetFont(&font, FALSE);
    m_pGrid->SetGridStyle(1, TRUE);
    m_pGrid->EnableRowResize(FALSE);
    for (UINT r = 0; r < rows; ++r) m_pGrid->SetRowHeight(r, rowHeight);
    m_pGrid->SetColumnWidth(0, 15, 16);
    m_pGrid->SetColumnWidth(1, 100, 0);
    m_pGrid->SetColumnWidth(2, 300, 0);
    m_pGrid->AdjustColumnWidths(-1, 0);
    const struct {
        UINT column;
        const char* key;
        UINT id;
    } titles[] = {{1, "IDS_STRING20", 2019}, {2, "IDS_STRING21", 2020}};
    for (const auto& t : titles) {
        m_pGrid->SetColumnTitleType(t.column, 0, titleFormat, "", FALSE);
        m_pGrid->SetColumnType(t.column, 1, cellFormat, "", FALSE);
        m_pGrid->SetColumnTitle(t.column, xtra::captionText(m_captions, t.key, t.id), FALSE);
    }
    return true;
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

RdmAddr CRefAdminBase::partAtRow(RdmAddr owner, UINT row) const
{
    if (row == 0) return 0;
    CFabrRecord node(m_pDb);
    CRefRecord ref(m_pDb);
    if (!node.SetAddress(owner) || !node.SetOwner(xtra::nodeReferencesSet)) return 0;
    BOOL found = ref.FirstMember(xtra::nodeReferencesSet);
    for (UINT r = 1; found && r < row; ++r) found = ref.NextMember(xtra::nodeReferencesSet);
    return found ? ref.GetAddress() : 0;
}

int CRefAdminBase::fillParts(RdmAddr owner, RdmAddr select, UINT limit)
{
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(owner) || !node.SetOwner(xtra::nodeReferencesSet)) return -1;
    CRefRecord ref(m_pDb);
    std::set<RdmAddr> seen;
    int selected = 0;
    UINT row = 1;
    for (BOOL found = ref.FirstMember(xtra::nodeReferencesSet);
         found && (limit == 0 || row <= limit) && seen.insert(ref.GetAddress()).second;
         found = ref.NextMember(xtra::nodeReferencesSet), ++row) {
        if (row >= m_pGrid->GetRowCount()) m_pGrid->InsertRow(row, rowHeight);
        m_pGrid->SetCellType(row, 1, 1, cellFormat, "", FALSE);
        m_pGrid->SetCellType(row, 2, 1, cellFormat, "", FALSE);
        m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(row, 2, ref.GetText40(), FALSE);
        if (ref.GetAddress() == select) selected = int(row);
    }
    return selected;
}
