// The network tree page of an AS-i project: a form view (template 101) whose one control,
// the network tree (1136), fills its client area. It makes the network tree controller
// that fills the tree from the document's hardware part, routes the commands on the
// selected element and prints the tree.
#pragma once

#include "views/tree_ctrl_ex.h"

#include <afxext.h>

class CArbreReseau;

class CAsiArbreView : public CFormView {
    DECLARE_DYNCREATE(CAsiArbreView)
public:
    CAsiArbreView();
    ~CAsiArbreView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}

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
    afx_msg void OnCustomDraw(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
