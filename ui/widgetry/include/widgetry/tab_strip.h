// The strip of tabs that the tab dialog and the tab view draw themselves: the page records
// in tab order, the look (margin, thickness, orientation, page frame, fonts, label format,
// pens), the label and mnemonic rules, the geometry shared by both owners and the painters.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

class CTabPage : public CObject {
public:
    CTabPage() = default;
    ~CTabPage() override;

    // Stores a copy of the label; the first '&' that is not the last character names the
    // mnemonic (upper case) and is dropped from the copy in a side orientation (1 to 4).
    // A label without one has no mnemonic.
    void SetLabel(LPCTSTR lpszLabel, int nOrientation);
    // Grows the tab to the label's width in pFont plus 8 pixels (never shrinks it).
    void Measure(CFont* pFont);

    int m_nLength = 0;          // length of the tab along the strip, in pixels
    char* m_pszLabel = NULL;
    CWnd* m_pWnd = NULL;        // the page window (not owned)
    char m_chMnemonic = 0;      // upper-cased; 0 = none
    BOOL m_bEnabled = TRUE;
};

class CTabStrip : public CObArray {
public:
    CTabStrip();
    ~CTabStrip() override;

    CTabPage* Page(int nIndex) const { return static_cast<CTabPage*>(GetAt(nIndex)); }
    void MeasureTabs();
    void Paint(CWnd* pOwner, CDC* pDC);
    void PaintFlat(CWnd* pOwner, CDC* pDC);

    // Geometry for an owner client area of W x H.
    CRect TabRect(int nIndex, int W, int H) const;
    CRect PageRect(int W, int H) const;
    // The first enabled tab in tab order under the point, or -1.
    int HitTest(CPoint point, int W, int H) const;
    // The first enabled page in tab order whose mnemonic is ch (any case), or -1.
    int FindMnemonic(UINT ch) const;
    // Drops each label's first mnemonic '&' (side orientations) or puts it back (top).
    void RemoveMnemonicMarks();
    void RestoreMnemonicMarks();

    int m_nSelected = -1;
    int m_nMargin = 7;
    int m_nTabHeight = 19;
    int m_nOrientation = 0;     // 0 top; 1, 2 left; 3, 4 right (2 and 4 from the bottom)
    BOOL m_bPageFrame = TRUE;
    CFont* m_pNormalFont = NULL;
    CFont* m_pBoldFont = NULL;
    UINT m_nTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    CPen m_penFrame;
    CPen m_penShadow;
    CPen m_penHighlight;

private:
    void PaintTop(CDC* pDC, int W, int H);
    void PaintSide(CDC* pDC, int W, int H, bool left);
    void PaintFlatTabs(CDC* pDC, int W, int H);
    void DrawLabel(CDC* pDC, int nIndex, const CRect& rcTab, bool rotated, bool left);
};

namespace widgetry {
// What the tab dialog and the tab view do alike on their strip.
namespace tabs {
// The two tab fonts for the orientation, on a client-area DC of the owner, then the
// tabs measured. The previous fonts are deleted first.
void CreateFonts(CWnd& owner, CTabStrip& strip);
void DeleteFonts(CTabStrip& strip);
// Moves and sizes every page window to the page rectangle, keeping the sibling order.
void LayoutPages(CTabStrip& strip, int W, int H);
// Gives every page window the page rectangle's size, keeping its position.
void ResizePages(CTabStrip& strip, int W, int H);
// The painter the look asks for (orientation 1 forces the 3-D look for good).
void PaintStrip(CWnd& owner, CDC* pDC, CTabStrip& strip, BOOL& bThreeD);
// Fills the clip box with the button face colour.
void EraseBackground(CDC* pDC);
void InvalidateIfVisible(CWnd& owner);
// Sets the orientation (outside 1 to 4: 0), adjusting the labels' marks; false when it
// was already in force.
bool SetOrientation(CTabStrip& strip, int nOrientation);
// The page OnSysCommandKey selects for a keyboard-menu command, or -1.
int SysCommandPage(const CTabStrip& strip, UINT nCode, LPARAM lParam);
} // namespace tabs
} // namespace widgetry
