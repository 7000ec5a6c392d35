// The grid print view: its window, its contents, the layout of a print job (fonts, rows
// read from the source, widths fitted to the page, the header's lines, pagination) and the
// printing of a page.
#include "framework/grid_print.h"

#include "framework/dezorodo_app.h"
#include "framework/utilities.h"

#include "widgetry/grid_wnd.h"

#include "afxpriv.h"

#include <algorithm>
#include <vector>

namespace {

// The header band holds at most this many lines; elements placed further down are not drawn.
constexpr int kLignesEnteteMax = 4096;

WORD enMot(LONGLONG n) { return WORD(std::clamp<LONGLONG>(n, 0, 0xFFFF)); }

}  // namespace

// The preview of a grid printout: its Print button prints the grid, which is not the
// active view the main window would send the command to.
class CApercuGrille : public CPreviewView {
    DECLARE_DYNCREATE(CApercuGrille)
protected:
    afx_msg void OnImprimerGrille();
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CApercuGrille, CPreviewView)

BEGIN_MESSAGE_MAP(CApercuGrille, CPreviewView)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnImprimerGrille)
END_MESSAGE_MAP()

void CApercuGrille::OnImprimerGrille() {
    auto* grille = dynamic_cast<CImpressionGrille*>(m_pPrintView);
    OnPreviewClose();  // this window and object go here
    if (grille) grille->Imprimer(FALSE, grille->m_nValeur);
}

int LignesParPage(int nHauteur, int nEntete, int nHauteurLigne) {
    int lignes = (nHauteur - nEntete) / std::max(1, nHauteurLigne) - 1;
    return std::max(1, lignes);
}

LONG PagesImpression(int nLignes, int nLignesParPage) {
    if (nLignes < 2) return 1;
    return (nLignes - 2) / std::max(1, nLignesParPage) + 1;
}

BEGIN_MESSAGE_MAP(CImpressionGrille, CView)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CImpressionGrille::CImpressionGrille()
    : m_pLogFont(nullptr), m_nValeur(0), m_nResultat(0), m_pPoliceDefaut(new CImpressionPolice(10, FW_NORMAL, FALSE)),
      m_nMargeCellule(10), m_nMargePage(100), m_nLignesParPage(1), m_nLargeurSource(0), m_nHauteurEntete(0),
      m_nHauteurLigne(0), m_pSource(nullptr) {
    if (CWnd* principale = AfxGetMainWnd(); principale && principale->GetSafeHwnd())
        Create(nullptr, "CImpressionGrille", WS_CHILD | WS_DISABLED, CRect(0, 0, 320, 240), principale, 0);
}

CImpressionGrille::~CImpressionGrille() {
    if (GetSafeHwnd()) DestroyWindow();
    FreeContents();
    delete m_pPoliceDefaut;
}

// A preview still showing this view ends before the view goes.
void CImpressionGrille::OnDestroy() {
    if (auto* cadre = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); cadre && cadre->GetSafeHwnd()) {
        CWnd* volet = cadre->GetDlgItem(AFX_IDW_PANE_FIRST);
        if (volet && volet->IsKindOf(RUNTIME_CLASS(CPreviewView)) &&
            static_cast<CPreviewView*>(volet)->m_pPrintView == this)
            static_cast<CPreviewView*>(volet)->OnPreviewClose();
    }
    CView::OnDestroy();
}

void CImpressionGrille::SetElements(CObArray& rElements) {
    if (&rElements == &m_aElements) return;
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i) delete m_aElements[i];
    m_aElements.RemoveAll();
    m_aElements.Append(rElements);
    rElements.RemoveAll();
}

int CImpressionGrille::SetFormatsColonnes(const CWordArray& rFormats) {
    m_awFormats.SetSize(rFormats.GetSize());
    for (INT_PTR i = 0; i < rFormats.GetSize(); ++i) m_awFormats[i] = WORD(rFormats[i] & 3);
    return int(m_awFormats.GetSize());
}

