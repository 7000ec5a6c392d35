// The frame and header of a printed page of the network tree: a header box with the title,
// the page text and the date, a body box under it, and the tree's area inside the body.
#include "views/tree_printing.h"

#include "framework/nls_string.h"
#include "framework/utilities.h"

#include "bpres_project_ids.h"

#include <ctime>

namespace {
// Margins and header height in hundredths of a millimetre.
constexpr int kMarge = 500;
constexpr int kHauteurEntete = 1500;
// The space between the header box and its texts, logical units.
constexpr int kEcartTexte = 10;

struct Cadre {
    CRect entete, corps, zone;
};

// The boxes of a page on the printer DC, in its logical units; the zone in device units.
Cadre cadre(CDC* pDC) {
    CSize marge(kMarge, kMarge), entete(0, kHauteurEntete);
    pDC->HIMETRICtoLP(&marge);
    pDC->HIMETRICtoLP(&entete);
    CPoint page(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&page);
    Cadre c;
    c.entete = CRect(marge.cx, marge.cy, page.x - 2 * marge.cx, marge.cy + entete.cy);
    c.corps = CRect(marge.cx, marge.cy + entete.cy + marge.cy, page.x - 2 * marge.cx, page.y - marge.cy);
    c.zone = c.corps;
    c.zone.DeflateRect(marge.cx / 2, marge.cy / 2);
    pDC->LPtoDP(&c.zone);
    c.zone.NormalizeRect();
    return c;
}
}  // namespace

CEnteteImpression::CEnteteImpression() {
    const time_t maintenant = std::time(nullptr);
    CString date, heure;
    FormatLocalDate(maintenant, date, FALSE);
    FormatLocalTime(maintenant, heure, TRUE);
    m_strDate = date + " " + heure;
}

CRect CEnteteImpression::Zone(CDC* pDC, const CRect&) { return cadre(pDC).zone; }

CRect CEnteteImpression::Dessiner(CDC* pDC, CPrintInfo* pInfo, const CRect&) {
    const Cadre c = cadre(pDC);
    pDC->Rectangle(c.entete);
    CRect texte = c.entete;
    texte.DeflateRect(kEcartTexte, kEcartTexte);
    pDC->DrawText(m_strTitre, texte, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (pInfo) {
        CString courante, derniere, numero;
        courante.Format("%u", pInfo->m_nCurPage);
        derniere.Format("%u", pInfo->GetMaxPage());
        AfxFormatString2(numero, IDS_ARBRE_PAGE, courante, derniere);
        pDC->DrawText(numero, texte, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    CRect date = texte;
    date.top += pDC->GetTextExtent(m_strTitre.IsEmpty() ? CString(" ") : m_strTitre).cy + kEcartTexte;
    pDC->DrawText(m_strDate, date, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    pDC->Rectangle(c.corps);
    return c.zone;
}
