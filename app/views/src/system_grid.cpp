// The system page's grid: the highlighted row (the drop target) with its address in red,
// the row under a point, scrolling by one line, and the label edits handed to the page.
#include "views/system_view.h"

#include "framework/split_frame.h"
#include "framework/working_view.h"

namespace {
constexpr int kOngletSysteme = 5;
}

int CAsiGrilleSyst::SetLigneSurlignee(int nLigne) {
    const int ancienne = m_nLigneSurlignee;
    if (nLigne == ancienne) return ancienne;
    m_nLigneSurlignee = nLigne;
    if (GetSafeHwnd()) {
        if (nLigne > 0) RedrawCell(UINT(nLigne), 0);
        if (ancienne > 0) RedrawCell(UINT(ancienne), 0);
    }
    return ancienne;
}

// The rows' own rectangles decide, so that scrolling and the title row need no arithmetic.
BOOL CAsiGrilleSyst::LigneDepuisPoint(CPoint point, int& nLigne, int& nColonne) {
    nColonne = 0;
    if (!m_pView || !GetSafeHwnd()) return FALSE;
    m_pView->ScreenToClient(&point);
    const int rangees = int(GetRowCount());
    const UINT derniereColonne = GetColCount() > 0 ? UINT(GetColCount() - 1) : 0;
    RECT derniere;
    GetCellRect(0, derniereColonne, &derniere);
    if (point.x > derniere.right) return FALSE;
    for (int ligne = 0; ligne < rangees; ++ligne) {
        RECT cellule;
        GetCellRect(UINT(ligne), 0, &cellule);
        if (point.y >= cellule.top && point.y < cellule.bottom) {
            nLigne = ligne;
            return TRUE;
        }
    }
    return FALSE;
}

void CAsiGrilleSyst::Defiler(BOOL bBas) {
    if (m_pView) m_pView->SendMessage(WM_VSCROLL, bBas ? SB_LINEDOWN : SB_LINEUP, 0);
}

void CAsiGrilleSyst::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) {
    const BOOL surlignee = col == 0 && row >= 1 && int(row) == m_nLigneSurlignee;
    const COLORREF avant = pDC->SetTextColor(surlignee ? RGB(255, 0, 0) : RGB(0, 0, 0));
    CAsiGrilleBase::DrawCellText(pDC, row, col, pRect, lpszText);
    pDC->SetTextColor(avant);
}

BOOL CAsiGrilleSyst::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) {
    CString avant;
    GetCellText(row, col, avant);
    if (!CAsiGrilleBase::OnCellChange(row, col, lpszText, index)) return FALSE;
    CString apres;
    GetCellText(row, col, apres);
    if (apres == avant) return TRUE;
    CAsiSystView* vue = m_pVue;
    if (!vue)
        if (auto* cadre = dynamic_cast<CSplitFrame*>(GetParentFrame()))
            if (CWorkingView* travail = cadre->GetWorkingView())
                vue = dynamic_cast<CAsiSystView*>(travail->GetView(kOngletSysteme));
    return vue ? vue->OnLibelleModifie(int(row)) : 0;
}
