// The monitor view's input: presses, moves, releases, keys, the cursor and activation,
// handed to the interaction engine's current tool and posted as monitor events.
#include "framework/monitor_view.h"

#include "framework/monitor_app.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CBaoViewMoniteur, CView)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SYSKEYDOWN()
    ON_WM_SYSKEYUP()
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
constexpr LONG kShift = 4;
constexpr LONG kControl = 8;

void ecrireRectangle(POINT a, POINT b) {
    *BaoGetX1() = a.x;
    *BaoGetY1() = a.y;
    *BaoGetX2() = b.x;
    *BaoGetY2() = b.y;
}
} // namespace

void CBaoViewMoniteur::passerMessage() {
    if (!MO_GetMessagePresent()) return;
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(MO_GetMessage()));
    MO_SetMessagePresent(0);
}

void CBaoViewMoniteur::AjusterPointGrille(POINT* pPoint) {
    CBaoDocumentMoniteur* document = GetDocumentMoniteur();
    if (!pPoint || !document || !MO_GetAjustementGrille()) return;
    LONG gx = document->GetPasGrilleX(), gy = document->GetPasGrilleY();
    if (gx == 0 || gy == 0) return;
    POINT origine = m_bEngage ? m_ptEnfonce : POINT{0, 0};
    long long dx = (long long)pPoint->x - origine.x, dy = (long long)pPoint->y - origine.y;
    long long rx = dx % gx, ry = dy % gy;
    long long x = origine.x + dx - rx + (double(rx) > gx / 2.0 ? gx : 0);
    long long y = origine.y + dy - ry + (double(ry) > gy / 2.0 ? gy : 0);
    pPoint->x = LONG(x);
    pPoint->y = LONG(y);
}

void CBaoViewMoniteur::BloquerCurseur(CDC* pDC, RECT r) {
    if (r.right == r.left && r.top == r.bottom) {
        ::ClipCursor(NULL);
        m_rcBlocage = rectTravail();
        m_bCurseurBloque = 0;
        return;
    }
    // At least one pixel each way.
    POINT pixel[2] = {{0, 0}, {1, 1}};
    if (pDC) pDC->DPtoLP(pixel, 2);
    LONG px = LONG(std::clamp<long long>(std::llabs((long long)pixel[1].x - pixel[0].x), 1, 0x7FFFFFFF));
    LONG py = LONG(std::clamp<long long>(std::llabs((long long)pixel[1].y - pixel[0].y), 1, 0x7FFFFFFF));
    if (r.right - r.left < px) r.right = r.left + px;
    if (r.top - r.bottom < py) r.top = r.bottom + py;
    m_rcBlocage = r;
    m_bCurseurBloque = 1;
    // The visible logical window.
    LONG vx0 = m_ptOrigineFenetre.x, vx1 = m_ptOrigineFenetre.x + m_szFenetre.cx;
    LONG vy0 = m_ptOrigineFenetre.y, vy1 = m_ptOrigineFenetre.y + m_szFenetre.cy;
    r.left = std::max(r.left, std::min(vx0, vx1));
    r.right = std::min(r.right, std::max(vx0, vx1));
    r.top = std::min(r.top, std::max(vy0, vy1));
    r.bottom = std::max(r.bottom, std::min(vy0, vy1));
    CBaoDocumentMoniteur* document = GetDocumentMoniteur();
    LONG gx = document ? document->GetPasGrilleX() : 0, gy = document ? document->GetPasGrilleY() : 0;
    if (!GetAutoScroll() && gx != 0 && gy != 0) {
        // Keep the snapped points inside: half a step subtracted horizontally, added vertically.
        LONG hx = gx / 2, hy = gy / 2;
        if ((r.left - hx) - ((r.left - hx) % gx) < r.left) r.left += gx;
        if ((r.right - hx) - ((r.right - hx) % gx) > r.right) r.right -= gx;
        if ((r.top + hy) - ((r.top + hy) % gy) > r.top) r.top -= gy;
        if ((r.bottom + hy) - ((r.bottom + hy) % gy) < r.bottom) r.bottom += gy;
    }
    POINT coins[2] = {{r.left, r.top}, {r.right, r.bottom}};
    if (pDC) pDC->LPtoDP(coins, 2);
    CRect ecran(std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x),
                std::max(coins[0].y, coins[1].y));
    if (m_hWnd) ClientToScreen(&ecran);
    ::ClipCursor(&ecran);
}

