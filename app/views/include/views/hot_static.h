// A static text that is a link: underlined, blue until opened and purple after, red while
// the mouse is over it; a click opens its link (or its text) with the desktop's opener.
#pragma once

#include "afxwin.h"

class CHotStatic : public CStatic {
    DECLARE_DYNAMIC(CHotStatic)
public:
    CHotStatic();
    ~CHotStatic() override;

    COLORREF m_couleurLien;
    COLORREF m_couleurVisite;
    COLORREF m_couleurSurvol;
    BOOL m_bSurvol;
    BOOL m_bSuivi;
    BOOL m_bVisite;
    CFont m_policeSoulignee;
    // What a click opens; empty: the window text.
    CString m_lien;

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnClicked();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The control's font with the underline set, made once.
    void PreparerPolice();
    COLORREF CouleurTexte(BOOL bAvecSurvol) const;
};
