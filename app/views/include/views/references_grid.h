// The references grid: one row per part number of each network element (its reference
// line), or one row per part number with the quantities summed (the cumulated mode),
// sorted on any shown column, following the network element by element, copied, exported
// as TAB-separated text and printed. The type code of a line is drawn as a picture.
#pragma once

#include "framework/grid_print.h"
#include "views/asi_grid_base.h"

class CBasicData;
class CLibellesImpression;
class CLigneRef;
class CLigneRefCumul;

// Draws the type code of a line as its picture, on the screen and in printouts.
class CRenduCelluleRefs : public CImpressionPolice {
public:
    CRenduCelluleRefs();
    ~CRenduCelluleRefs() override;

    void DrawCell(CDC* pDC, LPCTSTR lpszTexte, const RECT& rect, UINT nAlignement, COLORREF crFond) override;
    // Inverts the cell, then its inside, which leaves an inverted frame around the picture.
    void InvertCell(CDC* pDC, const RECT& rect) override;
    int LineHeight(CDC*) override { return 16; }
    int GetLargeur() const { return 26; }
    // The picture of the text's first letter, narrowed to 24 : 14 and centred in the cell.
    void DessinerImage(CDC* pDC, LPCTSTR text, const RECT& rect, int column);

    CPen m_plume;
    int m_nMargeX = 1;   // points
    int m_nMargeY = 1;
    CBitmap m_images[5];

private:
    void marges(CDC* pDC, int& x, int& y) const;
};

// The lines of one section of a references grid: its reference lines and cumulative lines,
// both kept sorted, and its part numbers' cumulative lines.
struct SectionRefs {
    SectionRefs() : carte(10) { carte.InitHashTable(kTailleCarte, FALSE); }
    ~SectionRefs() { Vider(); }
    SectionRefs(const SectionRefs&) = delete;
    SectionRefs& operator=(const SectionRefs&) = delete;
    void Vider();

    // Buckets of the part-number map: a network's part numbers count in hundreds.
    static constexpr UINT kTailleCarte = 1009;
    CObArray lignes;   // CLigneRef, owned
    CObArray cumuls;   // CLigneRefCumul, owned
    CMapStringToOb carte;
};

class CGrilleRefs : public CAsiGrilleBase {
public:
    CGrilleRefs();
    ~CGrilleRefs() override;

    // CWnd.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // CGridWnd.
    void OnSelectionChanged(CWordArray& rows) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    void DrawCurrentCellFrame(CDC*, UINT, UINT, RECT*, DWORD) override {}
    void DrawSelectedRow(CDC* pDC, UINT row, UINT col, RECT* pRow) override;