void CBaoViewMoniteur::RafraichirCurseur() {
    OnSetCursor(this, 0, 0);
}

void CBaoViewMoniteur::OnLButtonDown(UINT nFlags, CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT p = point;
    dc.DPtoLP(&p);
    AjusterPointGrille(&p);
    m_ptEnfonce = m_ptRelache = p;
    SetFocus();
    if (!dansRectTravail(p)) {
        m_bSuiviSouris = 0;
        return;
    }
    if (!m_bEngage) {
        // Announced first; the press itself comes back as a second message.
        *BaoGetX1() = p.x;
        *BaoGetY1() = p.y;
        BaoEvenement(kEvenementEnfonce);
        PostMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        m_bEngage = 1;
        return;
    }
    if (!m_bCurseurBloque) {
        m_bCurseurBloque = 1;
        m_rcBlocage = rectTravail();
        CRect zone;
        if (!m_bCentPourCent && !GetAutoScroll()) {
            GetClientRect(&zone);
        } else {
            RECT doc = m_rcBlocage;
            POINT coins[2] = {{doc.left, doc.top}, {doc.right, doc.bottom}};
            dc.LPtoDP(coins, 2);
            zone.SetRect(std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y),
                         std::max(coins[0].x, coins[1].x), std::max(coins[0].y, coins[1].y));
        }
        ClientToScreen(&zone);
        ::ClipCursor(&zone);
    }
    SetCapture();
    if (MO_GetHwnd() != m_hWnd) return;
    m_ptCourant = p;
    *BaoGetX1() = p.x;
    *BaoGetY1() = p.y;
    LONG accrochageAvant = MO_GetAjustementGrille();
    MO_SetClipRectModifie(0);
    MO_MouseMove(dc.GetSafeHdc(), m_ptEnfonce.x, m_ptEnfonce.y, LONG(nFlags));
    MO_MouseDown(dc.GetSafeHdc(), m_ptEnfonce.x, m_ptEnfonce.y, LONG(nFlags));
    passerMessage();
    if (!accrochageAvant && MO_GetAjustementGrille()) {
        AjusterPointGrille(&p);
        m_ptEnfonce = p;
        MO_SetPointEnfonce(p.x, p.y);
        MO_SetPointCourant(p.x, p.y);
        MO_SetPointPrecedent(p.x, p.y);
    }
    if (MO_GetClipRectModifie()) {
        BloquerCurseur(&dc, MO_GetClipRect());
        MO_SetClipRectModifie(0);
    }
}

void CBaoViewMoniteur::traiterDeplacement(UINT nFlags, CPoint point) {
    if (MO_GetHwnd() != m_hWnd) return;
    if (GetAutoScroll() && m_bCurseurBloque && !m_bCentPourCent) {
        LONG x0 = m_ptOrigineViewport.x, y0 = m_ptOrigineViewport.y, cx = m_szViewport.cx, cy = m_szViewport.cy;
        int horizontal = 0, vertical = 0;  // lines: positive right or down
        if (point.x >= x0 + cx - 4)
            horizontal = point.x >= x0 + cx - 2 ? 2 : 1;
        else if (point.x <= x0 + 4)
            horizontal = point.x <= x0 + 2 ? -2 : -1;
        if (point.y >= y0 + cy - 4)
            vertical = point.y >= y0 + cy - 2 ? 2 : 1;
        else if (point.y <= y0 + 4)
            vertical = point.y <= y0 + 2 ? -2 : -1;
        if (horizontal || vertical) {
            {
                CClientDC avant(this);
                OnPrepareDC(&avant);
                MO_Rafraichit(avant.GetSafeHdc());
            }
            m_bDefilement = 1;
            for (int i = 0; i < std::abs(horizontal); ++i)
                SendMessage(WM_HSCROLL, horizontal > 0 ? SB_LINERIGHT : SB_LINELEFT, 0);
            for (int i = 0; i < std::abs(vertical); ++i)
                SendMessage(WM_VSCROLL, vertical > 0 ? SB_LINEDOWN : SB_LINEUP, 0);
            m_bDefilement = 0;
            CClientDC apres(this);
            OnPrepareDC(&apres);
            MO_Rafraichit(apres.GetSafeHdc());
        }
    }
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT p = point;
    dc.DPtoLP(&p);
    BOOL dehors = p.x < m_rcBlocage.left || p.x > m_rcBlocage.right || p.y < m_rcBlocage.bottom || p.y > m_rcBlocage.top;
    if (dehors && !m_bEngage && !m_bCurseurBloque) {
        if (m_bCurseurUtilisateur) {
            m_bCurseurUtilisateur = 0;
            MO_EffaceCurseurUtilisateur(dc.GetSafeHdc());
            RafraichirCurseur();
        }
        return;
    }
    if (!m_bCurseurUtilisateur) {
        m_bCurseurUtilisateur = 1;
        MO_RestaureCurseurUtilisateur(dc.GetSafeHdc());
        RafraichirCurseur();
    }
    AjusterPointGrille(&p);
    if (p.x == m_ptCourant.x && p.y == m_ptCourant.y) return;
    m_ptCourant = p;
    if (!m_bSuiviSouris) return;
    MO_MouseMove(dc.GetSafeHdc(), p.x, p.y, LONG(nFlags));
    passerMessage();
    if (MO_GetClipRectModifie()) {
        m_bCurseurBloque = 1;
        BloquerCurseur(&dc, MO_GetClipRect());
        MO_SetClipRectModifie(0);
        m_ptCourant = MO_GetPointCourant();
    }
}