void CImpressionGrille::SetColumnFont(int nColonne, CImpressionPolice* pPolice) {
    if (nColonne < 0 || nColonne > 0xFFFF) return;
    m_aPolicesColonnes.SetAtGrow(nColonne, pPolice);
}

void CImpressionGrille::SetSource(CGridWnd* pSource) { m_pSource = pSource; }

LONG CImpressionGrille::Imprimer(BOOL bApercu, LONG nValeur) {
    m_nValeur = nValeur;
    m_nResultat = 0;
    if (!GetSafeHwnd()) return 0;
    if (!bApercu) {
        OnFilePrint();
    } else if (auto* etat = new CPrintPreviewState;
               !DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CApercuGrille), etat)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete etat;
    }
    return m_nResultat;
}

void CImpressionGrille::FreeContents() {
    m_astrLignes.RemoveAll();
    m_awFormats.RemoveAll();
    m_awLargeurs.RemoveAll();
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i) delete m_aElements[i];
    m_aElements.RemoveAll();
    m_pSource = nullptr;
}

CImpressionPolice* CImpressionGrille::PoliceColonne(int nColonne) const {
    CObject* police = nColonne >= 0 && nColonne < m_aPolicesColonnes.GetSize() ? m_aPolicesColonnes[nColonne] : nullptr;
    return police ? static_cast<CImpressionPolice*>(police) : m_pPoliceDefaut;
}

// ---- the job ----

void CImpressionGrille::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(MM_TEXT);
    CView::OnPrepareDC(pDC, pInfo);
}

BOOL CImpressionGrille::OnPreparePrinting(CPrintInfo* pInfo) {
    auto* application = dynamic_cast<CDezorodoApp*>(AfxGetApp());
    return application ? application->PreparerImpression(pInfo) : DoPreparePrinting(pInfo);
}

void CImpressionGrille::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CreateFonts(pDC);
    CFont* ancienne = pDC->SelectObject(&m_policeGrille);
    ReadSource();
    ReadColumnWidths();
    LayoutHeader(pDC);
    m_nHauteurLigne = RowHeight(pDC);
    CSize page(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&page);
    int largeur = std::max(0, std::abs(int(page.cx)) - 2 * m_nMargePage);
    int hauteur = std::max(0, std::abs(int(page.cy)) - 2 * m_nMargePage);
    m_nLignesParPage = LignesParPage(hauteur, m_nHauteurEntete, m_nHauteurLigne);
    LONG pages = PagesImpression(int(m_astrLignes.GetSize()), m_nLignesParPage);
    if (pInfo) pInfo->SetMaxPage(UINT(pages));
    double echelle = m_nLargeurSource > 0 ? double(largeur) / double(m_nLargeurSource) : 1.0;
    for (INT_PTR i = 0; i < m_awLargeurs.GetSize(); ++i) m_awLargeurs[i] = enMot(LONGLONG(m_awLargeurs[i] * echelle));
    m_nResultat = pages;
    PreparePageInfo(pages);
    pDC->SelectObject(ancienne);
}

void CImpressionGrille::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CFont* ancienne = pDC->SelectObject(&m_policeGrille);
    m_page.m_nPage = LONG(pInfo->m_nCurPage);
    CRect zone = pInfo->m_rectDraw;
    zone.DeflateRect(m_nMargePage, m_nMargePage);
    if (m_nHauteurEntete > 0) {
        DrawHeader(pDC, zone);
        zone.top += m_nHauteurEntete;
    }
    int premiere = 0, derniere = 0;
    RowsOfPage(LONG(pInfo->m_nCurPage), premiere, derniere);
    LONG largeur = 0;
    for (INT_PTR i = 0; i < m_awLargeurs.GetSize(); ++i) largeur += m_awLargeurs[i];
    DrawGrid(pDC, CRect(zone.left, zone.top, zone.left + int(largeur), zone.top + (derniere - premiere) * m_nHauteurLigne));
    CRect bande(zone.left, zone.top, zone.left + int(largeur), zone.top + m_nHauteurLigne);
    for (int ligne = premiere; ligne < derniere; ++ligne) {
        DrawRow(pDC, ligne, bande);
        bande.OffsetRect(0, m_nHauteurLigne);
    }
    pDC->SelectObject(ancienne);
}

