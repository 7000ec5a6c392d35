// The monitor view's coordinates: the mapping, the first update, zooms and their history,
// resizing that keeps the scale, fitting the frame, and scrolling.
#include "framework/monitor_view.h"

#include "framework/monitor_app.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CBaoViewMoniteur, CView)

namespace {
LONG autoScroll = 1;

LONG tronque(double value) {
    if (!(value == value)) return 0;
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483648.0) return LONG(-2147483647 - 1);
    return LONG(value);
}

// Sums and differences of coordinates are taken in 64 bits and kept within 32 on storing.
LONG borne(long long value) {
    return LONG(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
}
} // namespace

LONG DiviseurMarge(double taille) {
    double s = std::fabs(double(taille));
    LONG d = 10;
    while ((1.0 + 1.0 / d) * s > 32767.0 && 2 * d < 32767) d *= 2;
    return d;
}

void CBaoViewMoniteur::SetAutoScroll(const WORD* pValeur) {
    if (pValeur) autoScroll = LONG(*pValeur);
}

LONG CBaoViewMoniteur::GetAutoScroll() {
    return autoScroll;
}

CBaoViewMoniteur::CBaoViewMoniteur()
    : m_bDefilement(0), m_bEngage(0), m_bCurseurBloque(0), m_bCentPourCent(1), m_bSuiviSouris(1),
      m_bCurseurUtilisateur(0), m_bDefilementPouce(0), m_bGrilleAffichable(0), m_bEchelleEntiere(1),
      m_ptEnfonce{0, 0}, m_ptCourant{0, 0}, m_ptRelache{0, 0}, m_ptOrigineFenetre{0, 0}, m_szFenetre{0, 0},
      m_ptOrigineViewport{0, 0}, m_szViewport{0, 0}, m_nEspaces(0), m_espaces{}, m_rcBlocage{0, 0, 0, 0},
      m_rcMiseAJour{0, 0, 0, 0}, m_rcPeinture{0, 0, 0, 0}, m_bPeinture(FALSE) {}

CBaoViewMoniteur::~CBaoViewMoniteur() = default;

CBaoDocumentMoniteur* CBaoViewMoniteur::GetDocumentMoniteur() {
    return dynamic_cast<CBaoDocumentMoniteur*>(m_pDocument);
}

RECT CBaoViewMoniteur::rectTravail() {
    RECT rect{0, 0, 0, 0};
    if (CBaoDocumentMoniteur* document = GetDocumentMoniteur()) document->GetRectTravail(&rect);
    return rect;
}

BOOL CBaoViewMoniteur::dansRectTravail(POINT p) {
    RECT r = rectTravail();
    return p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top;
}

void CBaoViewMoniteur::SetFenetre(LONG x, LONG y, LONG cx, LONG cy) {
    m_ptOrigineFenetre = POINT{x, y};
    m_szFenetre = SIZE{cx, cy};
}

void CBaoViewMoniteur::GetFenetre(POINT* pOrigine, SIZE* pEtendue) const {
    if (pOrigine) *pOrigine = m_ptOrigineFenetre;
    if (pEtendue) *pEtendue = m_szFenetre;
}

void CBaoViewMoniteur::SetViewport(LONG x, LONG y, LONG cx, LONG cy) {
    m_ptOrigineViewport = POINT{x, y};
    m_szViewport = SIZE{cx, cy};
}

void CBaoViewMoniteur::GetViewport(POINT* pOrigine, SIZE* pEtendue) const {
    if (pOrigine) *pOrigine = m_ptOrigineViewport;
    if (pEtendue) *pEtendue = m_szViewport;
}

void CBaoViewMoniteur::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(MM_ISOTROPIC);
    if (m_szFenetre.cx == 0 || m_szFenetre.cy == 0 || m_szViewport.cx == 0 || m_szViewport.cy == 0) return;
    if (pDC->IsPrinting()) {
        RECT r = rectTravail();
        pDC->SetWindowOrg(r.left, r.top);
        pDC->SetWindowExt(r.right - r.left, r.bottom - r.top);
        pDC->SetViewportOrg(0, 0);
        pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        return;
    }
    pDC->SetWindowOrg(m_ptOrigineFenetre.x, m_ptOrigineFenetre.y);
    pDC->SetWindowExt(m_szFenetre.cx, m_szFenetre.cy);
    pDC->SetViewportOrg(m_ptOrigineViewport.x, m_ptOrigineViewport.y);
    pDC->SetViewportExt(m_szViewport.cx, m_szViewport.cy);
}

