// Printing a grid window page by page: a view that is never shown (a hidden, disabled child
// of the main window, so that the class library's print and preview run on it) reads the
// cells and column widths of a source grid, fits the columns to the page width and prints,
// on every page, a header band of layout elements (texts with page, count, date and time
// markers, lines, blank bands, the column-title row) above the rows, each cell on the
// source's background colour.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include <ctime>

class CGridWnd;

// The font of a column's cells: a size in points, a weight, underline and an optional face.
class CImpressionPolice : public CObject {
public:
    explicit CImpressionPolice(int nTaille = 10, int nPoids = FW_NORMAL, BOOL bSouligne = FALSE,
                               const LOGFONT* pLogFont = nullptr);
    ~CImpressionPolice() override;

    // Makes the font for the device (the size scaled by its pixels per inch); a holder
    // without face of its own takes `pPoliceImpression` (the printout's), else Arial.
    virtual BOOL CreateFont(CDC* pDC, const LOGFONT* pPoliceImpression = nullptr);
    virtual void DeleteFont();
    // Fills the rectangle with the colour and writes the text on one line, centred
    // vertically, aligned by the DrawText flags given.
    virtual void DrawCell(CDC* pDC, LPCTSTR lpszTexte, const RECT& rect, UINT nAlignement, COLORREF crFond);
    virtual void InvertCell(CDC* pDC, const RECT& rect);
    // The height of a line of text in this font on the device.
    virtual int LineHeight(CDC* pDC);

    CFont m_police;
    int m_nTaille;
    int m_nPoids;
    BOOL m_bSouligne;
    const LOGFONT* m_pLogFont;
};

// What a page of the printout shows beside the rows: the column titles and their printed
// widths, the title, the date and time of the print and the page numbers.
class CImpressionPage : public CObject {
public:
    CImpressionPage();
    // The date (short form) and time (with seconds) of `tHeure`, local time.
    void StampDateTime(time_t tHeure);

    CStringArray m_astrTitres;
    CWordArray m_awLargeurs;
    CString m_strTitre;
    CString m_strDate;
    CString m_strHeure;
    time_t m_tImpression;
    LONG m_nPage;
    LONG m_nPages;
};

// One element of the header band. Its fields are set by the caller after construction.
class CImpressionElement : public CObject {
public:
    enum : int {
        kTexte = 0,
        kBande = 1,            // a blank band, `m_nTaille` tenths of a millimetre high
        kTextePages = 2,       // %P page number, %T page count
        kTexteDate = 3,        // %D date, %H time
        kTexteTitre = 4,       // "%s" stands for the title
        kTextePage = 5,        // %P page number; takes no height of its own
        kLigne = 16,           // a horizontal line, `m_nValeur` per cent of the band wide
        kTitresColonnes = 256  // the column titles; column `m_nValeur` in the second font
    };

    CImpressionElement(int nType, const char* lpszTexte);
    // For a blank band the number is also its thickness; for a line it is its length in per
    // cent, the thickness being 1.
    CImpressionElement(int nType, int nNombre);
    ~CImpressionElement() override;

    // The font (and the second font, of the opposite underline), brush and pen; the
    // element's own face, else the printout's, else Arial.
    virtual BOOL CreateGdiObjects(CDC* pDC, const LOGFONT* pPoliceImpression);
    virtual void DeleteGdiObjects();
    // The height the element needs in the header band.
    virtual int GetHeight(CDC* pDC);
    // Draws the element in its band, with the page's numbers, date, titles and widths.
    virtual void Draw(CDC* pDC, const RECT& rect, const CImpressionPage& page);

    // Every "%" followed by `cMarqueur` in `rTexte` becomes `lpszValeur`.
    static void ReplaceMarker(CString& rTexte, char cMarqueur, LPCTSTR lpszValeur);
    // The text with its one "%s" replaced by the title and "%%" by "%"; other percent signs
    // stay as they are (the text comes from translated strings, never used as a format).
    static CString SubstituerTitre(const CString& strTexte, const CString& strTitre);

