// The frame that runs a drag: it holds the mouse while the drag lasts, tells the windows
// under the cursor, shows the cursor of their answer and ends the drag on the release.
#include "framework/drag_drop.h"

IMPLEMENT_DYNCREATE(CDragFrame, CBaoMDIChildWndMoniteur)

BEGIN_MESSAGE_MAP(CDragFrame, CBaoMDIChildWndMoniteur)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_REGISTERED_MESSAGE(framework::msgDragStart, OnDragStart)
END_MESSAGE_MAP()

namespace {
LPARAM adresseGlisse(CDragData* glisse) { return reinterpret_cast<LPARAM>(glisse); }
} // namespace

CDragFrame::CDragFrame()
    : m_pGlisse(nullptr), m_pCible(nullptr), m_nCurseur(0), m_hCurseurSauve(nullptr), m_hWndCible(nullptr) {}

CDragFrame::~CDragFrame() = default;

void CDragFrame::OnBeginDrag() {}

LRESULT CDragFrame::OnDragStart(WPARAM, LPARAM lParam) {
    m_pGlisse = reinterpret_cast<CDragData*>(lParam);
    m_hCurseurSauve = ::GetCursor();
    SetDragCursor(0);
    OnBeginDrag();
    SetCapture();
    if (m_pGlisse) m_pGlisse->SetDropEffect(2);
    return kMessageTraite;
}

CWnd* CDragFrame::WindowUnderPoint(UINT, POINT ptEcran) {
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (!client.PtInRect(ptEcran)) return nullptr;
    return CWnd::FromHandle(::WindowFromPoint(ptEcran));
}

void CDragFrame::SetDragCursor(WORD nIndex) {
    WORD id = nIndex > 0 && nIndex < m_awCurseurs.GetSize() ? m_awCurseurs[nIndex] : 0;
    if (nIndex != m_nCurseur && AfxGetApp()) {
        if (id != 0) {
            HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR);
            ::SetCursor(::LoadCursor(module, MAKEINTRESOURCE(id)));
        } else {
            ::SetCursor(m_hCurseurSauve);
        }
    }
    m_nCurseur = nIndex;
}

CWnd* CDragFrame::cibleVivante() const {
    // A target destroyed during the drag is no longer told anything.
    if (!m_pCible || !::IsWindow(m_hWndCible) || CWnd::FromHandlePermanent(m_hWndCible) != m_pCible) return nullptr;
    return m_pCible;
}

void CDragFrame::DragEnter(CWnd* pFenetre) {
    if (!m_pGlisse) return;
    m_pGlisse->SetDropEffect(2);
    m_pCible = pFenetre;
    m_hWndCible = pFenetre ? pFenetre->GetSafeHwnd() : nullptr;
    m_pGlisse->SetTarget(pFenetre);
    if (pFenetre) pFenetre->SendMessage(framework::msgDragEnter, 0, adresseGlisse(m_pGlisse));
    SetDragCursor(WORD(m_pGlisse->GetDropEffect()));
}

void CDragFrame::DragMove(CWnd* pFenetre) {
    if (!m_pGlisse || !pFenetre) return;
    pFenetre->SendMessage(framework::msgDragMove, 0, adresseGlisse(m_pGlisse));
    SetDragCursor(WORD(m_pGlisse->GetDropEffect()));
}

void CDragFrame::DragLeave(CWnd* pFenetre) {
    if (pFenetre) pFenetre->SendMessage(framework::msgDragLeave, 0, adresseGlisse(m_pGlisse));
    m_pCible = nullptr;
    m_hWndCible = nullptr;
    m_nCurseur = 0;
    if (m_pGlisse) m_pGlisse->SetTarget(nullptr);
}

void CDragFrame::DragOutside() {
    m_pCible = nullptr;
    m_hWndCible = nullptr;
    m_nCurseur = 0;
    if (m_pGlisse) m_pGlisse->SetTarget(nullptr);
    SetDragCursor(2);
}

void CDragFrame::Drop(CWnd* pFenetre) {
    if (m_pGlisse) m_pGlisse->EndDrag(pFenetre);
    m_pCible = nullptr;
    m_hWndCible = nullptr;
}

void CDragFrame::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_pGlisse) return;
    CPoint ecran = point;
    ClientToScreen(&ecran);
    m_pGlisse->SetPosition(nFlags, ecran.x, ecran.y);
    CWnd* fenetre = WindowUnderPoint(nFlags, ecran);
    if (fenetre) {
        if (fenetre == m_pCible && cibleVivante()) {
            DragMove(fenetre);
        } else {
            DragLeave(cibleVivante());
            DragEnter(fenetre);
        }
    } else {
        if (CWnd* cible = cibleVivante()) DragLeave(cible);
        DragOutside();
    }
}

void CDragFrame::OnLButtonUp(UINT nFlags, CPoint point) {
    CDragData* glisse = m_pGlisse;
    // The release below is the drag's own end, not a loss of the capture.
    m_pGlisse = nullptr;
    ::SetCursor(m_hCurseurSauve);
    ReleaseCapture();
    if (!glisse) return;
    m_pGlisse = glisse;
    CPoint ecran = point;
    ClientToScreen(&ecran);
    glisse->SetPosition(nFlags, ecran.x, ecran.y);
    Drop(cibleVivante());
    m_pGlisse = nullptr;
}

void CDragFrame::AnnulerGlisse() {
    CDragData* glisse = m_pGlisse;
    if (!glisse) return;
    if (CWnd* cible = cibleVivante()) DragLeave(cible);
    glisse->SetDropEffect(0);
    m_pGlisse = nullptr;
    if (CWnd* source = glisse->GetSource()) source->SendMessage(framework::msgDragDone, 0, adresseGlisse(glisse));
    m_nCurseur = 0;
    ::SetCursor(m_hCurseurSauve);
}

void CDragFrame::OnCaptureChanged(CWnd* pWnd) {
    // Another window took the mouse: the drag cannot end by a release here any more.
    if (m_pGlisse && pWnd != this) AnnulerGlisse();
    CBaoMDIChildWndMoniteur::OnCaptureChanged(pWnd);
}
