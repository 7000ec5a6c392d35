// Test helper: makes the application's printer the layer's PDF printer writing `pdf`, so
// that printing and print preview in a test produce a file the test can read.
#pragma once

#include <afxwin.h>
#include <commdlg.h>

#include <cstring>
#include <string>

namespace busplan {

inline void usePdfPrinter(CWinApp& app, const std::string& pdf)
{
    if (app.m_hDevMode == NULL) app.UpdatePrinterSelection(TRUE);
    const std::string names = std::string("WINSPOOL") + '\0' + "PDF" + '\0' + pdf + '\0';
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + names.size());
    char* bytes = static_cast<char*>(::GlobalLock(block));
    const DEVNAMES header{WORD(sizeof(DEVNAMES)), WORD(sizeof(DEVNAMES) + 9), WORD(sizeof(DEVNAMES) + 13), 0};
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, names.data(), names.size());
    ::GlobalUnlock(block);
    if (app.m_hDevNames != NULL) ::GlobalFree(app.m_hDevNames);
    app.m_hDevNames = block;
}

} // namespace busplan
