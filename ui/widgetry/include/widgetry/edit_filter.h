// Filtered edit controls for dialogs: an edit that takes only the characters of an allowed
// set (typed or pasted), and edits of 16-bit integers, real numbers and texts of a minimum
// length that check their value on request and tell the user what is wrong.
#pragma once

#include "afxwin.h"

class CEditFilter : public CEdit {
public:
    CEditFilter() = default;
    ~CEditFilter() override = default;

    void SetAllowedChars(LPCTSTR lpszAllowed) { m_strAllowed = lpszAllowed != NULL ? lpszAllowed : ""; }
    BOOL SetBeep(BOOL bBeep) { return m_bBeep = bBeep; }
    BOOL SetValidateOnChange(BOOL bValidate) { return m_bValidateOnChange = bValidate; }
    // The clipboard's text; TRUE when it may be pasted (every character allowed).
    BOOL GetClipboardText(CString& rText);

    int m_nMaxLength = 0;
    CString m_strAllowed;  // empty: every character
    BOOL m_bBeep = TRUE;
    BOOL m_bValidateOnChange = FALSE;

protected:
    // Subclasses dialog control nID of pParent; a length of 0 disables it.
    void attachControl(UINT nID, CWnd* pParent, int nMaxLength);
    // Backspace and the allowed characters go in; the others beep (when m_bBeep). With
    // `minusFirst`, a "-" that ends up after the first character beeps and is undone.
    // TRUE when the character went in and stayed.
    bool typeCharacter(UINT nChar, bool minusFirst);
    // A "-" for a number edit whose minimum is `negativeAllowed`.
    void typeMinus(bool negativeAllowed);
    // The selected part of the text.
    CString selectedText() const;
    CString text() const;
    void restore(const CString& before);
    // Tells the user what is wrong (message box), selects the text, answers FALSE.
    BOOL fail(const CString& message);
    static CString message(UINT nID);
};

class CEditInt : public CEditFilter {
public:
    CEditInt();
    ~CEditInt() override = default;

    virtual void Attach(UINT nID, CWnd* pParent, int nMaxLength) { attachControl(nID, pParent, nMaxLength); }
    virtual BOOL Validate(short* pValue);
    void SetValue(short nValue);
    void SetMin(short nMin) { m_nMin = nMin; }
    void SetMax(short nMax) { m_nMax = nMax; }

    short m_nMin = -32768;
    short m_nMax = 32767;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CEditReal : public CEditFilter {
public:
    CEditReal();
    ~CEditReal() override = default;

    virtual void Attach(UINT nID, CWnd* pParent, int nMaxLength) { attachControl(nID, pParent, nMaxLength); }
    virtual BOOL Validate(double* pValue);
    void SetValue(double dValue);
    void SetDecimalChar(char chDecimal);
    void SetDecimals(int nDecimals) { m_nDecimals = nDecimals; }
    void SetMin(double dMin) { m_dMin = dMin; }
    void SetMax(double dMax) { m_dMax = dMax; }

    char m_chDecimal = '.';
    int m_nDecimals = 2;
    double m_dMin = -1.7976931348623157e308;
    double m_dMax = 1.7976931348623157e308;

protected:
    // "%.nf" with the decimals (a negative count counts as 0).
    CString formatted(double dValue) const;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CEditString : public CEditFilter {
public:
    CEditString() = default;
    ~CEditString() override = default;

    virtual void Attach(UINT nID, CWnd* pParent, int nMaxLength) { attachControl(nID, pParent, nMaxLength); }
    virtual BOOL Validate(CString* pText);
    void SetText(LPCTSTR lpszText) { SetWindowText(lpszText); }
    void SetMinLength(int nMinLength) { m_nMinLength = nMinLength; }

    int m_nMinLength = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
