// Symbol palettes: floating palette tool bars showing the symbols of a library file as
// picture buttons. A pick makes the symbol the program's picked symbol and sends the entry
// command to the palette's frame. An indirect palette shows a chosen set of symbols, from
// one or several libraries, listed in an indirection file.
#pragma once

#include "drawdocs/symbol_palette_pick.h"

#include <widgetry/palette_toolbar.h>

#include <afxcoll.h>

#include <vector>

class CSymbolPalette : public CPaletteToolBar {
public:
    CSymbolPalette();
    ~CSymbolPalette() override;

    // The slot of the open palette of that library file (upper-cased), -1 when none.
    static int FindByLibrary(const char* libraryFile);
    BOOL Create(CWnd* parent, DWORD style);
    // Reads the library and makes one button per symbol that has a graphic. TRUE.
    virtual BOOL FillFromLibrary(const char* libraryFile);
    // The graphic drawn into a new bitmap of the picture size, centred and in proportion.
    BOOL RenderSymbol(CBitmap* bitmap, DWORD graphic);
    // Cascades the palette from the corner of its multiple-document frame's client area.
    virtual void PlaceWindow();
    virtual void GetToolTipText(int index, CString& text);
    const CString& GetLibraryName() const { return m_strLibrary; }
    void SetImageSize(int width, int height);
    void SetButtonSize(int width, int height);
    DWORD GetSymbolAt(int index) const;
    int GetSlot() const { return m_nSlot; }

    int m_nImageWidth;
    int m_nImageHeight;
    int m_nButtonWidth;
    int m_nButtonHeight;
    int m_nSlot;
    CStringArray m_astrToolTips;
    CDWordArray m_adwSymbols;
    CString m_strLibrary;

protected:
    class PictureStrip;
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CIndirectSymbolPalette : public CSymbolPalette {
public:
    // The indirection file: line 1 the default library (relative to the file's folder),
    // then one symbol a line: its name, a blank, its library (empty for the default) up
    // to a double quote, then the quoted tool tip.
    BOOL FillFromLibrary(const char* indirectionFile) override;

    CStringArray m_astrLibraries;

protected:
    // Picks on an indirect palette do nothing.
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// One line of an indirection file after the first.
struct IndirectLine {
    CString symbol;
    CString library;  // empty: the default library
    CString toolTip;  // empty: the symbol's label
};
// Reads a symbol line; FALSE for an empty line.
BOOL ParseIndirectLine(const char* line, IndirectLine* out);

BOOL OpenSymbolPalette(const char* libraryFile, const char* title, int layout1, int layout2);
BOOL OpenIndirectSymbolPalette(const char* indirectionFile, const char* title, int layout1, int layout2);
void ShowSymbolPalettes(BOOL show);
// The picked symbol as a compact drawing (the caller frees it), 0 when it cannot be read.
WORD BuildSelectedSymbolModel();
// The open palettes' windows (null in a free slot) and the number of palettes alive.
const std::vector<HWND>& OpenSymbolPaletteWindows();
int SymbolPalettesAlive();
