// The pieces of a grid printout: a column's cell font, the page information and the
// elements of the header band.
#include "framework/grid_print.h"

#include "framework/utilities.h"

#include <algorithm>

namespace {

// The sample every text element measures its height with.
const char kEchantillon[] = "XM!fjp187";

// The text's height in the font (the DC's own when the font was not made).
int hauteurTexte(CDC* pDC, CFont& rPolice, LPCTSTR lpszTexte) {
    CFont* ancienne = rPolice.GetSafeHandle() ? pDC->SelectObject(&rPolice) : nullptr;
    int hauteur = pDC->GetTextExtent(lpszTexte, lstrlen(lpszTexte)).cy;
    if (ancienne) pDC->SelectObject(ancienne);
    return hauteur;
}

}  // namespace

BOOL CreerPoliceImpression(CFont& rPolice, CDC* pDC, const LOGFONT* pFace, int nTaille, int nPoids, BOOL bSouligne) {
    LOGFONT lf{};
    if (pFace) {
        lf = *pFace;
    } else {
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfOutPrecision = OUT_TT_PRECIS;
        lstrcpyn(lf.lfFaceName, "Arial", LF_FACESIZE);
    }
    lf.lfHeight = ::MulDiv(nTaille, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfWidth = 0;
    lf.lfWeight = nPoids;
    lf.lfUnderline = BYTE(bSouligne ? 1 : 0);
    rPolice.DeleteObject();
    return rPolice.CreateFontIndirect(&lf);
}

// ---- CImpressionPolice ----

CImpressionPolice::CImpressionPolice(int nTaille, int nPoids, BOOL bSouligne, const LOGFONT* pLogFont)
    : m_nTaille(nTaille), m_nPoids(nPoids), m_bSouligne(bSouligne), m_pLogFont(pLogFont) {}

CImpressionPolice::~CImpressionPolice() = default;

BOOL CImpressionPolice::CreateFont(CDC* pDC, const LOGFONT* pPoliceImpression) {
    return CreerPoliceImpression(m_police, pDC, m_pLogFont ? m_pLogFont : pPoliceImpression, m_nTaille, m_nPoids, m_bSouligne);
}

void CImpressionPolice::DeleteFont() { m_police.DeleteObject(); }

void CImpressionPolice::DrawCell(CDC* pDC, LPCTSTR lpszTexte, const RECT& rect, UINT nAlignement, COLORREF crFond) {
    CBrush fond(crFond);
    pDC->FillRect(&rect, &fond);
    pDC->SetBkMode(TRANSPARENT);
    CFont* ancienne = m_police.GetSafeHandle() ? pDC->SelectObject(&m_police) : nullptr;
    RECT texte = rect;
    pDC->DrawText(lpszTexte, lstrlen(lpszTexte), &texte, nAlignement | DT_VCENTER | DT_SINGLELINE);
    if (ancienne) pDC->SelectObject(ancienne);
}

void CImpressionPolice::InvertCell(CDC* pDC, const RECT& rect) { pDC->InvertRect(&rect); }

int CImpressionPolice::LineHeight(CDC* pDC) {
    CFont* ancienne = m_police.GetSafeHandle() ? pDC->SelectObject(&m_police) : nullptr;
    TEXTMETRIC metriques{};
    pDC->GetTextMetrics(&metriques);
    if (ancienne) pDC->SelectObject(ancienne);
    return metriques.tmHeight;
}

// ---- CImpressionPage ----

CImpressionPage::CImpressionPage() : m_tImpression(0), m_nPage(0), m_nPages(0) {}

void CImpressionPage::StampDateTime(time_t tHeure) {
    m_tImpression = tHeure;
    FormatLocalDate(tHeure, m_strDate, FALSE);
    FormatLocalTime(tHeure, m_strHeure, TRUE);
}

// ---- CImpressionElement ----

CImpressionElement::CImpressionElement(int nType, const char* lpszTexte)
    : m_nType(nType), m_nValeur(0), m_nLigne(0), m_nAlignement(DT_VCENTER), m_nTaille(10), m_nPoids(FW_NORMAL),
      m_pLogFont(nullptr), m_crTexte(0), m_crPlume(0), m_crFond(0xFFFFFF), m_nTransparent(1), m_bSouligne(FALSE),
      m_bGdiCree(FALSE), m_strTexte(lpszTexte ? lpszTexte : "") {}

CImpressionElement::CImpressionElement(int nType, int nNombre) : CImpressionElement(nType, "") {
    m_nValeur = nNombre;
    if (nType == kBande) m_nTaille = nNombre;
    if (nType == kLigne) m_nTaille = 1;
}

CImpressionElement::~CImpressionElement() { DeleteGdiObjects(); }

BOOL CImpressionElement::CreateGdiObjects(CDC* pDC, const LOGFONT* pPoliceImpression) {
    DeleteGdiObjects();
    const LOGFONT* face = m_pLogFont ? m_pLogFont : pPoliceImpression;
    BOOL fait = CreerPoliceImpression(m_police, pDC, face, m_nTaille, m_nPoids, m_bSouligne) &&
                CreerPoliceImpression(m_policeSeconde, pDC, face, m_nTaille, m_nPoids, !m_bSouligne) &&
                m_pinceau.CreateSolidBrush(m_crFond) && m_plume.CreatePen(PS_SOLID, 0, m_crPlume);
    if (!fait) DeleteGdiObjects();
    m_bGdiCree = fait;
    return fait;
}

void CImpressionElement::DeleteGdiObjects() {
    m_police.DeleteObject();
    m_policeSeconde.DeleteObject();
    m_pinceau.DeleteObject();
    m_plume.DeleteObject();
    m_bGdiCree = FALSE;
}

int CImpressionElement::GetHeight(CDC* pDC) {
    switch (m_nType) {
    case kBande:
    case kLigne: return ::MulDiv(m_nTaille, pDC->GetDeviceCaps(LOGPIXELSY), 254);
    case kTexte:
    case kTextePages:
    case kTexteDate:
    case kTexteTitre:
    case kTitresColonnes: return int(1.2 * hauteurTexte(pDC, m_police, kEchantillon));
    default: return 0;
    }
}

void CImpressionElement::ReplaceMarker(CString& rTexte, char cMarqueur, LPCTSTR lpszValeur) {
    CString resultat;
    for (int i = 0; i < rTexte.GetLength(); ++i) {
        if (rTexte[i] == '%' && i + 1 < rTexte.GetLength() && rTexte[i + 1] == cMarqueur) {
            resultat += lpszValeur ? lpszValeur : "";
            ++i;
        } else {
            resultat += rTexte[i];
        }
    }
    rTexte = resultat;
}

CString CImpressionElement::SubstituerTitre(const CString& strTexte, const CString& strTitre) {
    CString resultat;
    BOOL titrePose = FALSE;
    for (int i = 0; i < strTexte.GetLength(); ++i) {
        char c = strTexte[i];
        char suivant = i + 1 < strTexte.GetLength() ? strTexte[i + 1] : '\0';
        if (c == '%' && suivant == '%') {
            resultat += '%';
            ++i;
        } else if (c == '%' && suivant == 's' && !titrePose) {
            resultat += strTitre;
            titrePose = TRUE;
            ++i;
        } else {
            resultat += c;
        }
    }
    return resultat;
}

void CImpressionElement::Draw(CDC* pDC, const RECT& rect, const CImpressionPage& page) {
    if (!m_bGdiCree) return;
    CFont* ancienne = pDC->SelectObject(&m_police);
    pDC->SetTextColor(m_crTexte);
    pDC->SetBkMode(m_nTransparent > 0 ? TRANSPARENT : OPAQUE);
    pDC->SetBkColor(m_crFond);
    CString texte = m_strTexte;
    CString nombre;
    BOOL ecrire = TRUE;
    switch (m_nType) {
    case kTexte: break;
    case kTextePages:
        nombre.Format("%ld", long(page.m_nPage));
        ReplaceMarker(texte, 'P', nombre);
        nombre.Format("%ld", long(page.m_nPages));
        ReplaceMarker(texte, 'T', nombre);
        break;
    case kTexteDate:
        ReplaceMarker(texte, 'D', page.m_strDate);
        ReplaceMarker(texte, 'H', page.m_strHeure);
        break;
    case kTextePage:
        nombre.Format("%ld", long(page.m_nPage));
        ReplaceMarker(texte, 'P', nombre);
        break;
    case kTexteTitre: texte = SubstituerTitre(m_strTexte, page.m_strTitre); break;
    case kLigne: DrawLigne(pDC, rect); ecrire = FALSE; break;
    case kTitresColonnes: DrawTitresColonnes(pDC, rect, page); ecrire = FALSE; break;
    default: ecrire = FALSE; break;
    }
    if (ecrire) {
        RECT bande = rect;
        pDC->DrawText(texte, &bande, (m_nAlignement & 0xF) | DT_SINGLELINE);
    }
    pDC->SelectObject(ancienne);
}

void CImpressionElement::DrawLigne(CDC* pDC, const RECT& rect) {
    if (m_nValeur < 1) return;
    int gauche = rect.left, droite = rect.right;
    if (m_nValeur < 100) {
        int largeur = int((LONGLONG(droite) - gauche) * m_nValeur / 100);
        gauche += (droite - gauche - largeur) / 2;
        droite = gauche + largeur;
    }
    int y = (m_nAlignement & 1) ? rect.top + (rect.bottom - rect.top) / 2
            : (m_nAlignement & 2) ? rect.bottom - 1
                                  : rect.top;
    CPen* ancienne = pDC->SelectObject(&m_plume);
    pDC->MoveTo(gauche, y);
    pDC->LineTo(droite, y);
    pDC->SelectObject(ancienne);
}

void CImpressionElement::DrawTitresColonnes(CDC* pDC, const RECT& rect, const CImpressionPage& page) {
    int n = int(std::min(page.m_astrTitres.GetSize(), page.m_awLargeurs.GetSize()));
    CPen* anciennePlume = pDC->SelectObject(&m_plume);
    CGdiObject* ancienPinceau = pDC->SelectStockObject(NULL_BRUSH);
    int x = rect.left;
    for (int i = 0; i < n; ++i) {
        RECT cellule{x, rect.top, i == n - 1 ? rect.right : x + page.m_awLargeurs[i], rect.bottom};
        x = cellule.right;
        pDC->FillRect(&cellule, &m_pinceau);
        pDC->SelectObject(i == m_nValeur ? &m_policeSeconde : &m_police);
        RECT texte = cellule;
        pDC->DrawText(page.m_astrTitres[i], &texte, (m_nAlignement & 0xF) | DT_SINGLELINE);
        pDC->Rectangle(&cellule);
    }
    pDC->SelectObject(&m_police);
    pDC->SelectObject(ancienPinceau);
    pDC->SelectObject(anciennePlume);
}
