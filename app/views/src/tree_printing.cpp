// The tree printer: the tree's items in pre-order, one per line at a 0.7-inch pitch, their
// images and connecting lines drawn at half an inch in a mapping of their own, then their
// texts; and the page counts of a job.
#include "views/tree_printing.h"

#include "network/asi_data.h"

#include <algorithm>

namespace {
// Lines of 17.5 mm in a rectangle given in tenths of a millimetre.
constexpr double kLignesParDixiemeMm = 1.0 / 175.0;
// The printable rectangle's margins (tenths of a millimetre) and the height used without a
// default printer.
constexpr int kMargeImprimable = 50;
constexpr int kRetraitImprimable = 25;
constexpr int kHauteurSansImprimante = 2900;
constexpr int kPointsTexte = 8;

// The data object of an item (the controller keeps the element's view object there).
CAsiDataVueMat* donneeImprimee(const CTreeCtrl& arbre, HTREEITEM item) {
    return reinterpret_cast<CAsiDataVueMat*>(arbre.GetItemData(item));
}
}  // namespace

CRect PageImprimable() {
    int largeur = 0, hauteur = 0;
    CDC dc;
    if (AfxGetApp() && AfxGetApp()->CreatePrinterDC(dc)) {
        const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
        if (dpiX > 0) largeur = int(double(dc.GetDeviceCaps(HORZRES)) / dpiX * 254);
        if (dpiY > 0) hauteur = int(double(dc.GetDeviceCaps(VERTRES)) / dpiY * 254);
    }
    if (hauteur == 0) hauteur = kHauteurSansImprimante;
    CRect rect(kMargeImprimable, 250, largeur - kMargeImprimable, hauteur - kMargeImprimable);
    rect.DeflateRect(kRetraitImprimable, kRetraitImprimable);
    return rect;
}

CImpressionArbre::CImpressionArbre(CTreeCtrl* pArbre) : m_pArbre(pArbre) {}

std::vector<std::pair<HTREEITEM, int>> CImpressionArbre::Items() const {
    std::vector<std::pair<HTREEITEM, int>> items;
    if (!m_pArbre || !m_pArbre->GetSafeHwnd()) return items;
    // Pre-order without recursion: a deep tree must not use the stack.
    std::vector<std::pair<HTREEITEM, int>> pending;
    for (HTREEITEM racine = m_pArbre->GetRootItem(); racine; racine = m_pArbre->GetNextSiblingItem(racine))
        pending.insert(pending.begin(), {racine, 0});
    while (!pending.empty()) {
        auto [item, profondeur] = pending.back();
        pending.pop_back();
        items.emplace_back(item, profondeur);
        std::vector<HTREEITEM> enfants;
        for (HTREEITEM e = m_pArbre->GetChildItem(item); e; e = m_pArbre->GetNextSiblingItem(e)) enfants.push_back(e);
        for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) pending.emplace_back(*it, profondeur + 1);
    }
    return items;
}

void CImpressionArbre::lireMetriques(CDC* pDC) {
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX), dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    m_nDemiPouceX = int(dpiX * 0.5);
    m_nDemiPouceY = int(dpiY * 0.5);
    m_nDixiemePouceX = int(dpiX * 0.1);
    m_nDixiemePouceY = int(dpiY * 0.1);
    m_nTailleImage = 0;
    CImageList* images = m_pArbre ? m_pArbre->GetImageList(TVSIL_NORMAL) : nullptr;
    IMAGEINFO info{};
    if (images && images->GetImageCount() > 0 && images->GetImageInfo(0, &info)) m_nTailleImage = info.rcImage.right;
}

int CImpressionArbre::CompterPages(const RECT& rImprimable) {
    const int n = int(Items().size());
    const int lignes = int((rImprimable.bottom - rImprimable.top) * kLignesParDixiemeMm - 0.5);
    return lignes == 0 ? 0 : n / lignes + 1;
}

int CImpressionArbre::LignesParPage(CDC* pDC, const CRect& rZone) {
    lireMetriques(pDC);
    return pas() > 0 ? rZone.Height() / pas() : 0;
}

