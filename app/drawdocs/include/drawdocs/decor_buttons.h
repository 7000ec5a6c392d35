// Owner-drawn buttons that show drawing attributes as pictures: the current line and fill
// attributes, the current text attributes and the current arrow kind (placed in the main
// frame's palettes), and the colour cell of the attribute dialogs.
#pragma once

#include <afxwin.h>

// The colour shown for an engine colour code (10 black, 14 blue, 30 green, 34 cyan, 110
// red, 114 magenta, 130 yellow, 134 white, 103 light grey); white for any other code.
COLORREF DecorColour(int code);

class CDecorAttribButton : public CButton {
public:
    CDecorAttribButton();
    ~CDecorAttribButton() override;
    // Repaints (erasing) only when one of the values changed.
    void SetValues(int lineType, int lineColour, int fillPattern, int fillColour);

    int m_nLineType;
    int m_nFillPattern;
    int m_nLineColour;
    int m_nFillColour;

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CDecorTextAttribButton : public CButton {
public:
    CDecorTextAttribButton();
    ~CDecorTextAttribButton() override;
    void SetValues(int colour, int style);
    // The two characters shown: the alignment's letter and the size's digit.
    static CString Label(int style);

    int m_nColour;
    int m_nStyle;

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CDecorArrowButton : public CButton {
public:
    CDecorArrowButton();
    ~CDecorArrowButton() override;
    void SetKind(int kind);

    int m_nKind;

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CDecorColorCell : public CButton {
public:
    CDecorColorCell();
    ~CDecorColorCell() override;
    // With redraw, the cell is repainted at once.
    void SetColour(COLORREF colour, BOOL redraw);

    COLORREF m_colour;
    // Written by the owning dialog: the cell of the current colour.
    BOOL m_bSelected;

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
