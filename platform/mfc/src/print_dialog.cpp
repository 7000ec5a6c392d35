// CPrintDialog: PrintDlg with the library's defaults, and the printer named by its
// DEVNAMES and DEVMODE blocks.
#include "afxdlgs.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {

// One of the three names of a DEVNAMES block, checked against the block's size.
CString devName(HGLOBAL hDevNames, int which)
{
    if (hDevNames == NULL) return CString();
    SIZE_T size = ::GlobalSize(hDevNames);
    const char* bytes = static_cast<const char*>(::GlobalLock(hDevNames));
    CString name;
    if (bytes != NULL && size >= sizeof(DEVNAMES)) {
        DEVNAMES names;
        std::memcpy(&names, bytes, sizeof names);
        WORD offset = which == 0 ? names.wDriverOffset : which == 1 ? names.wDeviceOffset : names.wOutputOffset;
        if (offset >= sizeof(DEVNAMES) && offset < size) name = CString(bytes + offset, int(strnlen(bytes + offset, size - offset)));
    }
    if (bytes != NULL) ::GlobalUnlock(hDevNames);
    return name;
}

} // namespace

HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    CString driver = devName(hDevNames, 0), device = devName(hDevNames, 1), port = devName(hDevNames, 2);
    if (device.IsEmpty()) return NULL;
    const void* mode = hDevMode != NULL && ::GlobalSize(hDevMode) >= sizeof(DEVMODE) ? ::GlobalLock(hDevMode) : NULL;
    HDC dc = ::CreateDC(driver, device, port.IsEmpty() ? NULL : (LPCTSTR)port, mode);
    if (mode != NULL) ::GlobalUnlock(hDevMode);
    return dc;
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    std::memset(&m_pd, 0, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
}

int CPrintDialog::DoModal()
{
    m_pd.hwndOwner = PreModal();
    BOOL chosen = ::PrintDlg(&m_pd);
    PostModal();
    return chosen ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    m_pd.Flags |= PD_RETURNDEFAULT;
    BOOL found = ::PrintDlg(&m_pd);
    m_pd.Flags &= ~DWORD(PD_RETURNDEFAULT);
    return found;
}

int CPrintDialog::GetCopies() const
{
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE mode = GetDevMode();
        int copies = mode != NULL ? mode->dmCopies : 1;
        if (mode != NULL) ::GlobalUnlock(m_pd.hDevMode);
        return copies;
    }
    return m_pd.nCopies;
}

LPDEVMODE CPrintDialog::GetDevMode() const
{
    if (m_pd.hDevMode == NULL || ::GlobalSize(m_pd.hDevMode) < sizeof(DEVMODE)) return NULL;
    return static_cast<LPDEVMODE>(::GlobalLock(m_pd.hDevMode));
}

CString CPrintDialog::GetDriverName() const { return devName(m_pd.hDevNames, 0); }
CString CPrintDialog::GetDeviceName() const { return devName(m_pd.hDevNames, 1); }
CString CPrintDialog::GetPortName() const { return devName(m_pd.hDevNames, 2); }

HDC CPrintDialog::CreatePrinterDC()
{
    m_pd.hDC = AfxCreateDC(m_pd.hDevNames, m_pd.hDevMode);
    return m_pd.hDC;
}
