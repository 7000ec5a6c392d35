// The references pages: a form with the sort list and the detail box above a references
// grid. `CReferencesView` is the framework's page with the plain grid; `CAsiRefsView` the
// AS-i page with the AS-i grid, which also writes the bill of materials handed to the
// second quotation program. Both keep the sort column and the mode with the document.
#pragma once

#include "framework/nls_bases.h"
#include "framework/pane_classes.h"

class CBasicData;
class CDezorodoDoc;
class CGrilleRefs;
class CLibellesImpression;

class CReferencesView : public CNlsFormView, public CPageReferencesOps {
    DECLARE_DYNCREATE(CReferencesView)
public:
    CReferencesView();
    ~CReferencesView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}

    // Own virtual operations, in this order.
    virtual BOOL ContientLignes();
    virtual void ExporterTexte(LPCTSTR path);
    virtual void SetLibellesImpression(CLibellesImpression* captions);
    virtual void DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value);
    virtual void MajBoutonCumul();
    virtual void RemplirListeTri(short key);
    virtual void CreerGrille(int left, int top, int right, int bottom, UINT id);
    virtual void SauverReglages();

    // Rebuilds the grid from the document (its store of that kind).
    virtual void Recharger(short kind);
    CGrilleRefs* GetGrille() const { return m_pGrille; }

    // CPageReferencesOps.
    void SetMode(int nMode) override { Recharger(short(nMode)); }
    BOOL HasReferences() override { return ContientLignes(); }
    void ExportRefs(LPCTSTR lpszChemin) override { ExporterTexte(lpszChemin); }
    void SetLibellesListe(LPCTSTR first, LPCTSTR second, WORD language) override;

    int m_nLargeurMin = 0;
    int m_nHauteurMin = 0;
    CRect m_rectGrille{0, 0, 0, 0};
    CGrilleRefs* m_pGrille = nullptr;
    CComboBox m_listeTri;   // the form's sort list and detail box, subclassed
    CButton m_caseDetail;

protected:
    CDezorodoDoc* document() const;
    CButton* caseDetail() { return m_caseDetail.GetSafeHwnd() ? &m_caseDetail : nullptr; }
    CComboBox* listeTri() const;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnSelChangeTri();
    afx_msg void OnClickedDetail();
    afx_msg LRESULT OnDataMiseAJour(WPARAM code, LPARAM data);
    afx_msg LRESULT OnSelectionImpression(WPARAM code, LPARAM value);
    afx_msg LRESULT OnRefsExporter(WPARAM, LPARAM);
    afx_msg LRESULT OnCritereChange(WPARAM id, LPARAM);
    afx_msg LRESULT OnRegroupChange(WPARAM mode, LPARAM);
    afx_msg LRESULT OnBomExport(WPARAM, LPARAM);
    // The codes of "#DataMiseAJour" on the grid; FALSE for a code it does not know.
    BOOL appliquerMiseAJour(WPARAM code, LPARAM data);
    DECLARE_MESSAGE_MAP()
};

class CAsiRefsView : public CReferencesView {
    DECLARE_DYNCREATE(CAsiRefsView)
public:
    CAsiRefsView() = default;
    ~CAsiRefsView() override = default;

    void CreerGrille(int left, int top, int right, int bottom, UINT id) override;
    void ExporterTexte(LPCTSTR path) override;
    void Recharger(short kind) override { RechargerHorsConnexion(kind); }

    // Writes the bill of materials: FALSE without a grid or when the file cannot be
    // written (the old file then stays).
    BOOL ExporterBom(LPCTSTR path);
    // The store's elements but its connection objects, then the hardware part's elements.
    void RechargerHorsConnexion(short kind);

protected:
    afx_msg LRESULT OnDataMiseAJour(WPARAM code, LPARAM data);
    afx_msg LRESULT OnBomExport(WPARAM, LPARAM);
    afx_msg void OnUpdateEffacer(CCmdUI* ui);
    afx_msg void OnEffacerAvant();
    afx_msg void OnEffacerApres();
    DECLARE_MESSAGE_MAP()
};

namespace views {
extern UINT msgBomExport;   // "#Bom_export"
}
// The monitor's command of a references export.
constexpr UINT kCommandeExporterRefs = 5082;
// The delete command of the in-cell editor (the character before the caret).
constexpr UINT kCommandeEffacerAvant = 5100;
