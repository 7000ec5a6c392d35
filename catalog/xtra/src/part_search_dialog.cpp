// The part-number search: the part numbers equal to the typed text, one line per
// manufacturer, their neighbours in key order, and the quantity or product-group text
// taken with the chosen line.
#include <windows.h>

#include <algorithm>
#include <utility>
#include <cstring>

#include "part_grid.h"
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
constexpr UINT searchTemplateId = 131;
constexpr int searchReferenceLength = 17;
constexpr size_t searchTitleRoom = 60;  // a manufacturer's title: 59 characters and the NUL
// A click on the quantity radio empties the product-group edit; the mode leaves the
// buttons as they are.
const CQuantityChoiceDlg::Layout searchQuantityLayout{CPartSearchDlg::quantityEdit, CPartSearchDlg::groupEdit, "", false};
} // namespace

BEGIN_MESSAGE_MAP(CPartSearchDlg, CQuantityChoiceDlg)
    ON_EN_CHANGE(CPartSearchDlg::referenceEdit, OnReferenceChange)
    ON_BN_CLICKED(CPartSearchDlg::nextButton, OnNext)
    ON_BN_CLICKED(CPartSearchDlg::previousButton, OnPrevious)
    ON_BN_CLICKED(CPartSearchDlg::modifyButton, OnModify)
    ON_EN_SETFOCUS(CPartSearchDlg::quantityEdit, OnQuantityFocus)
    ON_EN_SETFOCUS(CPartSearchDlg::groupEdit, OnGroupFocus)
END_MESSAGE_MAP()

CPartSearchDlg::CPartSearchDlg(const CMapStringToString* captions, CWnd* parent)
    : CQuantityChoiceDlg(searchTemplateId, parent, searchQuantityLayout), m_captions(captions)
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
    showControl(modifyButton, false);
    enableControl(IDOK, false);
    m_pCatalogue = xtraApp()->FindCatalogue(0);
    if (m_pCatalogue == nullptr || (m_pDb = m_pCatalogue->GetDb()) == nullptr) return TRUE;
    showControl(modifyButton, m_pCatalogue->GetOpenMode() == xtra::modeWritable);

    m_pGrid = new CPartSearchGrid(*this);
    if (!xtra::placeGrid(*this, *m_pGrid, 800, WS_CHILD | WS_VISIBLE | WS_BORDER, 1, m_captions, "Error !")) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return TRUE;
    }
    xtra::shapePartGrid(*this, *m_pGrid, gridRows, 4);
    for (const auto& [column, width] : {std::pair<UINT, int>{1, 100}, {2, 100}, {3, 300}})
        m_pGrid->SetColumnWidth(column, width, 0);
    xtra::titleColumns(*m_pGrid, m_captions,
                       {{1, "IDS_STRING20", 2019}, {2, "IDS_STRING22", 2021}, {3, "IDS_STRING21", 2020}}, 0);

    SendDlgItemMessage(referenceEdit, EM_LIMITTEXT, searchReferenceLength, 0);
    if (m_pPartRecord != nullptr) {
        auto* part = reinterpret_cast<XtraPartReference*>(m_pPartRecord);
        part->description[0] = 0;
        m_strReference = xtra::fieldText(reinterpret_cast<const BYTE*>(part->reference), sizeof part->reference);
    }
    initQuantityChoice(false);
    SetDlgItemText(referenceEdit, m_strReference);
    fill();
    return TRUE;
}

void CPartSearchDlg::OnReferenceChange()
{
    if (m_pGrid != nullptr) fill();
}

void CPartSearchDlg::fill()
{
    GetDlgItemText(referenceEdit, m_strReference);
    enableControl(IDOK, false);
    if (m_pGrid == nullptr) return;
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    const std::vector<RdmAddr> lines = xtra::partsNamed(m_pDb, m_strReference, "");
    UINT row = 1;
    for (const RdmAddr address : lines) {
        CRefRecord ref(m_pDb);
        if (row >= m_pGrid->GetRowCount() || !ref.SetAddress(address)) break;
        char title[searchTitleRoom] = {};
        PRDXADD_FabrInqTtl(m_pCatalogue->GetNumber(), ref.GetFabr(), title);
        title[searchTitleRoom - 1] = 0;
        m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(row, 2, title, FALSE);
        m_pGrid->SetCellText(row, 3, ref.GetText40(), FALSE);
        ++row;
    }
    if (!lines.empty()) {
        m_pGrid->SetCurrentCell(0, 0, FALSE);
        enableControl(IDOK, true);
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
        rangeFromPart(ref);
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
    fillQuantityRecord(quantity, m_pDb, ref.GetUnit());
    if (m_pPartRecord != nullptr) std::memcpy(m_pPartRecord, &part, sizeof part);
    if (m_pQuantityRecord != nullptr) std::memcpy(m_pQuantityRecord, &quantity, sizeof quantity);
    EndDialog(IDOK);
}
