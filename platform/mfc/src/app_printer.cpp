// The application's printer: the device names and device mode it keeps, the printer's
// defaults, and a DC made from them.
#include <cstddef>
#include <cstring>

#include "afxwin.h"
#include "printer_names.h"

namespace mfc {

HGLOBAL makeDevNames(LPCTSTR driver, LPCTSTR device, LPCTSTR output, WORD wDefault)
{
    size_t lengths[3] = {strlen(driver) + 1, strlen(device) + 1, strlen(output) + 1};
    size_t total = sizeof(DEVNAMES) + lengths[0] + lengths[1] + lengths[2];
    if (total > 0xFFFF) return NULL;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, total);
    if (block == NULL) return NULL;
    BYTE* bytes = static_cast<BYTE*>(::GlobalLock(block));
    DEVNAMES* names = reinterpret_cast<DEVNAMES*>(bytes);
    names->wDriverOffset = WORD(sizeof(DEVNAMES));
    names->wDeviceOffset = WORD(names->wDriverOffset + lengths[0]);
    names->wOutputOffset = WORD(names->wDeviceOffset + lengths[1]);
    names->wDefault = wDefault;
    memcpy(bytes + names->wDriverOffset, driver, lengths[0]);
    memcpy(bytes + names->wDeviceOffset, device, lengths[1]);
    memcpy(bytes + names->wOutputOffset, output, lengths[2]);
    ::GlobalUnlock(block);
    return block;
}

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

// The layer's one printer is the default printer; its device mode comes from the printer
// itself.
void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (!bForceDefaults && m_hDevNames != NULL) return;
    LONG size = ::DocumentProperties(NULL, NULL, const_cast<LPSTR>("PDF"), NULL, NULL, 0);
    if (size < LONG(sizeof(DEVMODE))) return;
    HGLOBAL devMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size));
    HGLOBAL devNames = mfc::makeDevNames("WINSPOOL", "PDF", "", DN_DEFAULTPRN);
    DEVMODE* settings = devMode != NULL ? static_cast<DEVMODE*>(::GlobalLock(devMode)) : NULL;
    BOOL ok = settings != NULL && devNames != NULL &&
              ::DocumentProperties(NULL, NULL, const_cast<LPSTR>("PDF"), settings, NULL, DM_OUT_BUFFER) == IDOK;
    if (settings != NULL) ::GlobalUnlock(devMode);
    if (!ok) {
        if (devMode != NULL) ::GlobalFree(devMode);
        if (devNames != NULL) ::GlobalFree(devNames);
        return;
    }
    SelectPrinter(devNames, devMode, TRUE);
}

BOOL CWinApp::GetPrinterDeviceDefaults(void*)
{
    UpdatePrinterSelection(FALSE);
    return m_hDevNames != NULL;
}

// An empty port lets the job name its output file.
BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    UpdatePrinterSelection(FALSE);
    CString driver, device, output;
    if (!mfc::readDevNames(m_hDevNames, driver, device, output)) return FALSE;
    const DEVMODE* settings = m_hDevMode != NULL ? static_cast<const DEVMODE*>(::GlobalLock(m_hDevMode)) : NULL;
    // A block shorter than its own dmSize is not handed on.
    SIZE_T size = m_hDevMode != NULL ? ::GlobalSize(m_hDevMode) : 0;
    if (settings != NULL && (size < offsetof(DEVMODE, dmFields) || size < settings->dmSize)) {
        ::GlobalUnlock(m_hDevMode);
        settings = NULL;
    }
    BOOL ok = dc.CreateDC(driver, device, output.IsEmpty() ? NULL : (LPCTSTR)output, settings);
    if (settings != NULL) ::GlobalUnlock(m_hDevMode);
    return ok;
}
