// CPrintDialog: PrintDlg with the library's defaults, and the printer named by its
// DEVNAMES and DEVMODE blocks.
#include "afxdlgs.h"
#include "printer_names.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

// A device mode shorter than its own dmSize, or names whose offsets leave their block, make
// no DC; an empty port lets the job name its output file.
HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    CString driver, device, port;
    if (!mfc::readDevNames(hDevNames, driver, device, port) || device.IsEmpty()) return NULL;
    SIZE_T size = hDevMode != NULL ? ::GlobalSize(hDevMode) : 0;
    const DEVMODE* mode = size >= sizeof(DEVMODE) ? static_cast<const DEVMODE*>(::GlobalLock(hDevMode)) : NULL;
    if (mode != NULL && size < mode->dmSize) {
        ::GlobalUnlock(hDevMode);
        mode = NULL;
    }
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

namespace {

// One of the three names of a DEVNAMES block (empty when the block is malformed).
CString devName(HGLOBAL hDevNames, int which)
{
    CString names[3];
    mfc::readDevNames(hDevNames, names[0], names[1], names[2]);
    return names[which];
}

} // namespace

CString CPrintDialog::GetDriverName() const { return devName(m_pd.hDevNames, 0); }
CString CPrintDialog::GetDeviceName() const { return devName(m_pd.hDevNames, 1); }
CString CPrintDialog::GetPortName() const { return devName(m_pd.hDevNames, 2); }

HDC CPrintDialog::CreatePrinterDC()
{
    m_pd.hDC = AfxCreateDC(m_pd.hDevNames, m_pd.hDevMode);
    return m_pd.hDC;
}
