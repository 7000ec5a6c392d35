// The decor's modal dialogs: a text, the line and fill attributes, the text attributes,
// the arrow kind and size, the layers and the destination layer. They work on values only;
// the decor names hand them the values and read them back after OK.
#pragma once

#include "drawdocs/decor_buttons.h"

#include <afxext.h>
#include <afxwin.h>

class CDecorTextDlg : public CDialog {
public:
    explicit CDecorTextDlg(CWnd* parent = nullptr);
    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CDecorAttribDlg : public CDialog {
public:
    explicit CDecorAttribDlg(CWnd* parent = nullptr);
    // The drawing's current attributes; -1 for a value leaves its row without a choice.
    void SetValues(int lineType, int lineColour, int fillPattern, int fillColour);
    // The attributes of the selection (-1: the selected objects differ).
    void SetSelectionValues(int lineType, int lineColour, int fillPattern, int fillColour);
    void GetValues(int* lineType, int* lineColour, int* fillPattern, int* fillColour) const;

    int m_nLineRadio;
    int m_nFillRadio;
    BOOL m_bGlobal;
    int m_nLineColour;
    int m_nFillColour;
    CBitmapButton m_pictures[15];
    CDecorColorCell m_cells[17];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SelectCells(int firstCell, int count, int colour);
};

class CDecorTextAttribDlg : public CDialog {
public:
    CDecorTextAttribDlg(BOOL fonts, CWnd* parent = nullptr);
    void SetSizeTable(const BYTE* sizes);
    int GetSizeTable(BYTE* sizes) const;
    void SetValues(int colour, int style, int rotation);
    void SetSelectionValues(int colour, int style, int rotation, int mask, int sameRotation);
    void GetValues(int* colour, int* style, int* rotation, int* mask, int* sameRotation) const;

    int m_nStrike;
    int m_nBold;
    int m_nItalic;
    int m_nUnderline;
    int m_nAlign;
    int m_nFlag200;
    CString m_strRotation;
    CString m_strSize;
    CComboBox m_comboSize;
    CComboBox m_comboFont;
    BOOL m_bGlobal;
    CString m_strRotationText;
    CString m_strLastRotation;
    int m_nColour;
    int m_anSizes[8];
    CStringArray m_astrFonts;
    int m_nSizeIndex;
    int m_nFontIndex;
    BOOL m_bFonts;
    CDecorColorCell m_cells[8];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetValuesFor(BOOL global, int colour, int style, int rotation, int mask, int sameRotation);
    void RotationChanged();
    void SelectCells();
    bool m_bCheckingRotation = false;
};

class CDecorArrowDlg : public CDialog {
public:
    explicit CDecorArrowDlg(CWnd* parent = nullptr);
    void SetValues(int kind, int size);
    void GetValues(int* kind, int* size) const;

    UINT m_nArrowSize;
    int m_nArrowKind;
    CBitmapButton m_pictures[7];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CDecorLayerDlg : public CDialog {
public:
    explicit CDecorLayerDlg(CWnd* parent = nullptr);

    CListBox m_listVisible;
    CComboBox m_comboActive;
    CButton m_buttons[4];
    DWORD m_dwActive;
    DWORD m_dwVisible;
    DWORD m_dwOption1;
    DWORD m_dwOption2;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};

class CDecorLayerDestDlg : public CDialog {
public:
    explicit CDecorLayerDestDlg(CWnd* parent = nullptr);

    CComboBox m_comboLayer;
    CButton m_buttonOk;
    DWORD m_dwLayer;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};

// The layer (1 to 32) of a one-bit mask, 0 for any other mask.
int LayerOfMask(DWORD mask);
