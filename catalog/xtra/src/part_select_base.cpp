// What both part selection dialogs share: the quantity and product-group controls, the
// grid of the chosen directory's part numbers with the quantity range of the current one,
// and OK, which builds every output aside and writes them all at once.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "xtra/add_catalogue.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/select_dialogs.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {
constexpr LONG quantityMost = 99999999;
constexpr int groupTextLength = 7;  // the quantity record's text holds 7 characters and its NUL
constexpr int rowHeight = 20;
constexpr UINT titleFormat = 0x25, cellFormat = 0x24;
constexpr size_t nameRoom = 32;
constexpr WORD firstUnitId = 100;

void show(CWnd* dialog, UINT id, bool visible)
{
    if (CWnd* control = dialog->GetDlgItem(id)) control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void enable(CWnd* dialog, UINT id, bool on)
{
    if (CWnd* control = dialog->GetDlgItem(id)) control->EnableWindow(on);
}
} // namespace

BEGIN_MESSAGE_MAP(CPartSelectGrid, CDataGridWnd)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CPartSelectGrid::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    if (row == m_nRow) return;
    m_nRow = row;
    m_owner.OnGridRowChanged(row);
}

void CPartSelectGrid::OnLButtonDblClk(UINT, CPoint)
{
    GetParent()->PostMessage(WM_COMMAND, IDOK, 0);
}

BEGIN_MESSAGE_MAP(CPartSelectBase, CDialog)
    ON_BN_CLICKED(CPartSelectBase::quantityRadio, OnQuantityRadio)
    ON_BN_CLICKED(CPartSelectBase::groupRadio, OnGroupRadio)
    ON_BN_CLICKED(CPartSelectBase::plusButton, OnPlus)
    ON_BN_CLICKED(CPartSelectBase::minusButton, OnMinus)
    ON_EN_SETFOCUS(CPartSelectBase::quantityEdit, OnQuantityFocus)
    ON_EN_SETFOCUS(CPartSelectBase::groupEdit, OnGroupFocus)
END_MESSAGE_MAP()

CPartSelectBase::CPartSelectBase(UINT resource, const CMapStringToString* captions, CWnd* parent, UINT gridRows)
    : CDialog(resource, parent), m_captions(captions), m_nGridRows(gridRows)
{
}

CPartSelectBase::~CPartSelectBase() { delete m_pGrid; }

