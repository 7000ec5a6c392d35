// The part-number search: the part numbers equal to the typed text, one line per
// manufacturer, their neighbours in key order, and the quantity or product-group text
// taken with the chosen line.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "part_lookup.h"
#include "prdx/prdx.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/select_dialogs.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {
constexpr UINT templateId = 131;
constexpr LONG quantityMost = 99999999;
constexpr int referenceLength = 17, quantityLength = 5, groupLength = 7;
constexpr size_t titleRoom = 60;  // a manufacturer's title: 59 characters and the NUL
constexpr UINT titleFormat = 0x25, cellFormat = 0x24;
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

BEGIN_MESSAGE_MAP(CPartSearchDlg, CDialog)
    ON_EN_CHANGE(CPartSearchDlg::referenceEdit, OnReferenceChange)
    ON_BN_CLICKED(CPartSearchDlg::nextButton, OnNext)
    ON_BN_CLICKED(CPartSearchDlg::previousButton, OnPrevious)
    ON_BN_CLICKED(CPartSearchDlg::modifyButton, OnModify)
    ON_BN_CLICKED(CPartSearchDlg::quantityRadio, OnQuantityRadio)
    ON_BN_CLICKED(CPartSearchDlg::groupRadio, OnGroupRadio)
    ON_BN_CLICKED(CPartSearchDlg::plusButton, OnPlus)
    ON_BN_CLICKED(CPartSearchDlg::minusButton, OnMinus)
    ON_EN_SETFOCUS(CPartSearchDlg::quantityEdit, OnQuantityFocus)
    ON_EN_SETFOCUS(CPartSearchDlg::groupEdit, OnGroupFocus)
END_MESSAGE_MAP()

CPartSearchDlg::CPartSearchDlg(const CMapStringToString* captions, CWnd* parent)
    : CDialog(templateId, parent), m_captions(captions)
{
}

CPartSearchDlg::~CPartSearchDlg() { delete m_pGrid; }