int CImpressionArbre::CompterPagesImprimante(CDC* pDC) {
    CRect sortie(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    sortie.DeflateRect(kMargeSortie, kMargeSortie);
    const int lignes = LignesParPage(pDC, CEnteteImpression::Zone(pDC, sortie));
    const int n = int(Items().size());
    return lignes > 0 ? std::max(1, (n + lignes - 1) / lignes) : 1;
}

BOOL CImpressionArbre::PreparerImpression(CPrintInfo* pInfo) {
    if (!pInfo) return FALSE;
    int pages = 0;
    if (pInfo->m_hPrinterDC) {
        CDC dc;
        dc.Attach(pInfo->m_hPrinterDC);
        pages = CompterPagesImprimante(&dc);
        dc.Detach();
    } else {
        pages = CompterPages(PageImprimable());
    }
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(UINT(std::max(pages, 1)));
    return TRUE;
}

void CImpressionArbre::ImprimerPage(CDC* pDC, CPrintInfo* pInfo, const CRect& rZone) {
    if (!pDC || !m_pArbre) return;
    const int lignes = LignesParPage(pDC, rZone);
    const auto items = Items();
    const UINT page = pInfo ? std::max(pInfo->m_nCurPage, 1u) : 1u;
    const size_t debut = lignes > 0 ? size_t(page - 1) * size_t(lignes) : items.size();
    const size_t fin = lignes > 0 ? std::min(items.size(), debut + size_t(lignes)) : debut;
    m_rZone = rZone;
    if (pInfo) pInfo->m_bContinuePrinting = !(page == 1 && fin >= items.size());

    // Images and connecting lines, half an inch per image.
    CImageList* images = m_pArbre->GetImageList(TVSIL_NORMAL);
    const int s = m_nTailleImage;
    if (images && s > 0 && debut < fin) {
        const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX), dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
        const int etat = pDC->SaveDC();
        pDC->SetMapMode(MM_ISOTROPIC);
        pDC->SetWindowExt(2 * s * rZone.Width() / std::max(dpiX, 1), -(2 * s * rZone.Height() / std::max(dpiY, 1)));
        pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), -pDC->GetDeviceCaps(VERTRES));
        CRect zone = rZone;
        pDC->DPtoLP(&zone);
        zone.NormalizeRect();
        pDC->IntersectClipRect(zone);
        // The logical top of each line of the page.
        auto haut = [&](size_t ligne) {
            CPoint p(rZone.left, rZone.top + int(ligne - debut) * pas());
            pDC->DPtoLP(&p);
            return p.y;
        };
        for (size_t i = debut; i < fin; ++i) {
            const auto [item, profondeur] = items[i];
            const int x = zone.left + s * profondeur, y = haut(i);
            int image = 0, choisie = 0;
            m_pArbre->GetItemImage(item, image, choisie);
            ::ImageList_DrawEx(images->GetSafeHandle(), image, pDC->GetSafeHdc(), x, y, s, s, CLR_DEFAULT, CLR_DEFAULT,
                               ILD_NORMAL);
            if (profondeur == 0) continue;
            // From the parent's image, or from the top of the area when the parent is on an
            // earlier page, down to the middle of this image and right to it.
            size_t parent = i;
            while (parent > 0 && items[parent].second >= profondeur) --parent;
            const int xParent = zone.left + s * (profondeur - 1) + s / 2;
            const int yDepart = parent >= debut ? haut(parent) + s : zone.top;
            pDC->MoveTo(xParent, yDepart);
            pDC->LineTo(xParent, y + s / 2);
            pDC->LineTo(x, y + s / 2);
        }
        pDC->RestoreDC(etat);
    }

    // Texts: the elements draw their own, the others in Arial at 8 points.
    CFont arial;
    arial.CreateFont(pDC->GetDeviceCaps(LOGPIXELSY) * kPointsTexte / 72, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    CFont* ancienne = pDC->SelectObject(&arial);
    const int gauche = rZone.left + m_nDemiPouceX + 2 * m_nDixiemePouceX;
    for (size_t i = debut; i < fin; ++i) {
        const auto [item, profondeur] = items[i];
        CRect ligne(gauche + retrait() * profondeur, rZone.top + int(i - debut) * pas(), rZone.right,
                    rZone.top + int(i - debut + 1) * pas());
        if (CAsiDataVueMat* element = donneeImprimee(*m_pArbre, item)) {
            element->Dessiner(pDC, ligne, FALSE);
        } else {
            CString texte = m_pArbre->GetItemText(item);
            pDC->DrawText(texte, ligne, DT_LEFT | DT_TOP | DT_NOPREFIX);
        }
    }
    pDC->SelectObject(ancienne);
    arial.DeleteObject();
}
