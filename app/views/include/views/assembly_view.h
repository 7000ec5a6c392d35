// The assembly page of the framework's working view: a grid listing elements as blocks of
// rows (one per part number, the element's designation and its choice's functional name
// on the first), tinted by row kind, copied, exported as text and printed.
#pragma once

#include "framework/grid_print.h"
#include "views/asi_grid_base.h"

class CBasicData;
class CLibellesImpression;

class CGrilleMontage : public CAsiGrilleBase {
public:
    CGrilleMontage();
    ~CGrilleMontage() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSelectionChanged(CWordArray& rows) override;
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    COLORREF GetCouleurFond(UINT row, UINT col) override;
    virtual void SignalerSelection();
    virtual void SetLibellesImpression(CLibellesImpression* captions) { m_pLibelles = captions; }

    void Creer(const CRect& rect, CWnd* parent, UINT id);
    void InitialiserGrille();
    void DefinirColonnes(LPCTSTR titles, LPCTSTR name, const LONG* value);
    void AjouterElement(CBasicData* element);
    void AjouterLignesVides(int count);
    void TrierSelection();
    BOOL ContientLignes();
    LONG Imprimer(LPCTSTR title, BOOL preview, BOOL variant, LONG value);
    void ExporterTexte(LPCTSTR path);
    BOOL OuvrirMenuContextuel(int x, int y);
    // The context menu's items for the pending right click.
    void ConstruireMenu(CMenu& menu);

    CWordArray m_awSelection;
    CWordArray m_awGenres;   // one kind per grid row: its background
    CStringArray m_astrTitres;
    CImpressionGrille m_impression;
    POINT m_ptMenu{0, 0};
    LONG m_nOptionLignes = 1;
    BOOL m_bMenu = FALSE;
    CLibellesImpression* m_pLibelles = nullptr;   // not owned
    LONG m_nValeur = 0;
    CString m_strNom;

protected:
    void titrerColonnes(BOOL redraw);
    afx_msg LRESULT OnInterrogationSelection(WPARAM, LPARAM selection);
    afx_msg LRESULT OnEditionSelection(WPARAM code, LPARAM);
    afx_msg LRESULT OnMenuContextuel(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CMontageView : public CFormView {
    DECLARE_DYNCREATE(CMontageView)
public:
    CMontageView();
    ~CMontageView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}

    // Own virtual operations, in this order.
    virtual BOOL ContientLignes() { return m_grille.ContientLignes(); }
    virtual void ExporterTexte(LPCTSTR path) { m_grille.ExporterTexte(path); }
    virtual void DefinirColonnes(LPCTSTR titles, LPCTSTR name, const LONG* value) { m_grille.DefinirColonnes(titles, name, value); }
    virtual void SetLibellesImpression(CLibellesImpression* captions) { m_grille.SetLibellesImpression(captions); }
    virtual void SansEffet() {}

    CGrilleMontage m_grille;
    int m_nLargeurMin = 0;
    int m_nHauteurMin = 0;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg LRESULT OnSelectionImpression(WPARAM code, LPARAM value);
    afx_msg LRESULT OnRefsExporter(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
