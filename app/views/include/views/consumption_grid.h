// The consumption grid: one row per consumer of the segment the consumption view shows,
// with its label, part number, supply (AS-i or black auxiliary cable, a choice list) and
// current in amperes. It keeps no link to the network: the view fills and refreshes its
// rows, and hears of a supply switched in the grid through "#DataMiseAJour" 27.
#pragma once

#include "framework/grid_print.h"
#include "network/consumption_view.h"
#include "views/asi_grid_base.h"

class CLibellesImpression;

class CAsiGrilleConso : public CAsiGrilleBase, public GrilleConso {
public:
    CAsiGrilleConso();
    ~CAsiGrilleConso() override;

    // The grid's own operations.
    void CreerFenetre(const CRect& rect, CWnd* parent, UINT id);
    virtual WORD GetInfoColonne(WORD id, WORD& alignment, DWORD& fixed);
    virtual void OnTitreColonne(WORD) {}
    void InitialiserGrille(int rows);
    int ConstruireColonnes();
    void AppliquerFormats();
    WORD RemplirLignes(const CConsoLigne& line, WORD row);
    WORD MajAffichage(WORD row);
    WORD DeselectionnerTout();
    WORD ContientLignes();
    WORD TesterClicTitre(int x, int y);
    // Prints (preview 0) or previews with the caller's header elements (taken over),
    // `headerLine` the line of the column titles' band.
    LONG ImprimerGrille(CObArray& elements, LPCTSTR title, BOOL preview, BOOL valueFlag, LONG value, WORD headerLine);

    // GrilleConso.
    BOOL Creer(const CRect& rect, CWnd* parent, UINT id) override;
    void Reinitialiser() override;
    void InsererLigne(int row, const CConsoLigne& line) override;
    void AfficherLigne(int row, const CConsoLigne& line) override;
    void SupprimerLigne(int row) override;
    void SelectionnerLigne(int row) override;
    BOOL PlusDUneLigne() const override;
    void SetRedessin(BOOL on) override { CAsiGrilleBase::SetRedessin(on); }
    void ClicGauche(CPoint point) override { TesterClicTitre(point.x, point.y); }
    void ClicDroit(CPoint) override { DeselectionnerTout(); }
    void Deplacer(const CRect& rect) override;
    BOOL EstVisible() const override;
    BOOL GetEntetes(CString& titre, CString (&lignes)[4]) const override;
    LRESULT Imprimer(CObArray& header, LPCTSTR title, BOOL preview, BOOL exporting, LPARAM value) override;

    // CGridWnd.
    void OnSelectionChanged(CWordArray& rows) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;

    CLibellesImpression* m_pLibelles = nullptr;   // the print configuration's, not owned
    WORD m_nNumeroEntete = 1;
    int m_nHauteurLigne = 0;
    CImpressionGrille m_impression;
    CWordArray m_awColonnesDefaut;
    CWordArray m_awColonnes;
    CWordArray m_awSelection;
    CWordArray m_awAlignements;
    CStringArray m_astrTitres;
    BOOL m_bSelectionInterne = FALSE;

protected:
    afx_msg LRESULT OnChangementSelection(WPARAM code, LPARAM window);
    afx_msg LRESULT OnInterrogationSelection(WPARAM code, LPARAM selection);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// The header line of the consumption view's printouts.
constexpr WORD kLigneEnteteConso = 25;
// The grid's control id in the consumption view.
constexpr UINT kIdGrilleConso = 1067;