bool CPartSelectBase::initCommon(bool oneList)
{
    m_pCatalogue = xtraApp()->FindCatalogue(0);
    if (m_pCatalogue == nullptr || (m_pDb = m_pCatalogue->GetDb()) == nullptr) return false;
    m_captions.SetCtrlText(m_hWnd, "CREF_QTY", quantityRadio);
    m_captions.SetCtrlText(m_hWnd, "CREF_NOMFONC", groupRadio);
    m_captions.SetCtrlText(m_hWnd, "CREF_MODIFY", 1200);
    m_captions.SetCtrlText(m_hWnd, "CREF_SUMMARY", 1054);
    m_captions.SetCtrlText(m_hWnd, "CREF_REF", 1055);
    m_captions.SetCtrlText(m_hWnd, "CREF_TITLE", 0);
    if (oneList) {
        m_captions.SetCtrlText(m_hWnd, "CREF_QUIT", IDOK);
    } else {
        m_captions.SetCtrlText(m_hWnd, "CREF_OK", IDOK);
        m_captions.SetCtrlText(m_hWnd, "CREF_CANCEL", IDCANCEL);
    }
    CRect rect;
    GetDlgItem(800)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CPartSelectGrid(*this);
    if (!m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, 800, TRUE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        MessageBox("Error !", xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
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
    m_pGrid->SetRowCount(m_nGridRows);
    m_pGrid->SetColCount(3);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    m_pGrid->SetFont(&font, FALSE);
    m_pGrid->EnableRowResize(FALSE);
    for (UINT r = 0; r < m_nGridRows; ++r) m_pGrid->SetRowHeight(r, rowHeight);
    m_pGrid->SetColumnWidth(0, 15, 16);
    m_pGrid->SetColumnWidth(1, 100, 0);
    m_pGrid->SetColumnWidth(2, 300, 0);
    const struct {
        UINT column;
        const char* key;
        UINT id;
    } titles[] = {{1, "IDS_STRING20", 2019}, {2, "IDS_STRING21", 2020}};
    for (const auto& t : titles) {
        m_pGrid->SetColumnTitleType(t.column, 0, titleFormat, "", FALSE);
        m_pGrid->SetColumnType(t.column, 0, cellFormat, "", FALSE);
        m_pGrid->SetColumnTitle(t.column, xtra::captionText(m_captions, t.key, t.id), FALSE);
    }

    m_quantityEdit.SubclassDlgItem(quantityEdit, this, FILTER_DIGITS);
    m_quantityEdit.LimitText(5);
    m_quantityEdit.SetRange(1, quantityMost, 1);
    m_groupEdit.SubclassDlgItem(groupEdit, this, FILTER_DIGITS | FILTER_LETTERS);
    m_groupEdit.LimitText(groupTextLength);
    setQuantityValue(m_nQuantity > 0 ? m_nQuantity : 1);
    m_groupEdit.SetWindowText(m_strGroupText.Left(groupTextLength));
    applyQuantityMode(oneList);
    return true;
}

void CPartSelectBase::applyQuantityMode(bool oneList)
{
    const bool group = m_nQuantityMode == 1372 || m_nQuantityMode == 1373 || m_nQuantityMode == 1375;
    CheckDlgButton(quantityRadio, group ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(groupRadio, group ? BST_CHECKED : BST_UNCHECKED);
    const bool hideGroup = m_nQuantityMode == 1371 || m_nQuantityMode == 1374;
    const bool hideQuantity = m_nQuantityMode == 1373 || m_nQuantityMode == 1375;
    for (UINT id : {UINT(groupRadio), UINT(groupEdit)}) show(this, id, !hideGroup);
    for (UINT id : {UINT(quantityRadio), UINT(quantityEdit), UINT(plusButton), UINT(minusButton)})
        show(this, id, !hideQuantity);
    if (m_nQuantityMode == 1374) {
        for (UINT id : {UINT(quantityEdit), UINT(plusButton), UINT(minusButton)}) enable(this, id, false);
        if (oneList) enable(this, quantityRadio, false);
    }
    if (m_nQuantityMode == 1375) {
        enable(this, groupEdit, false);
        if (oneList) enable(this, groupRadio, false);
    }
}

LONG CPartSelectBase::quantityValue()
{
    CString text;
    m_quantityEdit.GetWindowText(text);
    return LONG(std::strtoul(text, nullptr, 10));
}

void CPartSelectBase::setQuantityValue(LONG value)
{
    CString text;
    text.Format("%ld", long(value));
    m_quantityEdit.SetWindowText(text);
}

void CPartSelectBase::OnQuantityRadio()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
    m_quantityEdit.SetFocus();
    m_quantityEdit.SetSel(0, -1);
    for (UINT id : {UINT(quantityEdit), UINT(plusButton), UINT(minusButton)}) enable(this, id, true);
    enable(this, groupEdit, false);
    m_groupEdit.SetWindowText("             ");
    setQuantityValue(1);
}

void CPartSelectBase::OnGroupRadio()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
    enable(this, groupEdit, true);
    m_groupEdit.SetFocus();
    m_groupEdit.SetSel(0, -1);
    for (UINT id : {UINT(quantityEdit), UINT(plusButton), UINT(minusButton)}) enable(this, id, false);
    m_groupEdit.SetWindowText("");
    setQuantityValue(1);
}

void CPartSelectBase::OnQuantityFocus()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
}

void CPartSelectBase::OnGroupFocus()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
}

void CPartSelectBase::OnPlus()
{
    const LONG next = quantityValue() + 1;
    if (next < quantityMost) setQuantityValue(next);
}

void CPartSelectBase::OnMinus()
{
    const LONG next = quantityValue() - 1;
    if (next >= 1) setQuantityValue(next);
}

UINT CPartSelectBase::currentRow() { return m_pGrid != nullptr ? LOWORD(m_pGrid->GetCurrentCell()) : 0; }

void CPartSelectBase::fillGrid(RdmAddr directory, int position)
{
    if (m_pGrid == nullptr) return;
    m_gridDirectory = directory;
    m_pGrid->SetRedraw(FALSE);
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    CFabrRecord node(m_pDb);
    if (directory != 0 && node.SetAddress(directory) && node.SetOwner(xtra::nodeReferencesSet)) {
        CRefRecord ref(m_pDb);
        std::set<RdmAddr> seen;
        UINT row = 1;
        for (BOOL found = ref.FirstMember(xtra::nodeReferencesSet);
             found && row < m_pGrid->GetRowCount() && seen.insert(ref.GetAddress()).second;
             found = ref.NextMember(xtra::nodeReferencesSet), ++row) {
            m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
            m_pGrid->SetCellText(row, 2, ref.GetText40(), FALSE);
        }
    }
    m_pGrid->SetCurrentCell(UINT(std::max(position, 0) + 1), 1, FALSE);
    OnGridRowChanged(currentRow());
    enable(this, IDOK, chosenPart() != 0);
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->Invalidate();
}

