// The topology page of an AS-i project and the view of the application's document
// template: the framework's drawing view that also places the products dragged onto it
// from the store, drops the symbols of data objects that left the network, claims its
// frame's selection, and keeps the Control and Alt keys from the interaction engine while
// symbols are selected.
#pragma once

#include "framework/dezorodo_view.h"

class CAsiTopoView : public CDezorodoView {
    DECLARE_DYNCREATE(CAsiTopoView)
public:
    CAsiTopoView();
    ~CAsiTopoView() override;

    // Makes this view the owner of its frame's selection ("#AsiSelectChange" 1).
    void DevenirProprietaireSelection();

    // A printed page holds the whole sheet, scaled to the page: the sheet is one page, not
    // one of the framework drawing's four.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;

    // The drag record of a drag over the view, null when none.
    CDragData* m_pGlisser;

    // The monitor event of the placing tool, and the drop point's offset from the work
    // rectangle's left and bottom (logical units).
    static constexpr LONG kEvenementPlacement = 63490;
    static constexpr LONG kDecalageDepot = 20;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnDragEnter(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateToujoursActif(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToujoursInactif(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
