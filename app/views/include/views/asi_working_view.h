// The working side of an AS-i project frame: the tabbed pages topology (0), references (1),
// network tree (2), consumption (4) and system (5); there is no page 3. It tells the
// monitor which page became current, empties the topology drawing's selection when that
// page is left, relays data updates to its pages in a fixed order and hands the bill of
// materials request to the references page.
#pragma once

#include "framework/working_view.h"

class CAsiWorkingView : public CWorkingView {
    DECLARE_DYNCREATE(CAsiWorkingView)
public:
    CAsiWorkingView();
    ~CAsiWorkingView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // The page selection, by logical page and by strip index.
    int SelectTab(int nOnglet, BOOL bSouvenir, BOOL bDrapeau) override;
    void SelectPage(int nIndex) override;
    // The page-change notification.
    void OnTabActivated(int nOnglet) override;

    // The display mode goes to the references page.
    void SetModeAffichage(int nMode) { SetMode(nMode); }
    // The consumption page's value (its number of segments), 0 without that page.
    LONG GetValeurConso();
    void ExporterConso(LPCTSTR lpszChemin);

    // The logical pages, in the order they are made.
    enum : int { kPageTopologie = 0, kPageReferences = 1, kPageArbre = 2, kPageConso = 4, kPageSysteme = 5 };
    static constexpr int kOrdrePages[] = {kPageArbre, kPageSysteme, kPageConso, kPageReferences, kPageTopologie};
    // The order in which the pages hear of data updates.
    static constexpr int kOrdreMiseAJour[] = {kPageArbre, kPageTopologie, kPageReferences, kPageConso, kPageSysteme};
    // The monitor event of a page (0: none).
    static LONG EvenementPage(int nOnglet);
    // What shows with the page shown, outside the view: the topology page's palettes, and
    // its drawing page's number in the status bar (emptied for the other pages).
    void suivrePage();

protected:
    // Empties the topology drawing's selection when its page is the one shown.
    void quitterTopologie();
    void suivrePalettes();
    void afficherNumeroPage(int nOnglet);
    CRuntimeClass* classePage(int nOnglet);

    afx_msg LRESULT OnAsiDataMiseAJour(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBomExport(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
