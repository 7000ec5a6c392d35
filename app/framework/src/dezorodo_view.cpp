// The framework's drawing view: pages, the background plan, printing, commands, the right
// button and the entry points of the main frame's named functions.
#include "framework/dezorodo_view.h"

#include "framework/dezorodo_app.h"
#include "framework/framework_dialogs.h"
#include "framework/monitor_app.h"
#include "framework/upward_services.h"

#include "afxdlgs.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CDezorodoView, CBaoViewMoniteur)

namespace {
LONG nombrePagesImpression = 1;
} // namespace

void CDezorodoView::SetNombrePagesImpression(LONG nPages) {
    nombrePagesImpression = nPages;
}

LONG CDezorodoView::GetNombrePagesImpression() {
    return nombrePagesImpression;
}

CDezorodoView::CDezorodoView() : m_hDessinGlisse(0), m_nPage(1), m_rcDepot{0, 0, 0, 0}, m_pGlisse(nullptr) {}

CDezorodoView::~CDezorodoView() = default;

CDezorodoDoc* CDezorodoView::GetDocument() const {
    return dynamic_cast<CDezorodoDoc*>(m_pDocument);
}

BOOL CDezorodoView::OnCommand(WPARAM wParam, LPARAM lParam) {
    auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp());
    UINT code = app ? app->CommandeIdentite(LOWORD(wParam), TRUE) : 0;
    if (code != 0) {
        BaoEvenement(LONG(code));
        return TRUE;
    }
    return CBaoViewMoniteur::OnCommand(wParam, lParam);
}

// Pages.

BOOL CDezorodoView::PeutChangerPage(BOOL bSuivante) const {
    return bSuivante ? m_nPage < 4 : m_nPage > 1;
}

int CDezorodoView::ChangerPage(BOOL bSuivante) {
    m_nPage = std::clamp(m_nPage + (bSuivante ? 1 : -1), 1, 4);
    CentPourCent();
    return m_nPage;
}

int CDezorodoView::SetPage(int n) {
    if (n >= 1 && n <= 4) {
        m_nPage = n;
        CentPourCent();
    }
    return m_nPage;
}

BOOL CDezorodoView::GetRectVue(int nPage, RECT* pRect) {
    CDezorodoDoc* document = GetDocument();
    return document ? document->GetRectPage(nPage, pRect) : FALSE;
}

BOOL CDezorodoView::GetFormat(int* pFormat, BOOL* pPaysage, RECT* pRect) {
    CDezorodoDoc* document = GetDocument();
    return document ? document->GetRectFormat(pFormat, pPaysage, pRect) : TRUE;
}

DWORD CDezorodoView::GetFondPlan() {
    CDezorodoDoc* document = GetDocument();
    return document ? document->m_nFondPlan : 0;
}

CInfoGenListe* CDezorodoView::GetInfoGen() {
    CDezorodoDoc* document = GetDocument();
    return document ? document->GetInfoGen(TRUE) : nullptr;
}

BOOL CDezorodoView::ChangerFondPlan(BOOL bPlusPetitPermis, DWORD* pSymbole) {
    CDezorodoDoc* document = GetDocument();
    int format = 4;
    BOOL paysage = TRUE;
    DWORD symbole = 0;
    RECT rect;
    if (document) {
        if (!document->GetRectFormat(&format, &paysage, &rect)) return FALSE;
        symbole = document->m_nFondPlan;
    }
    CDlgFondPlan dialogue(NULL);
    dialogue.m_pFont = framework::Configuration().GetDefaultFont();
    framework::Configuration().GetPath(5, dialogue.m_strFichier);
    dialogue.m_bPlusPetitPermis = bPlusPetitPermis;
    dialogue.SetValeurs(format, paysage, symbole);
    BOOL confirme = dialogue.Afficher();
    if (confirme) {
        if (pSymbole) *pSymbole = dialogue.m_nSymbole;
        if (document) {
            document->m_nFondPlan = dialogue.m_nSymbole;
            document->SetFormat(dialogue.m_nFormat, dialogue.m_bPaysage, nullptr);
            document->SetPropriete("FaceAvantOrientation", dialogue.m_bPaysage ? "2" : "1");
        }
    }
    if (CSelection* selection = SelectionDuCadre(this))
        if (CWnd* proprietaire = selection->GetOwner()) proprietaire->SetFocus();
    return confirme;
}

void CDezorodoView::ClaimsSelection() {
    if (CFrameWnd* cadre = GetParentFrame())
        cadre->SendMessage(framework::msgSelectionChange, kSelectionPrise, reinterpret_cast<LPARAM>(this));
}

BOOL CDezorodoView::SelectionnerIds(const CDWordArray& ids) {
    CSelection* selection = SelectionDuCadre(this);
    if (!selection) return FALSE;
    selection->SetIds(ids, TRUE);
    return TRUE;
}

LONG CDezorodoView::GetActionsSelection(CSelection* pSelection) {
    auto* cadre = dynamic_cast<CCadreAvecSelection*>(GetParentFrame());
    if (!cadre || !pSelection) return 0;
    CObArray objets;
    pSelection->GetObjets(objets);
    return cadre->GetActionsSelection(objets, pSelection->GetType());
}