void CImpressionGrille::OnEndPrinting(CDC*, CPrintInfo*) {
    m_policeGrille.DeleteObject();
    m_pPoliceDefaut->DeleteFont();
    for (INT_PTR i = 0; i < m_aPolicesColonnes.GetSize(); ++i)
        if (m_aPolicesColonnes[i]) static_cast<CImpressionPolice*>(m_aPolicesColonnes[i])->DeleteFont();
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i)
        if (auto* element = dynamic_cast<CImpressionElement*>(m_aElements[i])) element->DeleteGdiObjects();
}

// ---- the layout's steps ----

void CImpressionGrille::CreateFonts(CDC* pDC) {
    CreerPoliceImpression(m_policeGrille, pDC, m_pLogFont, 10, FW_NORMAL, FALSE);
    m_pPoliceDefaut->CreateFont(pDC, m_pLogFont);
    for (INT_PTR i = 0; i < m_aPolicesColonnes.GetSize(); ++i)
        if (m_aPolicesColonnes[i]) static_cast<CImpressionPolice*>(m_aPolicesColonnes[i])->CreateFont(pDC, m_pLogFont);
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i)
        if (auto* element = dynamic_cast<CImpressionElement*>(m_aElements[i])) element->CreateGdiObjects(pDC, m_pLogFont);
}

// One text a row: the first cell (the row number when it is empty, nothing in the title
// row), then TAB and each further cell.
void CImpressionGrille::ReadSource() {
    m_astrLignes.RemoveAll();
    if (!m_pSource) return;
    int lignes = m_pSource->GetRowCount(), colonnes = m_pSource->GetColCount();
    m_astrLignes.SetSize(lignes);
    CString cellule, texte;
    for (int ligne = 0; ligne < lignes; ++ligne) {
        m_pSource->GetCellText(UINT(ligne), 0, cellule);
        if (cellule.IsEmpty() && ligne > 0)
            texte.Format("%d", ligne);
        else
            texte = cellule;
        for (int colonne = 1; colonne < colonnes; ++colonne) {
            m_pSource->GetCellText(UINT(ligne), UINT(colonne), cellule);
            texte += '\t';
            texte += cellule;
        }
        m_astrLignes[ligne] = texte;
    }
}

void CImpressionGrille::ReadColumnWidths() {
    m_awLargeurs.RemoveAll();
    m_nLargeurSource = 0;
    if (!m_pSource) return;
    int colonnes = m_pSource->GetColCount();
    m_awLargeurs.SetSize(colonnes);
    for (int colonne = 0; colonne < colonnes; ++colonne) {
        m_awLargeurs[colonne] = enMot(m_pSource->GetColumnWidth(UINT(colonne)));
        m_nLargeurSource += m_awLargeurs[colonne];
    }
}

// Each line of the band is as high as its tallest element; the positions are where each
// line ends, from the band's top (entry 0 is the top itself).
void CImpressionGrille::LayoutHeader(CDC* pDC) {
    int lignes = 0;
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i)
        if (auto* element = dynamic_cast<CImpressionElement*>(m_aElements[i]); element && element->m_nLigne <= kLignesEnteteMax)
            lignes = std::max(lignes, element->m_nLigne);
    std::vector<int> hauteurs(size_t(lignes) + 1, 0);
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i) {
        auto* element = dynamic_cast<CImpressionElement*>(m_aElements[i]);
        if (!element || element->m_nLigne < 1 || element->m_nLigne > lignes) continue;
        hauteurs[size_t(element->m_nLigne)] = std::max(hauteurs[size_t(element->m_nLigne)], element->GetHeight(pDC));
    }
    m_awPositionsEntete.SetSize(lignes + 1);
    LONGLONG position = 0;
    for (int ligne = 0; ligne <= lignes; ++ligne) {
        position += hauteurs[size_t(ligne)];
        m_awPositionsEntete[ligne] = enMot(position);
    }
    m_nHauteurEntete = m_awPositionsEntete[lignes];
}