void CBaoViewMoniteur::OnMouseMove(UINT nFlags, CPoint point) {
    traiterDeplacement(nFlags, point);
}

void CBaoViewMoniteur::OnLButtonUp(UINT nFlags, CPoint point) {
    traiterDeplacement(nFlags, point);
    m_bEngage = 0;
    if (!m_bSuiviSouris) {
        m_bSuiviSouris = 1;
        return;
    }
    if (GetCapture() != this) {
        m_bSuiviSouris = 1;
        return;
    }
    m_ptRelache = m_ptCourant;
    ::ClipCursor(NULL);
    m_bCurseurBloque = 0;
    m_rcBlocage = rectTravail();
    ReleaseCapture();
    ecrireRectangle(m_ptEnfonce, m_ptRelache);
    if (MO_GetHwnd() == m_hWnd) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        MO_MouseUp(dc.GetSafeHdc(), m_ptRelache.x, m_ptRelache.y, LONG(nFlags));
        ecrireRectangle(MO_GetPointEnfonce(), MO_GetPointCourant());
        passerMessage();
        if (MO_GetClipRectModifie()) MO_SetClipRectModifie(0);
    }
    BOOL clic = m_ptEnfonce.x == m_ptRelache.x && m_ptEnfonce.y == m_ptRelache.y;
    BaoEvenement(clic ? kEvenementClic : kEvenementGlisse);
}

void CBaoViewMoniteur::OnLButtonDblClk(UINT, CPoint) {
    BaoEvenement(kEvenementDoubleClic);
}

void CBaoViewMoniteur::envoyerEtatControle(LONG nEtat) {
    if (!m_bSuiviSouris) return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT courant = MO_GetPointCourant();
    MO_MouseMove(dc.GetSafeHdc(), courant.x, courant.y, nEtat);
    passerMessage();
}