    int m_nType;
    LONG m_nValeur;
    int m_nLigne;         // 1-based line of the header band, 0: not drawn
    UINT m_nAlignement;   // DrawText flags in the low four bits; lines: 1 middle, 2 bottom
    int m_nTaille;        // points for texts, tenths of a millimetre for bands and lines
    int m_nPoids;
    const LOGFONT* m_pLogFont;
    COLORREF m_crTexte;
    COLORREF m_crPlume;
    COLORREF m_crFond;
    int m_nTransparent;   // above 0: texts drawn transparent, else opaque
    BOOL m_bSouligne;
    BOOL m_bGdiCree;
    CString m_strTexte;
    CFont m_police;
    CFont m_policeSeconde;
    CBrush m_pinceau;
    CPen m_plume;

private:
    void DrawTitresColonnes(CDC* pDC, const RECT& rect, const CImpressionPage& page);
    void DrawLigne(CDC* pDC, const RECT& rect);
};

class CImpressionGrille : public CView {
public:
    CImpressionGrille();
    ~CImpressionGrille() override;

    // Takes the array's elements (the view deletes them); the array is emptied.
    void SetElements(CObArray& rElements);
    // Column alignments (0 left, 1 centre, 2 right) from the low two bits; answers the count.
    int SetFormatsColonnes(const CWordArray& rFormats);
    // The font of a column's cells (not owned; null: the default 10-point font).
    void SetColumnFont(int nColonne, CImpressionPolice* pPolice);
    void SetSource(CGridWnd* pSource);
    void SetTitle(LPCTSTR lpszTitre) { m_strTitre = lpszTitre; }
    // The printout's face for the grid and for every font without one of its own.
    void SetLogFont(const LOGFONT* pLogFont) { m_pLogFont = pLogFont; }
    // Prints (flag 0: print dialog, then printing) or previews; `nValeur` is the page
    // number the layout hands the page information. Answers the page count of the layout,
    // 0 when nothing was laid out.
    LONG Imprimer(BOOL bApercu, LONG nValeur);
    void FreeContents();

    // CView.
    void OnDraw(CDC*) override {}
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Own virtual operations, in this order.
    virtual void DrawHeader(CDC* pDC, const RECT& rect);
    virtual void DrawGrid(CDC* pDC, const RECT& rect);
    virtual void DrawRow(CDC* pDC, int nLigne, const RECT& rect);

    // The layout's steps, in the order the layout takes them.
    void CreateFonts(CDC* pDC);
    void ReadSource();
    void ReadColumnWidths();
    void LayoutHeader(CDC* pDC);
    int RowHeight(CDC* pDC);
    void PreparePageInfo(LONG nPages);
    // The rows of page `nPage` (1-based): [first, last) of `m_astrLignes`.
    void RowsOfPage(LONG nPage, int& rPremiere, int& rDerniere) const;
    CImpressionPolice* PoliceColonne(int nColonne) const;

    CFont m_policeGrille;
    const LOGFONT* m_pLogFont;
    LONG m_nValeur;
    LONG m_nResultat;
    CString m_strTitre;
    CImpressionPolice* m_pPoliceDefaut;
    CStringArray m_astrLignes;
    CWordArray m_awFormats;
    CWordArray m_awLargeurs;
    CWordArray m_awPositionsEntete;
    CObArray m_aElements;
    CObArray m_aPolicesColonnes;
    CImpressionPage m_page;
    int m_nMargeCellule;
    int m_nMargePage;
    int m_nLignesParPage;
    LONG m_nLargeurSource;
    int m_nHauteurEntete;
    int m_nHauteurLigne;
    CGridWnd* m_pSource;

protected:
    // The view belongs to its caller: its window's end does not delete it.
    void PostNcDestroy() override {}
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// A font of `nTaille` points for the device (scaled by its pixels per inch): the face given,
// else Arial.
BOOL CreerPoliceImpression(CFont& rPolice, CDC* pDC, const LOGFONT* pFace, int nTaille, int nPoids, BOOL bSouligne);

// Pagination of a printout: rows per page for a printable height, a header and a row
// height (at least 1), and the pages of `nLignes` rows whose first is the title row (at
// least 1).
int LignesParPage(int nHauteur, int nEntete, int nHauteurLigne);
LONG PagesImpression(int nLignes, int nLignesParPage);
