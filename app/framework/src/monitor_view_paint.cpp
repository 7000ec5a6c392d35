// The monitor view's painting: the bands outside the sheet, its border, the axes, the grid,
// the document's content, the tool's feedback; and printing the whole work rectangle.
#include "framework/monitor_view.h"

#include "framework/monitor_app.h"

#include <algorithm>
#include <cstdlib>

void CBaoViewMoniteur::peindreCadre(CDC* pDC, const CRect& client) {
    RECT doc = rectTravail();
    POINT coins[2] = {{doc.left, doc.top}, {doc.right, doc.bottom}};
    {
        CClientDC mapping(this);
        OnPrepareDC(&mapping);
        mapping.LPtoDP(coins, 2);
    }
    LONG L = coins[0].x, T = coins[0].y, R = coins[1].x, B = coins[1].y;
    CBrush face(::GetSysColor(COLOR_3DFACE));
    CBrush* ancienneBrosse = pDC->SelectObject(&face);
    CGdiObject* ancienStylo = pDC->SelectStockObject(NULL_PEN);
    pDC->Rectangle(0, 0, L + 1, client.bottom + 1);
    pDC->Rectangle(R, 0, client.right + 1, client.bottom + 1);
    pDC->Rectangle(L, 0, R + 1, T + 1);
    pDC->Rectangle(L, B, R + 1, client.bottom + 1);
    CPen noir(PS_SOLID, 1, RGB(0, 0, 0)), gris(PS_SOLID, 1, RGB(128, 128, 128)), blanc(PS_SOLID, 1, RGB(255, 255, 255));
    pDC->SelectObject(&noir);
    pDC->MoveTo(L - 1, B);
    pDC->LineTo(L - 1, T - 1);
    pDC->LineTo(R, T - 1);
    pDC->SelectObject(&gris);
    pDC->MoveTo(L - 2, B + 1);
    pDC->LineTo(L - 2, T - 2);
    pDC->LineTo(R + 1, T - 2);
    pDC->SelectObject(&blanc);
    pDC->LineTo(R + 1, B + 1);
    pDC->LineTo(L - 2, B + 1);
    pDC->SelectObject(ancienStylo);
    pDC->SelectObject(ancienneBrosse);
}

void CBaoViewMoniteur::OnPaint() {
    CPaintDC dc(this);
    CRect peinture(dc.m_ps.rcPaint);
    peinture.InflateRect(2, 2);
    CRect client;
    GetClientRect(&client);
    int etat = dc.SaveDC();
    peindreCadre(&dc, client);
    dc.RestoreDC(etat);
    m_rcPeinture = peinture;
    m_bPeinture = TRUE;
    OnPrepareDC(&dc);
    OnDraw(&dc);
    m_bPeinture = FALSE;
    if (MO_GetHwnd() == m_hWnd && !m_bDefilement) MO_Rafraichit(dc.GetSafeHdc());
}

void CBaoViewMoniteur::OnDraw(CDC* pDC) {
    CBaoDocumentMoniteur* document = GetDocumentMoniteur();
    DessinerAxes(pDC);
    if (document && document->GetGrilleDessous()) DessinerGrille(pDC);
    if (!pDC->IsPrinting()) {
        if (m_bPeinture) {
            m_rcMiseAJour = m_rcPeinture;
        } else {
            CRect client;
            GetClientRect(&client);
            m_rcMiseAJour = client;
        }
    }
    if (document) document->Dessiner(pDC, reinterpret_cast<LONG*>(&m_rcMiseAJour));
    if (document && !document->GetGrilleDessous()) DessinerGrille(pDC);
}

void CBaoViewMoniteur::DessinerAxes(CDC* pDC) {
    CBaoDocumentMoniteur* document = GetDocumentMoniteur();
    if (!document || !document->GetAxesVisibles()) return;
    OnPrepareDC(pDC);
    RECT doc = rectTravail();
    CPen axes(PS_DASHDOT, 1, RGB(0, 0, 255));
    CPen* ancienStylo = pDC->SelectObject(&axes);
    CGdiObject* ancienneBrosse = pDC->SelectStockObject(NULL_BRUSH);
    pDC->MoveTo(doc.left, 0);
    pDC->LineTo(doc.right, 0);
    pDC->MoveTo(0, doc.top);
    pDC->LineTo(0, doc.bottom);
    pDC->SelectObject(ancienneBrosse);
    pDC->SelectObject(ancienStylo);
}

void CBaoViewMoniteur::DessinerGrille(CDC* pDC) {
    CBaoDocumentMoniteur* document = GetDocumentMoniteur();
    if (!document) return;
    LONG gx = std::labs(document->GetPasGrilleX()), gy = std::labs(document->GetPasGrilleY());
    if (gx == 0 || gy == 0 || !document->GetGrilleVisible() || !m_bGrilleAffichable || pDC->IsPrinting()) return;
    OnPrepareDC(pDC);
    RECT zone = rectTravail();
    if (m_bPeinture) {
        CRect peinture(m_rcPeinture);
        pDC->DPtoLP(&peinture);
        zone.left = std::max(zone.left, std::min(peinture.left, peinture.right));
        zone.right = std::min(zone.right, std::max(peinture.left, peinture.right));
        zone.top = std::min(zone.top, std::max(peinture.top, peinture.bottom));
        zone.bottom = std::max(zone.bottom, std::min(peinture.top, peinture.bottom));
        if (zone.left > zone.right || zone.bottom > zone.top) return;
    }
    long long x0 = (zone.left / gx - 1LL) * gx, x1 = (zone.right / gx + 1LL) * gx;
    long long y0 = (zone.bottom / gy - 1LL) * gy, y1 = (zone.top / gy + 1LL) * gy;
    CPen grille(PS_SOLID, 1, RGB(210, 210, 210));
    CPen* ancienStylo = pDC->SelectObject(&grille);
    CGdiObject* ancienneBrosse = pDC->SelectStockObject(NULL_BRUSH);
    for (long long x = x0; x <= x1; x += gx) {
        pDC->MoveTo(int(x), int(y0));
        pDC->LineTo(int(x), int(y1));
    }
    for (long long y = y0; y <= y1; y += gy) {
        pDC->MoveTo(int(x0), int(y));
        pDC->LineTo(int(x1), int(y));
    }
    pDC->SelectObject(ancienneBrosse);
    pDC->SelectObject(ancienStylo);
}

BOOL CBaoViewMoniteur::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CBaoViewMoniteur::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CRect impression(pInfo->m_rectDraw);
    pDC->LPtoDP(&impression);
    m_rcMiseAJour = impression;
    OnDraw(pDC);
}

void CBaoViewMoniteur::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    if (CWnd* main = AfxGetMainWnd())
        if (CMenu* systeme = main->GetSystemMenu(FALSE)) systeme->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    BaoEvenement(kEvenementFinApercu);
}
