// The tooltip of the palettes: one small pop-up window per client, shared by all its
// palettes, showing the part of a button's text after its first line feed.
#pragma once

#include "afxwin.h"

class CToolTipWnd : public CWnd {
public:
    CToolTipWnd() = default;
    ~CToolTipWnd() override;

    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, COLORREF crBack);
    // Shows the tip near the cursor's screen position (x, y), kept on the screen.
    void Show(int x, int y, LPCTSTR lpszText);
    void Hide();

    CString m_strText;
    COLORREF m_crBack = RGB(255, 255, 255);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

namespace widgetry {
// The tooltip font: 11 pixels, Arial, Swiss, in the system's character set.
HFONT createTipFont();
} // namespace widgetry