    // Own virtual operations, in this order.
    virtual void DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value, BOOL refill);
    virtual void SignalerSelection();
    virtual void SetLibellesImpression(CLibellesImpression* captions) { m_pLibelles = captions; }
    virtual WORD GetInfoColonne(WORD id, WORD& alignment, DWORD& fixed);
    virtual void TrierEtSignaler(WORD id);
    virtual void DessinerSelectionCellule(CDC* pDC, WORD id, const RECT& rect);
    virtual void RafraichirElement(CBasicData* element, BOOL children, BOOL following, BOOL preceding);
    virtual void AppliquerFormats(WORD row);
    // Sorts on a column id (with `position`, on the id shown at that position): answers the
    // former first sort id.
    virtual int Trier(int key, BOOL position);

    void Creer(const CRect& rect, CWnd* parent, UINT id);
    void InitialiserGrille(WORD rows);
    int ConstruireColonnes();
    void NoterColonnesCode();
    void Reinitialiser();
    void RemplirTout();
    void RemplirLigneGrille(int section, int index);
    int AjouterLigne(CLigneRef* line);
    int AjouterCumul(int section, CLigneRefCumul* sum);
    int RetirerCumul(int section, CLigneRefCumul* sum);
    void SupprimerLigne(int section, int index);
    void AjouterElement(CBasicData* element, BOOL children, BOOL siblings, BOOL redraw);
    void AjouterElements(const CObArray& elements, BOOL children, BOOL siblings);
    void RetirerElement(CBasicData* element, BOOL redraw, BOOL recursive);
    void RetirerElements(const CObArray& elements, BOOL recursive);
    void ActualiserElement(CBasicData* element, BOOL children);
    int SetCumule(BOOL cumulated);
    BOOL PeutCumuler() const { return GetCritere() < 3; }
    WORD GetCritere() const { return m_awTri.GetSize() ? m_awTri[0] : WORD(0); }
    int GetColonnes(CWordArray& ids) const;
    BOOL SetColonnes(const CWordArray& ids);
    void GetTitreColonne(WORD id, CString& title) const;
    void Deplacer(const CRect& rect);
    void Afficher(BOOL show);
    BOOL ContientLignes();
    LONG Imprimer(LPCTSTR title, BOOL preview, BOOL variant, LONG value);
    // Writes the rows; the rows written, -1 when the file could not be written.
    int EcrireExport(LPCTSTR path);
    virtual void ExporterTexte(LPCTSTR path);
    BOOL TesterClicTitre(int x, int y);
    BOOL OuvrirMenuContextuel(int x, int y);
    // The context menu's items for the pending right click.
    void ConstruireMenu(CMenu& menu);

    // The grid's sections: the main one here; lines of a section are shown one after the
    // other from its first row.
    virtual int GetNombreSections() const { return 1; }
    virtual SectionRefs& GetSection(int section) { (void)section; return m_principale; }
    virtual int SectionDe(const CLigneRef& line) const { (void)line; return 0; }
    virtual int GetLigneDebut(int section) { (void)section; return 1; }
    // The rows between sections, inserted after the main section's rows.
    virtual void AjouterSeparateurs() {}
    // Takes out the lines an element does not show (their owner's first line, for one).
    virtual void FiltrerLignes(CObArray& lines) { (void)lines; }
    const CObArray& Affichees(int section) { return m_bCumule ? GetSection(section).cumuls : GetSection(section).lignes; }
    int NombreAffichees();

    WORD m_nValeur = 0;
    CLibellesImpression* m_pLibelles = nullptr;   // not owned
    CString m_strNom;
    BOOL m_bCumule = FALSE;
    short m_nColonneTriee = 1;
    int m_nHauteurLigne = 20;
    CRenduCelluleRefs m_rendu;
    CImpressionGrille m_impression;
    CWordArray m_awSelection;
    CWordArray m_awColonnes;
    CWordArray m_awColonnesSauvees;
    CWordArray m_awTri;
    CWordArray m_awColonnesCode;
    CWordArray m_awAlignements;
    CStringArray m_astrTitres;
    SectionRefs m_principale;
    LONG m_nOptionLignes = 1;
    BOOL m_bMenu = FALSE;
    int m_nColonneMenu = -1;
    int m_nLigneMenu = -1;
    POINT m_ptMenu{0, 0};
    BOOL m_bEditionCellule = FALSE;   // in-cell editing (the AS-i grid renames elements)

protected:
    BOOL estColonneCode(UINT col) const;
    // Many lines at once: into their arrays and sums, both sorted once, then every row
    // filled again (row by row insertion would move the rows below each time).
    void ajouterEnMasse(CObArray& lines);
    void effacerMenu();
    afx_msg LRESULT OnChangementSelection(WPARAM code, LPARAM);
    afx_msg LRESULT OnInterrogationSelection(WPARAM, LPARAM selection);
    afx_msg LRESULT OnEditionSelection(WPARAM code, LPARAM);
    afx_msg LRESULT OnMenuContextuel(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// The references grids' messages to their host.
namespace views {
extern UINT msgRefsExporter;        // "#RefsExporter"
extern UINT msgRefsCritereChange;   // "#RefsCritereChange"
extern UINT msgRefsRegroupChange;   // "#RefsRegroupChange"
}  // namespace views
