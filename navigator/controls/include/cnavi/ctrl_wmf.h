// The metafile display control: one Windows metafile shown in the zoomable drawing view,
// zoomed into its centre, stepped back, and copied to the clipboard.
#pragma once

#include "cnavi/zoom_view.h"

namespace cnavi {

class CCtrlWmf : public CMyView {
    DECLARE_DYNAMIC(CCtrlWmf)
public:
    CCtrlWmf();
    ~CCtrlWmf() override;

    // The window class a dialog creates the control under; registered when the library
    // loads (again on demand: TRUE when it exists).
    static constexpr const char* windowClassName = "WmfWnd";
    static BOOL RegisterWindowClass();

    // Loads a metafile file; 1 when a metafile is held, 0 otherwise.
    BOOL LoadFile(LPCTSTR path);
    void Clear();
    // One level further into the drawing's centre (at most three); 0.
    int ZoomIn();
    // One level back; 0.
    int ZoomOut();
    // The drawing on the clipboard as a metafile picture; 0.
    int CopyToClipboard();

    void OnDraw(CDC* pDC) override;

    const CString& GetPath() const { return m_strPath; }
    HMETAFILE GetMetafile() const { return m_hMetafile; }

protected:
    CString m_strPath;
    HMETAFILE m_hMetafile;
    BYTE m_bLoaded;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

} // namespace cnavi
