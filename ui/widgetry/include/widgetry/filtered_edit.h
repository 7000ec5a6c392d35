// An edit field that takes only chosen classes of characters and, holding a whole number,
// keeps it within a range and steps it from an arrow control; and the thin window class of
// an arrow control of the class "MicroScroll".
#pragma once

#include "afxwin.h"

// Character classes of the mode: a character goes in when the mode shares a bit with its
// class. Control characters (backspace, tab, return) are of every class.
#define FILTER_DIGITS 0x0001
#define FILTER_LETTERS 0x0002
#define FILTER_MINUS 0x0004
#define FILTER_POINT 0x0008
#define FILTER_OTHERS 0x0010
#define FILTER_ALL 0xFFFF

class BUSPLAN_EXPORT CFilteredEdit : public CEdit {
public:
    CFilteredEdit() = default;
    ~CFilteredEdit() override = default;

    // The low 16 bits are the mode; the high 16 bits the window style.
    BOOL Create(DWORD dwStyleAndMode, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Sets the mode, then takes over the parent's control; FALSE when there is none.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent, WORD nMode);
    using CEdit::SubclassDlgItem;
    // Numeric modes only: the range and the arrow step; the text is limited to the longer
    // of the bounds written in decimal, then brought into the range.
    void SetRange(LONG nMin, LONG nMax, LONG nStep);

    // Numeric modes only: a leading whole number below the minimum or above the maximum
    // is replaced by that bound (no number reads as 0).
    virtual void ValidateRange();
    virtual void Beep();

    // Digits (1) and digits with the minus sign (5) are the numeric modes.
    BOOL IsNumeric() const { return m_nMode == FILTER_DIGITS || m_nMode == (FILTER_DIGITS | FILTER_MINUS); }

    WORD m_nMode = 0;
    LONG m_nStep = 1;
    LONG m_nMin = 1;
    LONG m_nMax = 99999999;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    // The text's leading whole number, beyond the 32-bit values when the text is.
    long long value() const;
};

// The window of class "MicroScroll": nothing in the system registers it; the dialogs use
// the up-down control, which sends the field the same line-up and line-down scrolls.
class BUSPLAN_EXPORT CSpinControl : public CWnd {
    DECLARE_DYNAMIC(CSpinControl)
public:
    CSpinControl() = default;
    ~CSpinControl() override = default;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};
