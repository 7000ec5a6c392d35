// A simple owner-drawn progress bar (a filled part and an optional percentage text in
// inverted colours) and a modeless progress dialog made of a message line and such a bar.
#pragma once

#include "afxwin.h"

class CProgressBar : public CButton {
public:
    CProgressBar() = default;

    // Colours for the bar (red in the lowest byte), in this order.
    static const COLORREF clrBlack, clrWhite, clrRed, clrGreen, clrBlue, clrLightGrey, clrPurple;

    // A range of 0 is taken as 1. Answers 1.
    BOOL SetRange(WORD nRange, COLORREF crBar, COLORREF crBack);
    // Clamps to the range; repaints only when the position changes.
    void SetPos(WORD nPos);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    WORD m_nRange = 100;
    WORD m_nPos = 0;
    COLORREF m_crBar = RGB(0, 0, 255);
    COLORREF m_crBack = RGB(255, 255, 255);
    CString m_strFormat; // wsprintf format of the percentage; empty: no text
};

class CProgressDlg : public CDialog {
public:
    // Made at once, modeless and shown, centred over its owner.
    explicit CProgressDlg(CWnd* pParent);
    ~CProgressDlg() override;

    void SetMessage(LPCTSTR lpszText);
    // With a format, it becomes the bar's; the bar is repainted at once.
    void SetPos(WORD nPos, LPCTSTR lpszFormat = NULL);

    CStatic m_message;  // control 97
    CProgressBar m_bar; // control 99

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
