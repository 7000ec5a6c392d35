// The network tree page of an AS-i project: a form view (template 101) whose one control,
// the network tree (1136), fills its client area. It makes the network tree controller
// that fills the tree from the document's hardware part, routes the commands on the
// selected element and prints the tree.
#pragma once

#include "views/tree_ctrl_ex.h"

#include <afxext.h>

class CArbreReseau;
class CEnteteImpression;

class CAsiArbreView : public CFormView {
    DECLARE_DYNCREATE(CAsiArbreView)
public:
    CAsiArbreView();
    ~CAsiArbreView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    // The tree's print job: the header made for the job, the pages counted by the tree
    // printer (again from the job's own printer DC when printing begins), the page frame
    // and header then the tree's page; the main window cannot be closed meanwhile.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The tree control works on this view's document.
    class ArbreDeLaVue : public CTreeCtrlEx {
    public:
        CAsiDocMat* GetDocMat() override;
        CAsiArbreView* m_pVue = nullptr;
    };

    ArbreDeLaVue m_arbre;
    CArbreReseau* m_pArbreReseau;

    static constexpr UINT kIdModele = 101;
    static constexpr UINT kIdArbre = 1136;
    static constexpr UINT kCmdAdresse = 5175;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEffacer();
    afx_msg void OnRetirerAuMagasin();
    afx_msg void OnUpdateElementChoisi(CCmdUI* pCmdUI);
    afx_msg void OnAdresse();
    afx_msg void OnUpdateAdresse(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCouperCopier(CCmdUI* pCmdUI);
    afx_msg void OnCustomDraw(NMHDR* pNotify, LRESULT* pResult);
    // Greys or enables the close command of the main window's system menu.
    static void fermetureActive(BOOL bActive);
    static CEnteteImpression* entete(CPrintInfo* pInfo);
    DECLARE_MESSAGE_MAP()
};
