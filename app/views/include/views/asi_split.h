// The document frame of an AS-i project: the framework's split frame with the AS-i store
// panes and working view, the commands that add products to the store (maker catalogue,
// other makers' parts, the document's groups), the hand-over of the project to a quotation
// program, and the integrated mode's closing rule. It keeps the product map in which the
// catalogue information and the document leave copies of the models' data objects.
#pragma once

#include "framework/split_frame.h"

#include <afxcoll.h>

class CAsiWorkingView;

class CAsiSplit : public CSplitFrame {
    DECLARE_DYNCREATE(CAsiSplit)
public:
    CAsiSplit();
    ~CAsiSplit() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The framework's display-mode setter.
    void SetMode(int nMode) override { SetModeAffichage(nMode); }
    void SetModeAffichage(int nMode);
    // Kind 6: the consumption page's value; every other kind is none (FALSE).
    BOOL GetEtat(LONG* pValeur, int nType);

    // The pane classes of the AS-i program.
    CRuntimeClass* GetStoreViewClass() override;
    CRuntimeClass* GetWorkingViewClass() override;
    CRuntimeClass* GetStorePaneClass() override;
    CRuntimeClass* GetReferencesPageClass() override;

    CAsiWorkingView* GetAsiWorkingView();
    // Adds the products of a group name ("ASI TIERS", "NON ASI", "NON ASI TIERS" choose
    // from the catalogues; empty: every group of the catalogue information).
    void AjouterParNom(LPCTSTR lpszNom);
    // Arms the hand-over timer for that many seconds (the default 50 for none).
    void ArmerDelaiDevis(int nSecondes);

    // The product map: a data object filed under a text key (a part number) replaces and
    // deletes the one filed before under that key; the frame deletes what it holds.
    void DeposerProduit(LPCTSTR lpszCle, CBasicData* pObjet);
    CBasicData* ChercherProduit(LPCTSTR lpszCle) const;
    // The active child frame of the main window as an AS-i frame, or null.
    static CAsiSplit* GetCadreActif();

    // Copies of the catalogue models' data objects by text key.
    CMapStringToPtr* m_mapDonneesModeles;

    // Command ids of the frame.
    static constexpr UINT kCmdAjouterNonAsi = 5118;
    static constexpr UINT kCmdAjouterTiersAsi = 5119;
    static constexpr UINT kCmdAjouterTiers = 5151;
    static constexpr UINT kCmdAjouterTiersNonAsi = 5152;
    static constexpr UINT kCmdAjouterGroupe = 5170;
    static constexpr UINT kCmdLancerDevis = 5172;
    static constexpr UINT kCmdArticlesAdditionnels = 5173;
    static constexpr UINT kCmdEchangeAdditionnel = 5174;
    static constexpr int kDelaiDevisDefaut = 50;

protected:
    // Adds the objects a catalogue choice answered (0: chosen) to the store.
    void ajouterChoix(int nReponse, CObArray& objets);
    void lancerPremierDevis();
    void lancerSecondDevis();

    afx_msg void OnAjouterNonAsi();
    afx_msg void OnAjouterTiersAsi();
    afx_msg void OnAjouterTiersNonAsi();
    afx_msg void OnAjouterGroupe();
    afx_msg void OnAjouterTiers();
    afx_msg void OnLancerDevis();
    afx_msg void OnArticlesAdditionnels();
    afx_msg void OnEchangeAdditionnel();
    afx_msg void OnUpdateToujoursActif(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToujoursInactif(CCmdUI* pCmdUI);
    afx_msg LRESULT OnBomExport(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    // What shows with a page outside the project window (the topology's palettes, the
    // status bar's page number) follows the project window the user is in, and goes when
    // no project window is left.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;
    afx_msg void OnDestroy();
    afx_msg LRESULT OnAsiSelectChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAsiDataMiseAJour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

namespace views {
extern UINT msgAsiSelectChange;  // "#AsiSelectChange"
extern UINT msgBomExport;        // "#Bom_export", registered with the references page
}  // namespace views