BOOL CPartSearchDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_captions.SetCtrlText(m_hWnd, "SREF_TITLE", 0);
    m_captions.SetCtrlText(m_hWnd, "SREF_QTY", quantityRadio);
    m_captions.SetCtrlText(m_hWnd, "SREF_NOMFONC", groupRadio);
    m_captions.SetCtrlText(m_hWnd, "SREF_OK", IDOK);
    m_captions.SetCtrlText(m_hWnd, "SREF_CANCEL", IDCANCEL);
    m_captions.SetCtrlText(m_hWnd, "SREF_MODIFY", modifyButton);
    m_captions.SetCtrlText(m_hWnd, "SREF_REF", 1055);
    show(this, modifyButton, false);
    enable(this, IDOK, false);
    m_pCatalogue = xtraApp()->FindCatalogue(0);
    if (m_pCatalogue == nullptr || (m_pDb = m_pCatalogue->GetDb()) == nullptr) return TRUE;
    show(this, modifyButton, m_pCatalogue->GetOpenMode() == xtra::modeWritable);

    CRect rect;
    GetDlgItem(800)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CPartSearchGrid(*this);
    if (!m_pGrid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, 1, TRUE, TRUE, FALSE)) {
        delete m_pGrid;
        m_pGrid = nullptr;
        MessageBox("Error !", xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
        return TRUE;
    }
    LOGFONT font{};
    if (CFont* own = GetFont()) {
        own->GetLogFont(&font);
    } else {
        font.lfHeight = -8;
        font.lfWeight = FW_NORMAL;
        font.lfQuality = DRAFT_QUALITY;
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpyn(font.lfFaceName, xtra::loadString(2515), LF_FACESIZE);
    }
    m_pGrid->SetRowCount(gridRows);
    m_pGrid->SetColCount(4);
    m_pGrid->SetRowNumbers(FALSE);
    m_pGrid->SetColumnLetters(FALSE);
    m_pGrid->SetFont(&font, FALSE);
    for (UINT r = 0; r < gridRows; ++r) m_pGrid->SetRowHeight(r, 20);
    m_pGrid->SetColumnWidth(0, 15, 16);
    const struct {
        UINT column;
        int width;
        const char* key;
        UINT id;
    } columns[] = {{1, 100, "IDS_STRING20", 2019}, {2, 100, "IDS_STRING22", 2021}, {3, 300, "IDS_STRING21", 2020}};
    for (const auto& c : columns) {
        m_pGrid->SetColumnWidth(c.column, c.width, 0);
        m_pGrid->SetColumnTitleType(c.column, 0, titleFormat, "", FALSE);
        m_pGrid->SetColumnType(c.column, 0, cellFormat, "", FALSE);
        m_pGrid->SetColumnTitle(c.column, xtra::captionText(m_captions, c.key, c.id), FALSE);
    }

    m_quantityEdit.SubclassDlgItem(quantityEdit, this, FILTER_DIGITS);
    m_groupEdit.SubclassDlgItem(groupEdit, this, FILTER_DIGITS | FILTER_LETTERS);
    SendDlgItemMessage(referenceEdit, EM_LIMITTEXT, referenceLength, 0);
    m_quantityEdit.LimitText(quantityLength);
    m_groupEdit.LimitText(groupLength);
    if (m_pPartRecord != nullptr) {
        auto* part = reinterpret_cast<XtraPartReference*>(m_pPartRecord);
        part->description[0] = 0;
        m_strReference = xtra::fieldText(reinterpret_cast<const BYTE*>(part->reference), sizeof part->reference);
    }
    const bool group = m_nQuantityMode == 1372 || m_nQuantityMode == 1373 || m_nQuantityMode == 1375;
    CheckDlgButton(quantityRadio, group ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(groupRadio, group ? BST_CHECKED : BST_UNCHECKED);
    const bool hideGroup = m_nQuantityMode == 1371 || m_nQuantityMode == 1374;
    const bool hideQuantity = m_nQuantityMode == 1373 || m_nQuantityMode == 1375;
    show(this, groupRadio, !hideGroup);
    show(this, groupEdit, !hideGroup);
    show(this, quantityRadio, !hideQuantity);
    show(this, quantityEdit, !hideQuantity);
    if (m_nQuantityMode == 1374) enable(this, quantityEdit, false);
    if (m_nQuantityMode == 1375) enable(this, groupEdit, false);
    setQuantity(m_nQuantity > 0 ? m_nQuantity : 1);
    m_groupEdit.SetWindowText(m_strGroupText.Left(groupLength));
    SetDlgItemText(referenceEdit, m_strReference);
    fill();
    return TRUE;
}

void CPartSearchDlg::setQuantity(LONG value)
{
    CString text;
    text.Format("%ld", long(value));
    m_quantityEdit.SetWindowText(text);
}

void CPartSearchDlg::OnReferenceChange()
{
    if (m_pGrid != nullptr) fill();
}

void CPartSearchDlg::fill()
{
    GetDlgItemText(referenceEdit, m_strReference);
    enable(this, IDOK, false);
    if (m_pGrid == nullptr) return;
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    const std::vector<RdmAddr> lines = xtra::partsNamed(m_pDb, m_strReference, "");
    UINT row = 1;
    for (const RdmAddr address : lines) {
        CRefRecord ref(m_pDb);
        if (row >= m_pGrid->GetRowCount() || !ref.SetAddress(address)) break;
        char title[titleRoom] = {};
        PRDXADD_FabrInqTtl(m_pCatalogue->GetNumber(), ref.GetFabr(), title);
        title[titleRoom - 1] = 0;
        m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(row, 2, title, FALSE);
        m_pGrid->SetCellText(row, 3, ref.GetText40(), FALSE);
        ++row;
    }
    if (!lines.empty()) {
        m_pGrid->SetCurrentCell(0, 0, FALSE);
        enable(this, IDOK, true);
        OnGridRowChanged(LOWORD(m_pGrid->GetCurrentCell()));
    }
    m_pGrid->Invalidate();
}

RdmAddr CPartSearchDlg::lineRecord(UINT row)
{
    if (row == 0 || m_pDb == nullptr) return 0;
    const std::vector<RdmAddr> lines = xtra::partsNamed(m_pDb, m_strReference, "");
    return row <= lines.size() ? lines[row - 1] : 0;
}

void CPartSearchDlg::OnGridRowChanged(UINT row)
{
    CRefRecord ref(m_pDb);
    if (const RdmAddr address = lineRecord(row); address != 0 && ref.SetAddress(address))
        m_quantityEdit.SetRange(std::max<LONG>(ref.GetMinimum(), 1), std::max<LONG>(ref.GetMaximum(), 1),
                                std::max<LONG>(ref.GetIncrement(), 1));
}

void CPartSearchDlg::step(bool forward)
{
    if (m_pDb == nullptr) return;
    CWaitCursor wait;
    GetDlgItemText(referenceEdit, m_strReference);
    CString found;
    if (xtra::neighbourPart(m_pDb, m_strReference, forward, found))
        SetDlgItemText(referenceEdit, found);
    else
        MessageBeep(MB_OK);
}

void CPartSearchDlg::OnNext() { step(true); }

void CPartSearchDlg::OnPrevious() { step(false); }

void CPartSearchDlg::OnModify()
{
    if (m_pCatalogue == nullptr || m_pCatalogue->GetOpenMode() != xtra::modeWritable) return;
    {
        CRefAdminDlg management(m_captions.GetMap(), this);
        management.DoModal();
    }
    fill();
}

void CPartSearchDlg::OnQuantityRadio()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
    m_quantityEdit.SetFocus();
    m_quantityEdit.SetSel(0, -1);
    for (UINT id : {UINT(plusButton), UINT(minusButton), UINT(quantityEdit)}) enable(this, id, true);
    enable(this, groupEdit, false);
    m_groupEdit.SetWindowText("");
    setQuantity(1);
}

