// The application's printer blocks: the device names read back with their offsets
// checked, and a printer chosen by the program (the print dialogs choose through
// app_common_dialogs.cpp).
#include <cstring>

#include "afxwin.h"
#include "printer_names.h"

namespace mfc {

BOOL readDevNames(HGLOBAL hDevNames, CString& driver, CString& device, CString& output)
{
    if (hDevNames == NULL) return FALSE;
    size_t size = ::GlobalSize(hDevNames);
    const BYTE* bytes = static_cast<const BYTE*>(::GlobalLock(hDevNames));
    if (bytes == NULL) return FALSE;
    BOOL ok = size >= sizeof(DEVNAMES);
    const char* texts[3] = {};
    if (ok) {
        const DEVNAMES* names = reinterpret_cast<const DEVNAMES*>(bytes);
        WORD offsets[3] = {names->wDriverOffset, names->wDeviceOffset, names->wOutputOffset};
        for (int i = 0; i < 3 && ok; ++i) {
            ok = offsets[i] >= sizeof(DEVNAMES) && offsets[i] < size &&
                 memchr(bytes + offsets[i], 0, size - offsets[i]) != NULL;
            if (ok) texts[i] = reinterpret_cast<const char*>(bytes + offsets[i]);
        }
    }
    if (ok) {
        driver = texts[0];
        device = texts[1];
        output = texts[2];
    }
    ::GlobalUnlock(hDevNames);
    return ok;
}

} // namespace mfc

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames != NULL && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
        if (m_hDevMode != NULL && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}
