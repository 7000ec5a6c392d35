// The navigator's small dialogs: a line of text to edit, an in-place edit laid over a list
// item, and the wait window shown while the bases open. Their templates (192, 141, 179)
// are the satellite library's.
#pragma once

#include <afxwin.h>

namespace cnavi {

// Gives every child of `window` the system's variable-pitch font.
void SetVariablePitchFont(CWnd* window);

class CTextDialog : public CDialog {
public:
    explicit CTextDialog(CWnd* parent);
    // Set before DoModal, read after it (changed only by OK).
    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CInPlaceEditDialog : public CDialog {
public:
    static constexpr UINT kEditId = 142;

    // The rectangle in screen coordinates; `extraStyle` is added to the edit's.
    CInPlaceEditDialog(int left, int top, int right, int bottom, LPCSTR text, CWnd* parent, BOOL border,
                       DWORD extraStyle);
    CEdit m_edit;
    CRect m_rect;
    CString m_strText;
    BOOL m_bBorder;
    DWORD m_dwStyle;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CWaitDialog : public CDialog {
public:
    // Creates and shows the window at once; the caller destroys it when the work is done.
    explicit CWaitDialog(CWnd* parent);

protected:
    BOOL OnInitDialog() override;
};

} // namespace cnavi