void CBaoViewMoniteur::OnInitialUpdate() {
    RECT r = rectTravail();
    m_rcBlocage = r;
    m_nEspaces = 0;
    m_espaces[0] = EspaceVue{0, 0, 0, 0};
    m_bCentPourCent = 1;
    SIZE client{0, 0};
    AjusterFenetre(&client);
    long long w = (long long)r.right - r.left, h = (long long)r.top - r.bottom;
    LONG d = DiviseurMarge(double(std::llabs(h) > std::llabs(w) ? h : w));
    double marge = 1.0 + 1.0 / d;
    LONG cx, cy;
    // A view not sized yet takes the document's own proportions.
    if (std::llabs(h) > std::llabs(w)) {
        cy = tronque(marge * h);
        cx = client.cy != 0 ? tronque(std::fabs(double(cy)) / client.cy * client.cx) : tronque(marge * w);
    } else {
        cx = tronque(marge * w);
        cy = client.cx != 0 ? tronque(std::fabs(double(cx)) / client.cx * client.cy) : tronque(marge * h);
    }
    if (h > 0) cy = borne(-(long long)cy);
    SetFenetre(borne(r.left - w / (2 * d)), borne(r.top + h / (2 * d)), cx, cy);
    if (CBaoDocumentMoniteur* document = GetDocumentMoniteur())
        MajGrilleAffichable(document->GetPasGrilleX(), document->GetPasGrilleY());
    CView::OnInitialUpdate();
}

BOOL CBaoViewMoniteur::CentPourCent() {
    RECT r = rectTravail();
    long long w = (long long)r.right - r.left, h = (long long)r.top - r.bottom;
    LONG d = DiviseurMarge(double(std::llabs(h) > std::llabs(w) ? h : w));
    double marge = 1.0 + 1.0 / d;
    LONG cy = tronque(marge * h);
    if (h > 0) cy = borne(-(long long)cy);
    SetFenetre(borne(r.left - w / (2 * d)), borne(r.top + h / (2 * d)), tronque(marge * w), cy);
    if (CBaoDocumentMoniteur* document = GetDocumentMoniteur())
        MajGrilleAffichable(document->GetPasGrilleX(), document->GetPasGrilleY());
    m_nEspaces = 0;
    m_espaces[0] = EspaceVue{0, 0, 0, 0};
    m_bCentPourCent = 1;
    if (m_hWnd) ShowScrollBar(SB_BOTH, FALSE);
    return TRUE;
}

void CBaoViewMoniteur::RecalculerEtendue() {
    m_rcBlocage = rectTravail();
    CentPourCent();
}

BOOL CBaoViewMoniteur::Zoom(LONG x, LONG y, LONG cx, LONG cy) {
    // The base entry stays; the oldest zoom makes room for the new one.
    if (m_nEspaces + 1 >= 5) {
        for (int i = 1; i < 4; ++i) m_espaces[i] = m_espaces[i + 1];
        --m_nEspaces;
    }
    ++m_nEspaces;
    m_espaces[m_nEspaces] = EspaceVue{x, y, cx, cy};
    appliquerZoom(x, y, cx, cy);
    return TRUE;
}

