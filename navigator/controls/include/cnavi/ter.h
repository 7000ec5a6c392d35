// The rich-text editor control: a window of the Noteedit editor created as a child control,
// the editor's operations forwarded to it, its content kept in archives, and the keys and
// clicks it takes told to its parent with the registered message "TER_NOTIFICATION".
#pragma once

#include <afxwin.h>

namespace cnavi {

// The registered message "TER_NOTIFICATION", posted to the parent: wParam 0 for a moving
// key or Backspace (lParam: repeat count in the high word, key in the low word), 1 for a
// left click (lParam: the mouse-key flags), 2 when Delete was refused by the editor.
UINT TerNotificationMessage();

class CTer : public CWnd {
    DECLARE_DYNAMIC(CTer)
public:
    CTer();
    ~CTer() override;

    void Serialize(CArchive& ar) override;
    // One place for the whole class: every editor window is subclassed from the same
    // procedure, the editor class's own.
    WNDPROC* GetSuperWndProcAddr() override;

    // Style 0 takes GetDefaultStyle. Non-zero when the window was created; the locale of
    // the run-time library is what it was before, whatever happened.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;
    virtual DWORD GetDefaultStyle();
    virtual BOOL Clear();

    static BOOL InitLanguage(LPCTSTR code);
    // The whole content in a new movable block that the caller frees; its size in bytes
    // goes to `size`.
    HGLOBAL GetBuffer(DWORD& size);
    // The block passes to the editor.
    BOOL SetBuffer(HGLOBAL block, DWORD size, LPCTSTR name, BOOL flag);
    BOOL InsertBuffer(const void* content, DWORD size, long line, int column, BOOL flag);
    // 1 when the file was inserted at (line, column) (-1, -1: the end); 0 when it cannot
    // be loaded, the editor unchanged.
    BOOL InsertFile(LPCTSTR path, long line, int column);
    BOOL LoadFile(LPCTSTR path);
    BOOL SaveFile(LPCTSTR path);
    BOOL InsertPicture(LPCTSTR path);
    // (-1, -1) is the place after the last character.
    void SetCursorPos(long line, int column, BOOL flag);
    BOOL SetCharStyle(UINT style, BOOL on, BOOL flag);
    BOOL SetMode(int mode, int value);
    BOOL InsertBreak(int kind);
    BOOL SetOption(int option);
    BOOL AfterStore(int value);
    BOOL Print(int flags);
    BOOL SetPrinter(LPCTSTR device, LPCTSTR driver, LPCTSTR port, HGLOBAL devMode);
    // Calls the editor class's own procedure directly, past the class library.
    LRESULT CallEditorProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Takes a fresh content block into the object for storing.
    void TakeBuffer();

protected:
    HGLOBAL m_hSavedBlock;
    DWORD m_dwSavedSize;

    // The end position: the last line and its length (less the end mark the editor counts).
    void endPosition(long& line, int& column);

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

} // namespace cnavi