int CImpressionGrille::RowHeight(CDC* pDC) {
    int hauteur = 0;
    INT_PTR colonnes = std::max<INT_PTR>(1, m_awLargeurs.GetSize());
    for (INT_PTR colonne = 0; colonne < colonnes; ++colonne)
        hauteur = std::max(hauteur, PoliceColonne(int(colonne))->LineHeight(pDC));
    return std::max(1, int(1.2 * hauteur));
}

void CImpressionGrille::PreparePageInfo(LONG nPages) {
    if (m_astrLignes.GetSize() > 0)
        SplitAtChar(m_astrLignes[0], m_page.m_astrTitres, '\t');
    else
        m_page.m_astrTitres.RemoveAll();
    m_page.m_awLargeurs.Copy(m_awLargeurs);
    m_page.m_strTitre = m_strTitre;
    m_page.StampDateTime(time(nullptr));
    m_page.m_nPages = nPages;
    m_page.m_nPage = m_nValeur;
}

void CImpressionGrille::RowsOfPage(LONG nPage, int& rPremiere, int& rDerniere) const {
    LONGLONG premiere = (LONGLONG(std::max<LONG>(nPage, 1)) - 1) * m_nLignesParPage + 1;
    LONGLONG lignes = m_astrLignes.GetSize();
    rPremiere = int(std::min(premiere, lignes));
    rDerniere = int(std::min(lignes, premiere + m_nLignesParPage));
}

// ---- drawing a page ----

void CImpressionGrille::DrawHeader(CDC* pDC, const RECT& rect) {
    int lignes = int(m_awPositionsEntete.GetSize()) - 1;
    for (INT_PTR i = 0; i < m_aElements.GetSize(); ++i) {
        auto* element = dynamic_cast<CImpressionElement*>(m_aElements[i]);
        if (!element || element->m_nLigne < 1 || element->m_nLigne > lignes) continue;
        RECT bande{rect.left, rect.top + m_awPositionsEntete[element->m_nLigne - 1], rect.right,
                   rect.top + m_awPositionsEntete[element->m_nLigne]};
        element->Draw(pDC, bande, m_page);
    }
}

void CImpressionGrille::DrawGrid(CDC* pDC, const RECT& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    CGdiObject* ancienPinceau = pDC->SelectStockObject(NULL_BRUSH);
    CGdiObject* anciennePlume = pDC->SelectStockObject(BLACK_PEN);
    pDC->Rectangle(&rect);
    int x = rect.left;
    for (INT_PTR colonne = 0; colonne + 1 < m_awLargeurs.GetSize(); ++colonne) {
        x += m_awLargeurs[colonne];
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom);
    }
    pDC->SelectObject(anciennePlume);
    pDC->SelectObject(ancienPinceau);
}

// Each cell on the source's colour of that very cell (the text and the colour are indexed
// alike), in its column's font and alignment.
void CImpressionGrille::DrawRow(CDC* pDC, int nLigne, const RECT& rect) {
    if (nLigne < 0 || nLigne >= m_astrLignes.GetSize()) return;
    CStringArray cellules;
    SplitAtChar(m_astrLignes[nLigne], cellules, '\t');
    INT_PTR colonnes = std::min(cellules.GetSize(), m_awLargeurs.GetSize());
    int x = rect.left;
    for (INT_PTR colonne = 0; colonne < colonnes; ++colonne) {
        RECT cellule{x + m_nMargeCellule, rect.top, x + m_awLargeurs[colonne] - m_nMargeCellule, rect.bottom};
        x += m_awLargeurs[colonne];
        COLORREF fond = m_pSource ? m_pSource->GetCellColor(UINT(nLigne), UINT(colonne)) : RGB(255, 255, 255);
        UINT alignement = colonne < m_awFormats.GetSize() ? m_awFormats[colonne] : 0;
        PoliceColonne(int(colonne))->DrawCell(pDC, cellules[colonne], cellule, alignement, fond);
    }
}
