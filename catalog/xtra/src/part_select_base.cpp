// What both part selection dialogs share: the quantity and product-group controls, the
// grid of the chosen directory's part numbers with the quantity range of the current one,
// and OK, which builds every output aside and writes them all at once.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "part_grid.h"
#include "part_lookup.h"
#include "xtra/add_catalogue.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/select_dialogs.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {
// A click on the quantity radio leaves thirteen blanks in the product-group edit.
const CQuantityChoiceDlg::Layout quantityLayout{CPartSelectBase::quantityEdit, CPartSelectBase::groupEdit,
                                                "             ", true};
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

BEGIN_MESSAGE_MAP(CPartSelectBase, CQuantityChoiceDlg)
    ON_EN_SETFOCUS(CPartSelectBase::quantityEdit, OnQuantityFocus)
    ON_EN_SETFOCUS(CPartSelectBase::groupEdit, OnGroupFocus)
END_MESSAGE_MAP()

CPartSelectBase::CPartSelectBase(UINT resource, const CMapStringToString* captions, CWnd* parent, UINT gridRows)
    : CQuantityChoiceDlg(resource, parent, quantityLayout), m_captions(captions), m_nGridRows(gridRows)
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
    m_pGrid = new CPartSelectGrid(*this);
    if (!xtra::placeGrid(*this, *m_pGrid, 800, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 800, m_captions,
                         "Error !")) {
        delete m_pGrid;
        m_pGrid = nullptr;
        return false;
    }
    xtra::shapePartGrid(*this, *m_pGrid, m_nGridRows, 3);
    m_pGrid->EnableRowResize(FALSE);
    m_pGrid->SetColumnWidth(1, 100, 0);
    m_pGrid->SetColumnWidth(2, 300, 0);
    xtra::titleColumns(*m_pGrid, m_captions, {{1, "IDS_STRING20", 2019}, {2, "IDS_STRING21", 2020}}, 0);
    initQuantityChoice(oneList);
    return true;
}

UINT CPartSelectBase::currentRow() { return m_pGrid != nullptr ? LOWORD(m_pGrid->GetCurrentCell()) : 0; }

void CPartSelectBase::fillGrid(RdmAddr directory, int position)
{
    if (m_pGrid == nullptr) return;
    m_gridDirectory = directory;
    m_pGrid->SetRedraw(FALSE);
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    xtra::visitPartsOf(m_pDb, directory, [&](UINT row, CRefRecord& ref) {
        if (row >= m_pGrid->GetRowCount()) return false;
        m_pGrid->SetCellText(row, 1, ref.GetDataText(), FALSE);
        m_pGrid->SetCellText(row, 2, ref.GetText40(), FALSE);
        return true;
    });
    m_pGrid->SetCurrentCell(UINT(std::max(position, 0) + 1), 1, FALSE);
    OnGridRowChanged(currentRow());
    enableControl(IDOK, chosenPart() != 0);
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->Invalidate();
}

RdmAddr CPartSelectBase::chosenPart() { return xtra::partAtRow(m_pDb, m_gridDirectory, currentRow()); }

void CPartSelectBase::OnGridRowChanged(UINT row)
{
    if (m_pDb == nullptr || row == 0) return;
    if (const RdmAddr part = chosenPart()) {
        CRefRecord ref(m_pDb);
        if (ref.SetAddress(part)) rangeFromPart(ref);
        enableControl(IDOK, true);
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
    fillQuantityRecord(quantity, m_pDb, ref.GetUnit());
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
