// The folder chooser: the system's open-file dialog with its file-name and file-type
// controls hidden and the file list stretched into their place; OK answers the folder the
// dialog shows (its current directory) instead of a file. One chooser at a time.
#pragma once

#include <afxdlgs.h>

namespace cnavi {

class CFolderDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFolderDialog)
public:
    // `folder` receives the chosen folder on IDOK and is left alone otherwise.
    explicit CFolderDialog(CString* folder);

    CString* m_pFolder;

protected:
    BOOL OnInitDialog() override;
    // Takes OK over: the shown folder into the output, the standard dialog ended with IDOK.
    static LRESULT CALLBACK ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace cnavi
