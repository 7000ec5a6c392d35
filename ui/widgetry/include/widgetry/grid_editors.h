// The grid window's cell editors: an editor laid over the current cell and an edit bar
// above the grid, both made of an edit control for typed values, a drop-down list for
// enumerations and a small dialog button; the edit control class with its key routing
// and character filtering; the owner-drawn bitmap button.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

#include "widgetry/grid_view.h"

// Cell edit flags: the kind in bits 0-3, then the enumeration, list-only and dialog bits.
#define GCF_TEXT 0x01
#define GCF_INTEGER 0x02
#define GCF_REAL 0x04
#define GCF_ENUM 0x10
#define GCF_LISTONLY 0x20
#define GCF_DIALOG 0x40

// The editors' fixed control and command ids, set process-wide each time an editable grid
// window is created.
struct GridEditorIds {
    UINT list = 7;
    UINT dialogButton = 6;
    UINT validate = 3;
    UINT cancel = 1;
    UINT barCommit = 2;
};
BUSPLAN_EXPORT GridEditorIds& GridEditorIdentifiers();

// The decimal character of the user's settings (profile section "intl", key "sDecimal",
// default ","), read when the library loads.
BUSPLAN_EXPORT char GridDecimalChar();
// Reads it again (the settings changed).
BUSPLAN_EXPORT void ReloadGridDecimalChar();

// Whether a character typed into a cell of `flags` is accepted, given the present text and
// its selection (start in the low word, end in the high word). A decimal character
// accepted into a real cell becomes ".".
BUSPLAN_EXPORT BOOL GridCheckChar(char* pChar, LPCTSTR lpszText, DWORD dwSelection, DWORD dwFlags,
                                  BOOL bAllowBackspace);

// An owner-drawn button showing one of four bitmaps by its state; the bitmaps are shared
// by every button through a cache freed with the last button.
class BUSPLAN_EXPORT CStateBitmapButton : public CButton {
public:
    CStateBitmapButton();
    ~CStateBitmapButton() override;
    // TRUE when every named bitmap is available; the up bitmap is required.
    BOOL LoadBitmaps(LPCTSTR lpszUp, LPCTSTR lpszDown, LPCTSTR lpszFocus, LPCTSTR lpszDisabled);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap* m_pUp;
    CBitmap* m_pDown;
    CBitmap* m_pFocus;
    CBitmap* m_pDisabled;
    int m_nWidth;
    int m_nHeight;
};

// The edit control of the editors (and the list's own edit field once attached): Enter,
// Escape and leaving keys go to its owner; typed and pasted characters are filtered by the
// cell's kind.
class BUSPLAN_EXPORT CGridInPlaceEdit : public CEdit {
public:
    CGridInPlaceEdit();

    CWnd* m_pOwner;
    DWORD m_nFlags;
    WNDPROC m_pfnOldProc;
    UINT m_nEnterKey;
    UINT m_nEndKey;
    CString m_strAccepted;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnUpdate();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};

class BUSPLAN_EXPORT CGridControlEditor : public CGridCellEditor {
public:
    CGridControlEditor();
    ~CGridControlEditor() override;

    BOOL Create(CWnd* pParent, UINT nID) override;
    void SetFont(CFont* pFont, BOOL bRedraw) override;
    CFont* GetFont() override;
    void SetModify(BOOL bModified) override;
    BOOL GetModify() override;
    void SetWindowText(LPCTSTR lpszText) override;
    void GetWindowText(CString& rText) override;
    HWND GetEditorHwnd() override;
    void GetWindowRect(LPRECT lpRect) override;
    void MoveWindow(LPRECT lpRect, BOOL bRepaint) override = 0;
    BOOL ShowWindow(int nCmdShow) override;
    BOOL DestroyWindow() override;
    void SetFocus() override;
    void SetSel(DWORD dwSelection, BOOL bNoScroll) override;
    void Invalidate(BOOL bErase) override;
    void UpdateWindow() override;
    BOOL IsEditorWindow(CWnd* pWnd) override;
    virtual void OnEditorFocus();
    virtual BOOL CanLoseFocus(CWnd* pWnd);
    virtual void SetSelection(int nStart, int nEnd, BOOL bNoScroll);
    virtual BOOL IsShown();
    virtual void UpdateControls() = 0;

    void SetCellFlags(DWORD dwFlags);
    void FillList(const CStringArray& entries);
    BOOL CheckChar(char* pChar, BOOL bAllowBackspace);
    void SizeDropDown();
    void SetEnterKey(UINT nKey);
    UINT GetEndKey();
    // The list when the cell is an enumeration, else the edit control.
    bool InEnumMode() const { return (m_nFlags & GCF_ENUM) != 0; }
    CWnd* ActiveControl();
    CGridInPlaceEdit* ActiveField() { return InEnumMode() ? m_pListEdit : m_pEdit; }
    BOOL IsTypingEnabled();

    DWORD m_nFlags;
    RECT m_rcEditor;
    CComboBox m_list;
    int m_nDropWidth;
    CGridInPlaceEdit* m_pListEdit;
    CGridInPlaceEdit* m_pEdit;
    CStateBitmapButton* m_pDialogButton;

protected:
    CWnd* m_pParent = nullptr;
    int m_nItemHeight = 0;
};

class BUSPLAN_EXPORT CGridInCellEditor : public CGridControlEditor {
public:
    CGridInCellEditor();
    BOOL Create(CWnd* pParent, UINT nID) override;
    void MoveWindow(LPRECT lpRect, BOOL bRepaint) override;
    BOOL IsShown() override;
    void UpdateControls() override;

    BOOL m_bShown;
};

class BUSPLAN_EXPORT CGridEditBar : public CGridControlEditor {
public:
    CGridEditBar();
    ~CGridEditBar() override;
    BOOL Create(CWnd* pParent, UINT nID) override;
    void MoveWindow(LPRECT lpRect, BOOL bRepaint) override;
    BOOL ShowWindow(int nCmdShow) override;
    BOOL DestroyWindow() override;
    BOOL IsEditorWindow(CWnd* pWnd) override;
    void OnEditorFocus() override;
    BOOL CanLoseFocus(CWnd* pWnd) override;
    BOOL IsShown() override;
    void UpdateControls() override;
    void SetButtonPushed(UINT nID, BOOL bPushed);
    // The bar's height: its list's field.
    int GetHeight();

    CStateBitmapButton* m_pValidate;
    CStateBitmapButton* m_pCancel;
};