void CBaoViewMoniteur::retirerDeplacements() {
    MSG message, dernier;
    BOOL retire = FALSE;
    while (::PeekMessage(&message, m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
        dernier = message;
        retire = TRUE;
    }
    if (retire) ::DispatchMessage(&dernier);
}

void CBaoViewMoniteur::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (MO_GetHwnd() == m_hWnd) {
        LONG etat = MO_EtatControle();
        if (nChar == VK_CONTROL && !(etat & kControl))
            envoyerEtatControle(etat | kControl);
        else if (nChar == VK_SHIFT && !(etat & kShift))
            envoyerEtatControle(etat | kShift);
    }
    retirerDeplacements();
    switch (nChar) {
    case VK_ESCAPE: BaoEvenement(kEvenementEchappement); break;
    case VK_DELETE: BaoEvenement(kEvenementSuppression); break;
    case VK_TAB: BaoEvenement(kEvenementTabulation); break;
    case VK_RETURN: BaoEvenement(kEvenementRetour); break;
    default:
        if (!m_bCurseurBloque && !m_bCentPourCent) {
            BOOL controle = ::GetKeyState(VK_CONTROL) < 0;
            switch (nChar) {
            case VK_PRIOR:
                SendMessage(controle ? WM_HSCROLL : WM_VSCROLL, controle ? SB_PAGELEFT : SB_PAGEUP, 0);
                break;
            case VK_NEXT:
                SendMessage(controle ? WM_HSCROLL : WM_VSCROLL, controle ? SB_PAGERIGHT : SB_PAGEDOWN, 0);
                break;
            case VK_HOME: SendMessage(controle ? WM_VSCROLL : WM_HSCROLL, controle ? SB_TOP : SB_LEFT, 0); break;
            case VK_END: SendMessage(controle ? WM_VSCROLL : WM_HSCROLL, controle ? SB_BOTTOM : SB_RIGHT, 0); break;
            case VK_LEFT: SendMessage(WM_HSCROLL, SB_LINELEFT, 0); break;
            case VK_RIGHT: SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); break;
            case VK_UP: SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
            case VK_DOWN: SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
            default: break;
            }
        }
        break;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CBaoViewMoniteur::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (MO_GetHwnd() == m_hWnd) {
        LONG etat = MO_EtatControle();
        if (nChar == VK_CONTROL && (etat & kControl))
            envoyerEtatControle(etat & ~kControl);
        else if (nChar == VK_SHIFT && (etat & kShift))
            envoyerEtatControle(etat & ~kShift);
    }
    if (!m_bCurseurBloque && !m_bCentPourCent) {
        BOOL controle = ::GetKeyState(VK_CONTROL) < 0;
        UINT barre = 0;
        switch (nChar) {
        case VK_PRIOR:
        case VK_NEXT: barre = controle ? WM_HSCROLL : WM_VSCROLL; break;
        case VK_HOME:
        case VK_END: barre = controle ? WM_VSCROLL : WM_HSCROLL; break;
        case VK_LEFT:
        case VK_RIGHT: barre = WM_HSCROLL; break;
        case VK_UP:
        case VK_DOWN: barre = WM_VSCROLL; break;
        default: break;
        }
        if (barre) SendMessage(barre, SB_ENDSCROLL, 0);
    }
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CBaoViewMoniteur::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Alt during a clipped drag stops snapping instead of opening the menu; the moves
    // waiting behind it are already taken without snapping.
    BOOL accrochage = nChar == VK_MENU && m_bCurseurBloque;
    if (accrochage) MO_SetAjustementGrille(0);
    retirerDeplacements();
    if (!accrochage) CView::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CBaoViewMoniteur::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_MENU && m_bCurseurBloque) {
        MO_SetAjustementGrille(1);
        return;
    }
    CView::OnSysKeyUp(nChar, nRepCnt, nFlags);
}

BOOL CBaoViewMoniteur::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == HTHSCROLL || nHitTest == HTVSCROLL || !m_bCurseurUtilisateur || MO_GetHwnd() != m_hWnd) {
        CView::OnSetCursor(pWnd, nHitTest == 0 ? HTCLIENT : nHitTest, message);
        return TRUE;
    }
    MO_AfficheCurseur();
    return TRUE;
}

void CBaoViewMoniteur::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || pActivateView != this) return;
    CFrameWnd* frame = GetParentFrame();
    BOOL minimise = frame ? frame->IsIconic() : IsIconic();
    if (!minimise) {
        // The double click that activated the view travels in the activation's record.
        MSG attente;
        if (::PeekMessage(&attente, m_hWnd, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_REMOVE)) {
            *BaoGetX1() = 1;
            *BaoGetY1() = LONG(attente.wParam);
            *BaoGetX2() = short(LOWORD(attente.lParam));
            *BaoGetY2() = short(HIWORD(attente.lParam));
        } else {
            *BaoGetX1() = 0;
        }
    }
    BaoEvenement(kEvenementVueActivee);
}

void CBaoViewMoniteur::OnDestroy() {
    CView::OnDestroy();
    if (MO_GetHwnd() == m_hWnd) MO_FenetreDetruite();
}