BOOL CDezorodoView::PositionGlisse(CDragData* pGlisse, POINT* pPixel, BOOL* pDrapeau) {
    if (!pGlisse) return FALSE;
    POINT pixel;
    pGlisse->GetPosition(nullptr, &pixel);
    ScreenToClient(&pixel);
    short px = short(pixel.x), py = short(pixel.y), lx = 0, ly = 0;
    GetPixelSize(&px, &lx);
    GetPixelSize(&py, &ly);
    POINT p{m_ptOrigineFenetre.x + lx, m_ptOrigineFenetre.y - ly};
    AjusterPointGrille(&p);
    m_ptCourant = p;
    if (pPixel) *pPixel = pixel;
    if (pDrapeau) *pDrapeau = FALSE;
    return TRUE;
}

// The frame is never resized: the view answers the largest size of the document's aspect.
SIZE* CDezorodoView::AjusterFenetre(SIZE* pTailleClient) {
    if (!pTailleClient) return pTailleClient;
    CRect client(0, 0, 0, 0);
    if (m_hWnd) GetClientRect(&client);
    RECT doc = rectTravail();
    double a = doc.top != doc.bottom ? (double(doc.right) - doc.left) / (double(doc.top) - doc.bottom) : 1.0;
    LONG w = client.Width(), h = client.Height();
    if (!(a > 0.0)) {
        *pTailleClient = SIZE{w, h};
    } else if (h * a >= w) {
        *pTailleClient = SIZE{w, LONG(w / a + 0.5)};
    } else {
        *pTailleClient = SIZE{LONG(h * a + 0.5), h};
    }
    return pTailleClient;
}

// Painting: the content first, the bands and the border over what lies outside the sheet.

void CDezorodoView::OnPaint() {
    CPaintDC dc(this);
    CRect peinture(dc.m_ps.rcPaint);
    peinture.InflateRect(2, 2);
    CRect client;
    GetClientRect(&client);
    int etat = dc.SaveDC();
    m_rcPeinture = peinture;
    m_bPeinture = TRUE;
    OnPrepareDC(&dc);
    OnDraw(&dc);
    m_bPeinture = FALSE;
    dc.RestoreDC(etat);
    peindreCadre(&dc, client);
    if (MO_GetHwnd() == m_hWnd && !m_bDefilement) {
        OnPrepareDC(&dc);
        MO_Rafraichit(dc.GetSafeHdc());
    }
}

void CDezorodoView::OnDraw(CDC* pDC) {
    CBaoViewMoniteur::OnDraw(pDC);
}

// Keys and the right button.

void CDezorodoView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CBaoViewMoniteur::OnKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == VK_ESCAPE) Invalidate();
}

void CDezorodoView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CBaoViewMoniteur::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CDezorodoView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CBaoViewMoniteur::OnChar(nChar, nRepCnt, nFlags);
}

void CDezorodoView::OnRButtonUp(UINT, CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT p = point;
    dc.DPtoLP(&p);
    m_ptEnfonce = m_ptRelache = p;
    SetFocus();
    if (!m_bEngage && dansRectTravail(p)) {
        *BaoGetX1() = p.x;
        *BaoGetY1() = p.y;
        BaoEvenement(kEvenementBoutonDroit);
    }
}

// Printing: one page of the four, or the page the selection names.

BOOL CDezorodoView::selectionImprimee(CPrintInfo* pInfo) const {
    return pInfo && pInfo->m_pPD && (pInfo->m_pPD->m_pd.Flags & PD_SELECTION);
}

BOOL CDezorodoView::OnPreparePrinting(CPrintInfo* pInfo) {
    delete pInfo->m_pPD;
    pInfo->m_pPD = new CPrintDialog(FALSE, PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_PAGENUMS);
    pInfo->SetMinPage(1);
    auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp());
    pInfo->SetMaxPage(app && app->EstModeP() ? 1 : UINT(std::max<LONG>(1, nombrePagesImpression)));
    LONG sens = 0;
    SendMessage(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&sens));
    if (sens == 0) return FALSE;
    return app ? app->PreparerImpression(pInfo) : DoPreparePrinting(pInfo);
}

void CDezorodoView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CBaoViewMoniteur::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting() || !pInfo) return;
    if (selectionImprimee(pInfo)) {
        pInfo->m_nCurPage = 2;
        pInfo->m_nFromPage = 2;
        pInfo->m_nToPage = 2;
        pInfo->m_bContinuePrinting = TRUE;
    }
    CSize etendue = pDC->GetWindowExt();
    UINT page = pInfo->m_nCurPage;
    pDC->SetWindowOrg(page % 2 == 1 ? -etendue.cx : 0, -LONG((page - 1) / 2) * etendue.cy);
}

void CDezorodoView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CBaoViewMoniteur::OnPrint(pDC, pInfo);
    if (selectionImprimee(pInfo)) pInfo->SetMaxPage(pInfo->m_nCurPage);
}

void CDezorodoView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    CBaoViewMoniteur::OnEndPrintPreview(pDC, pInfo, point, pView);
}