void CPartSearchDlg::OnGroupRadio()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
    for (UINT id : {UINT(plusButton), UINT(minusButton), UINT(quantityEdit)}) enable(this, id, false);
    enable(this, groupEdit, true);
    m_groupEdit.SetFocus();
    m_groupEdit.SetSel(0, -1);
    m_groupEdit.SetWindowText("");
    setQuantity(1);
}

void CPartSearchDlg::OnQuantityFocus()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
}

void CPartSearchDlg::OnGroupFocus()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
}

void CPartSearchDlg::OnPlus()
{
    CString text;
    m_quantityEdit.GetWindowText(text);
    const LONG next = std::strtol(text, nullptr, 10) + 1;
    if (next < quantityMost) setQuantity(next);
}

void CPartSearchDlg::OnMinus()
{
    CString text;
    m_quantityEdit.GetWindowText(text);
    const LONG next = std::strtol(text, nullptr, 10) - 1;
    if (next >= 1) setQuantity(next);
}

void CPartSearchDlg::OnOK()
{
    if (m_pGrid == nullptr) return;
    GetDlgItemText(referenceEdit, m_strReference);
    CRefRecord ref(m_pDb);
    const RdmAddr address = lineRecord(LOWORD(m_pGrid->GetCurrentCell()));
    if (address == 0 || !ref.SetAddress(address) || ref.GetDataText() != m_strReference) return;
    XtraPartReference part{};
    if (m_pPartRecord != nullptr) std::memcpy(&part, m_pPartRecord, sizeof part);
    part.batch = ref.GetBatch();
    xtra::setFieldText(reinterpret_cast<BYTE*>(part.fabr), sizeof part.fabr, ref.GetFabr());
    xtra::setFieldText(reinterpret_cast<BYTE*>(part.reference), sizeof part.reference, ref.GetDataText());
    xtra::setFieldText(reinterpret_cast<BYTE*>(part.description), sizeof part.description, ref.GetText40());
    XtraQuantityRecord quantity{};
    if (m_pQuantityRecord != nullptr) std::memcpy(&quantity, m_pQuantityRecord, sizeof quantity);
    CString text;
    m_quantityEdit.GetWindowText(text);
    quantity.quantity = int32_t(std::strtol(text, nullptr, 10));
    WORD mode = m_nQuantityMode;
    if (mode == 1370 && IsDlgButtonChecked(groupRadio)) mode = 1372;
    else if (mode == 1372 && IsDlgButtonChecked(quantityRadio)) mode = 1370;
    quantity.mode = mode;
    CTextRecord unit(m_pDb);
    xtra::setFieldText(reinterpret_cast<BYTE*>(quantity.unit), sizeof quantity.unit,
                       unit.GetTextById(WORD(firstUnitId + ref.GetUnit())));
    m_groupEdit.GetWindowText(text);
    xtra::setFieldText(reinterpret_cast<BYTE*>(quantity.groupText), sizeof quantity.groupText, text);
    if (m_pPartRecord != nullptr) std::memcpy(m_pPartRecord, &part, sizeof part);
    if (m_pQuantityRecord != nullptr) std::memcpy(m_pQuantityRecord, &quantity, sizeof quantity);
    EndDialog(IDOK);
}
