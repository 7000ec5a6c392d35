// The working side of a document frame: a tab view whose pages are known by fixed logical
// numbers (0 drawing, 1 references, 2 assembly, 3 second drawing page) whatever pages
// exist, with titles from a string and a remembered tab to come back to; the working view
// makes the pages the application allows, tells the monitor which page became current,
// drives the printing of the current page and hands data changes and the display mode to
// its pages.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "widgetry/tab_view.h"

class CCustomTabView : public CTabView {
    DECLARE_DYNCREATE(CCustomTabView)
public:
    CCustomTabView();
    ~CCustomTabView() override;

    // Own virtual operations, in this order.
    // Activates the logical tab; with `bSouvenir` the tab current before is remembered.
    // Answers the identifier current before.
    virtual int SelectTab(int nOnglet, BOOL bSouvenir, BOOL bDrapeau);
    virtual void OnTabActivated(int nOnglet);
    virtual void GetTabTitle(int nOnglet, CString& rTitre);

    // Clicks on the strip come through the tab history too. A page the user picks is always
    // announced, even after a quiet switch, so that what follows the page (the status bar's
    // page number, the monitor) never keeps the page left.
    void SelectPage(int nIndex) override;

    void LoadTabTitles(UINT nID);
    using CTabView::AddPage;
    void AddPage(int nOnglet, CRuntimeClass* pClasse);
    CView* GetView(int nOnglet) const;
    void ActivateTab(int nIdentifiant);
    void RestoreTab();
    void ShowTab(int nOnglet, BOOL bMontrer);
    // The logical tab of a tab identifier, -1 for none.
    int OngletDe(int nIdentifiant) const;
    int IdentifiantDe(int nOnglet) const;

    CStringArray m_astrTitres;
    CObArray m_aPages;
    CWordArray m_awIdentifiants;
    int m_nProchainIdentifiant;
    BOOL m_bSouvenir;
    int m_nCourant;
    int m_nMemorise;
    int m_nPrecedent;
};

class CWorkingView : public CCustomTabView {
    DECLARE_DYNCREATE(CWorkingView)
public:
    CWorkingView();
    ~CWorkingView() override;

    void OnInitialUpdate() override;
    void OnTabActivated(int nOnglet) override;

    virtual void SetCalquesVis(LONG nValeur);
    virtual LRESULT Imprimer(BOOL bImprimer, LONG nArgument);

    void SetMode(int nMode);
    LONG GetCalquesVis();
    BOOL HasReferences();
    void ExportRefs(LPCTSTR lpszChemin);
    // The current page, null before the first.
    CView* GetPageCourante() const { return m_pCurrentView; }

    BOOL m_bInitialise;
    BOOL m_bSilencieux;
    LONG m_nCalquesVis;

protected:
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Events the working view posts.
enum : LONG {
    kEvenementOngletDessin = 5114,       // to 5117: logical tabs 0 to 3
    kEvenementCalquesVis = 5090,
    kEvenementOngletChange = 65286,
};