void CBaoViewMoniteur::appliquerZoom(LONG xDemande, LONG yDemande, LONG cxDemande, LONG cyDemande) {
    if (m_hWnd) ShowScrollBar(SB_BOTH, TRUE);
    CRect client(0, 0, 0, 0);
    if (m_hWnd) GetClientRect(&client);
    long long largeurEcran = ::GetSystemMetrics(SM_CXFULLSCREEN), hauteurEcran = ::GetSystemMetrics(SM_CYFULLSCREEN);
    RECT doc = rectTravail();
    long long x = xDemande, y = yDemande, cx = cxDemande, cy = cyDemande;
    // Never finer than the screen's size in units.
    if (cx < largeurEcran) {
        x -= (largeurEcran - cx) / 2;
        cx = largeurEcran;
    }
    if (-cy < hauteurEcran) {
        y += (hauteurEcran + cy) / 2;
        cy = -hauteurEcran;
    }
    // The client's aspect (skipped while the view has no size).
    if (client.Width() > 0 && client.Height() > 0) {
        float ratio = float(client.Width()) / float(client.Height());
        double largeurDoc = double(doc.right) - doc.left, hauteurDoc = double(doc.top) - doc.bottom;
        if (double(cx) > -double(cy) * ratio) {
            if (largeurDoc >= std::fabs(cx / ratio))
                cy = tronque(-cx / ratio);
            else
                cx = tronque(-cy * ratio);
        } else {
            if (hauteurDoc < std::fabs(cy * ratio))
                cy = tronque(-cx / ratio);
            else
                cx = tronque(-cy * ratio);
        }
    }
    // Inside the document.
    if (x + cx > doc.right) x = doc.right - cx;
    if (y + cy < doc.bottom) y = doc.bottom - cy;
    if (x < doc.left) x = doc.left;
    if (y > doc.top) y = doc.top;
    // A whole number of units per pixel.
    long long vcx = m_szViewport.cx, vcy = m_szViewport.cy;
    if (m_bEchelleEntiere && vcx > 0 && vcy > 0) {
        double rapportVue = double(vcx) / vcy;
        double rapport = cy != 0 ? double(cx) / cy : double(cx);
        if (rapport > rapportVue)
            cx = tronque(double(cy) * vcx / vcy + 0.5);
        else
            cy = tronque(cx / rapportVue + 0.5);
        long long cxArrondi = ((vcx / 2 + cx) / vcx) * vcx, cyArrondi = ((vcy / 2 + cy) / vcy) * vcy;
        if (x + cxArrondi <= doc.right && y - cyArrondi >= doc.bottom) {
            cx = cxArrondi;
            cy = -cyArrondi;
        } else {
            cx = (cx / vcx) * vcx;
            cy = -((cy / vcy) * vcy);
        }
        // A window of no width maps nothing: at least one unit per pixel.
        if (cx == 0) cx = vcx;
        if (cy == 0) cy = -vcy;
    }
    SetFenetre(borne(x), borne(y), borne(cx), borne(cy));
    if (CBaoDocumentMoniteur* document = GetDocumentMoniteur())
        MajGrilleAffichable(document->GetPasGrilleX(), document->GetPasGrilleY());
    majBarresDefilement(TRUE);
    m_bCentPourCent = 0;
}

void CBaoViewMoniteur::majBarresDefilement(BOOL bRedessiner) {
    if (!m_hWnd) return;
    RECT doc = rectTravail();
    SetScrollRange(SB_HORZ, 0, borne((long long)doc.right - doc.left - m_szFenetre.cx), FALSE);
    SetScrollPos(SB_HORZ, borne((long long)m_ptOrigineFenetre.x - doc.left), FALSE);
    SetScrollRange(SB_VERT, 0, borne((long long)doc.top - doc.bottom + m_szFenetre.cy), FALSE);
    SetScrollPos(SB_VERT, borne((long long)doc.top - m_ptOrigineFenetre.y), bRedessiner);
}

BOOL CBaoViewMoniteur::EspacePrecedent() {
    LONG n = m_nEspaces;
    if (n == 0) return TRUE;
    // Entry 0 is the whole document; the others are replayed without being recorded again.
    if (n - 1 == 0) {
        CentPourCent();
    } else {
        const EspaceVue& e = m_espaces[n - 1];
        appliquerZoom(e.x, e.y, e.cx, e.cy);
    }
    if (m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
    }
    if (m_nEspaces != 0) m_nEspaces = n - 1;
    return TRUE;
}

BOOL CBaoViewMoniteur::SetEspace(POINT origine, SIZE etendue) {
    SetFenetre(origine.x, origine.y, etendue.cx, etendue.cy);
    majBarresDefilement(TRUE);
    if (m_hWnd) ShowScrollBar(SB_BOTH, TRUE);
    return TRUE;
}

