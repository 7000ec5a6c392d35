// A page of the general-information dialog: the grid of one group's labels and values.
#include "info_gen_dialog.h"

#include <algorithm>
#include <cstring>

#include "infoform/infoform.h"
#include "infoform_ids.h"
#include "widgetry/system_charset.h"

BEGIN_MESSAGE_MAP(CInfoGenPage, CDialog)
    ON_BN_CLICKED(IDC_PAR_DEFAUT, OnParDefaut)
END_MESSAGE_MAP()

namespace {
// Rows are 16-bit in the grid: the title row and at most this many items.
const int mostRows = 0xFFFE;
const int rowHeight = 20;
} // namespace

CInfoGenPage::CInfoGenPage() = default;

BOOL CInfoGenPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect cadre;
    GetDlgItem(IDC_CADRE_GRILLE)->GetWindowRect(&cadre);
    ScreenToClient(&cadre);
    m_grille.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, cadre, this, 0, !m_bLectureSeule, TRUE, FALSE);

    LOGFONT police = {};
    police.lfHeight = 13;
    std::strcpy(police.lfFaceName, "Arial");
    police.lfCharSet = widgetry::SystemCharset();
    m_grille.SetFont(&police, TRUE);

    if (m_pDialogue != nullptr && m_pDialogue->m_pListe != nullptr)
        m_pDialogue->m_pListe->GetElemsGroupe(m_strGroupe, m_elems);
    RemplitGrille(m_grille, m_elems);

    if (m_bLectureSeule) {
        GetDlgItem(IDC_PAR_DEFAUT)->ShowWindow(SW_HIDE);
        GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CInfoGenPage::OnOK()
{
    if (m_pDialogue != nullptr) m_pDialogue->PostMessage(WM_COMMAND, IDOK);
}

void CInfoGenPage::OnCancel()
{
    if (m_pDialogue != nullptr) m_pDialogue->PostMessage(WM_COMMAND, IDCANCEL);
}

void CInfoGenPage::OnParDefaut()
{
    if (m_pDialogue != nullptr) m_pDialogue->SauveDefaut();
}

void CInfoGenPage::RecupereValeurs()
{
    if (m_grille.m_hWnd == nullptr) return;
    // An edit in progress becomes the cell's text first.
    m_grille.CommitEdit();
    for (UINT row = 1; row < m_grille.GetRowCount(); ++row) {
        const DWORD index = m_grille.GetCellData(row, 0);
        if (index == 0 || index > DWORD(m_elems.GetSize())) continue;
        CString valeur;
        m_grille.GetCellText(row, 1, valeur);
        // The whole text: values from the ini file and the project file run past 64
        // characters.
        static_cast<CInfoGenElem*>(m_elems[int(index) - 1])->SetValeur(valeur);
    }
}

void RemplitGrille(CDataGridWnd& grille, const CObArray& elems)
{
    const int count = std::min(int(elems.GetSize()), mostRows);
    grille.SetRowCount(UINT(count) + 1);
    grille.SetColCount(2);
    grille.SetColumnLetters(FALSE);
    grille.SetRowNumbers(FALSE);
    grille.ShowRow(0, FALSE);
    grille.EnableResize(FALSE);
    for (int row = 0; row <= count; ++row) grille.SetRowHeight(UINT(row), rowHeight);

    grille.SetColumnTitle(0, infoform::LoadInfoformString(IDS_COLONNE_INFORMATION), FALSE);
    grille.SetColumnType(0, 0, 0, nullptr, FALSE);
    grille.SetColumnTitle(1, infoform::LoadInfoformString(IDS_COLONNE_VALEUR), FALSE);
    grille.SetColumnType(1, 1, 0, nullptr, FALSE);
    grille.SetColumnWidth(0, 40, 2);
    grille.SetColumnWidth(1, 60, 2);
    grille.AdjustColumnWidths(0, -1);

    // A row's cell data in column 0 is its item's index plus 1 (0: no item), whatever the
    // width of an address.
    grille.SendMessage(WM_SETREDRAW, FALSE);
    for (int i = 0; i < count; ++i) {
        const auto* elem = static_cast<const CInfoGenElem*>(elems[i]);
        const UINT row = UINT(i) + 1;
        grille.SetCellText(row, 0, elem->GetLibelle(), FALSE);
        grille.SetCellData(row, 0, DWORD(i) + 1);
        grille.SetCellText(row, 1, elem->GetValeur(), FALSE);
    }
    grille.SendMessage(WM_SETREDRAW, TRUE);
    grille.Invalidate(TRUE);

    if (grille.GetRowCount() > 1) grille.SetCurrentCell(1, 0, FALSE);
}
