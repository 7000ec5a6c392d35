// The welcome and about window: a bitmap file at its natural size over a line with the
// navigator library's product version and, for the welcome, a check box. It closes on a
// click outside its lower-left corner or when its timer runs out.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CDib;

class CAboutDialog : public CDialog {
public:
    static constexpr UINT kCheckBoxId = 100;
    static constexpr UINT kTimerId = 1;
    // The line under the picture.
    static constexpr int kVersionLineHeight = 19;

    CAboutDialog(LPCSTR pictureFile, int delaySeconds, CWnd* parent);
    ~CAboutDialog() override;

    using CDialog::Create;
    // Shows the window at the picture's size plus the version line, centred on the
    // desktop; 0 when there is no picture or no window.
    BOOL Create(CWnd* parent);
    void StartTimer();
    void Close();
    // "\StringFileInfo\040C04E4\ProductVersion" of the navigator library's own file, or empty.
    static CString GetProductVersion();
    // The version line: "Version 32 bits  " and that product version.
    static CString VersionText();

    // Set by the owner before Create.
    void ShowCheckBox(BOOL show, LPCSTR label)
    {
        m_bCheckShown = show;
        m_strCheckLabel = label ? label : "";
    }
    // The check box's state when the window closed.
    int GetCheckState() const { return m_nCheckState; }
    const CString& GetVersionText() const { return m_strVersion; }
    BOOL HasPicture() const { return m_bLoaded; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CDib* m_pPicture = nullptr;
    BOOL m_bLoaded = FALSE;
    UINT m_nDelay = 0;  // milliseconds
    UINT_PTR m_nTimer = 0;
    CButton m_check;
    BOOL m_bCheckShown = FALSE;
    CString m_strCheckLabel;
    int m_nCheckState = 0;
    CString m_strVersion;
    COLORREF m_crBackground = RGB(255, 255, 255);
};

} // namespace cnavi