RdmAddr CPartSelectBase::chosenPart()
{
    const UINT row = currentRow();
    if (row == 0 || m_gridDirectory == 0) return 0;
    CFabrRecord node(m_pDb);
    CRefRecord ref(m_pDb);
    if (!node.SetAddress(m_gridDirectory) || !node.SetOwner(xtra::nodeReferencesSet)) return 0;
    BOOL found = ref.FirstMember(xtra::nodeReferencesSet);
    for (UINT r = 1; found && r < row; ++r) found = ref.NextMember(xtra::nodeReferencesSet);
    return found ? ref.GetAddress() : 0;
}

void CPartSelectBase::OnGridRowChanged(UINT row)
{
    if (m_pDb == nullptr || row == 0) return;
    if (const RdmAddr part = chosenPart()) {
        CRefRecord ref(m_pDb);
        if (ref.SetAddress(part))
            m_quantityEdit.SetRange(std::max<LONG>(ref.GetMinimum(), 1), std::max<LONG>(ref.GetMaximum(), 1),
                                    std::max<LONG>(ref.GetIncrement(), 1));
        enable(this, IDOK, true);
        return;
    }
    CFabrRecord node(m_pDb);
    LONG count = 0;
    if (m_gridDirectory != 0 && node.SetAddress(m_gridDirectory) &&
        node.CountOwnMembers(&count, xtra::nodeReferencesSet) && count > 0 && LONG(row) > count &&
        count < LONG(m_pGrid->GetRowCount()))
        m_pGrid->SetCurrentCell(UINT(count), 1, FALSE);
}

void CPartSelectBase::OnOK()
{
    if (m_pGrid == nullptr) return;
    UpdateData(TRUE);
    const RdmAddr directory = chosenDirectory();
    if (directory != m_gridDirectory) return;
    const RdmAddr part = chosenPart();
    if (part == 0) return;
    CRefRecord ref(m_pDb);
    CFabrRecord dir(m_pDb);
    if (!ref.SetAddress(part) || !dir.SetAddress(directory)) return;

    // Every output is built here first; a record that cannot be read writes none.
    std::vector<BYTE> names;
    WORD levelCount = 0;
    if (!chosenPath(names, levelCount)) return;
    XtraQuantityRecord quantity{};
    quantity.quantity = int32_t(quantityValue());
    WORD mode = m_nQuantityMode;
    if (mode == 1370 && IsDlgButtonChecked(groupRadio)) mode = 1372;
    else if (mode == 1372 && IsDlgButtonChecked(quantityRadio)) mode = 1370;
    quantity.mode = mode;
    CTextRecord unit(m_pDb);
    xtra::setFieldText(reinterpret_cast<BYTE*>(quantity.unit), sizeof quantity.unit,
                       unit.GetTextById(WORD(firstUnitId + ref.GetUnit())));
    CString groupText;
    m_groupEdit.GetWindowText(groupText);
    xtra::setFieldText(reinterpret_cast<BYTE*>(quantity.groupText), sizeof quantity.groupText, groupText);
    xtra::setFieldText(reinterpret_cast<BYTE*>(quantity.groupPrefix), sizeof quantity.groupPrefix, dir.GetText44());
    XtraPartReference reference{};
    if (m_pPartRecord != nullptr) {
        CFabrRecord manufacturer(m_pDb);
        const RdmAddr fabr = chosenManufacturer();
        if (fabr == 0 || !manufacturer.SetAddress(fabr)) return;
        reference.batch = ref.GetBatch();
        xtra::setFieldText(reinterpret_cast<BYTE*>(reference.fabr), sizeof reference.fabr, manufacturer.GetText34());
        xtra::setFieldText(reinterpret_cast<BYTE*>(reference.fabrName), sizeof reference.fabrName,
                           manufacturer.GetName());
        xtra::setFieldText(reinterpret_cast<BYTE*>(reference.reference), sizeof reference.reference,
                           ref.GetDataText());
        xtra::setFieldText(reinterpret_cast<BYTE*>(reference.description), sizeof reference.description,
                           ref.GetText40());
    }
    saveState(int(currentRow()) - 1);
    if (m_pLevelCount != nullptr) *m_pLevelCount = levelCount;
    if (m_pLevelNames != nullptr && !names.empty()) std::memcpy(m_pLevelNames, names.data(), names.size());
    if (m_pQuantityRecord != nullptr) std::memcpy(m_pQuantityRecord, &quantity, sizeof quantity);
    if (m_pPartRecord != nullptr) std::memcpy(m_pPartRecord, &reference, sizeof reference);
    EndDialog(IDOK);
}