void CBaoViewMoniteur::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // A view without a size (minimised, not laid out yet) keeps its scale for later.
    if (cx <= 0 || cy <= 0) return;
    float sx = m_szViewport.cx != 0 ? float(m_szFenetre.cx) / float(m_szViewport.cx) : 1.0f;
    float sy = m_szViewport.cy != 0 ? float(m_szFenetre.cy) / float(m_szViewport.cy) : 1.0f;
    SetViewport(0, 0, cx, cy);
    if (!m_bCentPourCent) {
        RECT doc = rectTravail();
        float ex = float(cx) * sx, ey = float(cy) * sy;
        // Positions in whole numbers: single precision would move a window far from the
        // origin off the document.
        long long x = m_ptOrigineFenetre.x, y = m_ptOrigineFenetre.y;
        if (x + tronque(ex) > doc.right) {
            for (int i = 0; i < 64 && (long long)doc.right - tronque(ex) < doc.left; ++i) {
                ex = ex * 2.0f / 3.0f;
                ey = ey * 2.0f / 3.0f;
            }
            x = std::max<long long>((long long)doc.right - tronque(ex), doc.left);
        }
        if (y + tronque(ey) < doc.bottom) {
            for (int i = 0; i < 64 && (long long)doc.bottom - tronque(ey) > doc.top; ++i) {
                ex = ex * 2.0f / 3.0f;
                ey = ey * 2.0f / 3.0f;
            }
            y = std::min<long long>((long long)doc.bottom - tronque(ey), doc.top);
        }
        LONG wx = tronque(ex), wy = tronque(ey);
        if (m_bEchelleEntiere) {
            wx = LONG((wx / cx) * cx);
            wy = LONG((wy / cy) * cy);
            // Less than one unit per pixel: one unit per pixel.
            if (wx == 0) wx = ex < 0 ? -cx : cx;
            if (wy == 0) wy = ey > 0 ? cy : -cy;
        }
        SetFenetre(borne(x), borne(y), wx, wy);
        majBarresDefilement(TRUE);
    }
    if (CBaoDocumentMoniteur* document = GetDocumentMoniteur())
        MajGrilleAffichable(document->GetPasGrilleX(), document->GetPasGrilleY());
}

SIZE* CBaoViewMoniteur::AjusterFenetre(SIZE* pTailleClient) {
    if (!pTailleClient) return pTailleClient;
    CRect client(0, 0, 0, 0);
    if (m_hWnd) GetClientRect(&client);
    *pTailleClient = SIZE{client.Width(), client.Height()};
    if (!m_hWnd) return pTailleClient;
    CFrameWnd* frame = nullptr;
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd())) frame = main->MDIGetActive();
    if (!frame) {
        for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
            if (auto* child = dynamic_cast<CBaoMDIChildWndMoniteur*>(parent)) {
                frame = child;
                break;
            }
    }
    if (!frame || frame->IsIconic() || frame->IsZoomed()) return pTailleClient;
    RECT doc = rectTravail();
    double a = doc.top != doc.bottom ? (double(doc.right) - doc.left) / (double(doc.top) - doc.bottom) : 1.0;
    if (!(a > 0.0)) return pTailleClient;
    LONG w = pTailleClient->cx, h = pTailleClient->cy;
    SIZE nouvelle = *pTailleClient;
    if (w <= h * a)
        nouvelle.cy = tronque(w / a + 0.5);
    else
        nouvelle.cx = tronque(h * a + 0.5);
    if (nouvelle.cx == w && nouvelle.cy == h) return pTailleClient;
    CRect fenetre, clientCadre;
    frame->GetWindowRect(&fenetre);
    frame->GetClientRect(&clientCadre);
    if (CWnd* parent = frame->GetParent()) parent->ScreenToClient(&fenetre);
    LONG wc = clientCadre.Width(), hc = clientCadre.Height();
    LONG nw = wc, nh = hc;
    if (wc > hc * a)
        nw = tronque(hc * a + 0.5);
    else
        nh = tronque(wc / a + 0.5);
    frame->MoveWindow(fenetre.left, fenetre.top, fenetre.Width() - wc + nw, fenetre.Height() - hc + nh, TRUE);
    *pTailleClient = nouvelle;
    return pTailleClient;
}

void CBaoViewMoniteur::GetPixelSize(const short* pPixels, short* pLogique) {
    if (!pPixels || !pLogique) return;
    POINT r[2] = {{0, 0}, {*pPixels, *pPixels}};
    if (m_hWnd) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.DPtoLP(r, 2);
    }
    *pLogique = short((long long)r[1].x - r[0].x);
}

void CBaoViewMoniteur::MajGrilleAffichable(LONG gx, LONG gy) {
    if (gx == 0 || gy == 0 || !m_hWnd) {
        m_bGrilleAffichable = 0;
        return;
    }
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT points[2] = {{0, gy}, {gx, 0}};
    dc.LPtoDP(points, 2);
    m_bGrilleAffichable = std::llabs((long long)points[1].x - points[0].x) >= 7 ? 1 : 0;
}

// Scrolling.

void CBaoViewMoniteur::deplacerOrigine(LONG x, LONG y) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    POINT points[2] = {m_ptOrigineFenetre, {x, y}};
    dc.LPtoDP(points, 2);
    m_ptOrigineFenetre = POINT{x, y};
    ScrollWindow(points[0].x - points[1].x, points[0].y - points[1].y);
    majBarresDefilement(TRUE);
    UpdateWindow();
}

void CBaoViewMoniteur::defiler(int nBar, UINT nCode, UINT nPos) {
    BOOL horizontal = nBar == SB_HORZ;
    RECT doc = rectTravail();
    long long x = m_ptOrigineFenetre.x, y = m_ptOrigineFenetre.y, cx = m_szFenetre.cx, cy = m_szFenetre.cy;
    long long vue = horizontal ? m_szViewport.cx : m_szViewport.cy;
    long long etendue = horizontal ? std::llabs(cx) : std::llabs(cy);
    CClientDC dc(this);
    OnPrepareDC(&dc);
    auto logique = [&](long long pixels) {
        POINT p[2] = {{0, 0}, {borne(pixels), borne(pixels)}};
        dc.DPtoLP(p, 2);
        return horizontal ? std::llabs((long long)p[1].x - p[0].x) : std::llabs((long long)p[1].y - p[0].y);
    };
    long long pixelsLigne = 20;
    long long page = horizontal ? tronque(2.0 * cx / 3) : tronque(-2.0 * cy / 3);
    if (m_bEchelleEntiere) {
        // Less than one unit per pixel counts as one.
        long long u = vue > 0 ? etendue / vue : 1;
        if (u == 0) u = 1;
        pixelsLigne = 20 - (20 % u);
        if (pixelsLigne == 0) pixelsLigne = u;
        long long longueurU = logique(u);
        if (longueurU > 0) {
            page = (page / longueurU) * longueurU;
            if (page == 0) page = longueurU;
        }
    }
    long long ligne = logique(pixelsLigne);
    switch (nCode) {
    case SB_LINEUP:
    case SB_PAGEUP: {
        long long pas = nCode == SB_LINEUP ? ligne : page;
        if (horizontal) {
            x = x > doc.left + pas ? x - pas : doc.left;
        } else {
            y = y < doc.top - pas ? y + pas : doc.top;
        }
        break;
    }
    case SB_LINEDOWN:
    case SB_PAGEDOWN: {
        long long pas = nCode == SB_LINEDOWN ? ligne : page;
        if (horizontal) {
            x = x + cx < doc.right - pas ? x + pas : doc.right - cx;
        } else {
            y = y + cy > doc.bottom + pas ? y - pas : doc.bottom - cy;
        }
        break;
    }
    case SB_THUMBPOSITION: {
        LONG ecart = borne((long long)LONG(nPos) - GetScrollPos(nBar));
        // Through device units, so that the origin moves by whole pixels.
        POINT p[2] = {{0, 0}, {ecart, ecart}};
        dc.LPtoDP(p, 2);
        dc.DPtoLP(p, 2);
        if (horizontal)
            x += (long long)p[1].x - p[0].x;
        else
            y -= std::llabs((long long)p[1].y - p[0].y) * (ecart < 0 ? -1 : 1);
        m_bDefilementPouce = 1;
        break;
    }
    case SB_ENDSCROLL:
        SetEspace(m_ptOrigineFenetre, m_szFenetre);
        m_bDefilementPouce = 0;
        return;
    default:
        return;
    }
    if (x != m_ptOrigineFenetre.x || y != m_ptOrigineFenetre.y) deplacerOrigine(borne(x), borne(y));
}

void CBaoViewMoniteur::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    defiler(SB_HORZ, nSBCode, nPos);
    CView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CBaoViewMoniteur::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    defiler(SB_VERT, nSBCode, nPos);
    CView::OnVScroll(nSBCode, nPos, pScrollBar);
}
