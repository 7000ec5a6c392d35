// The welcome and about window: its picture, version line and check box, its timer and
// the clicks that close it.
#include "cnavi/about_dialog.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/dib.h"
#include "cnavi/navigator_resources.h"

#include <navres_controls_ids.h>

#include <vector>

namespace cnavi {

namespace {

const char* const kVersionPrefix = "Version 32 bits  ";
const char* const kProductVersionKey = "\\StringFileInfo\\040C04E4\\ProductVersion";
const DWORD kCheckStyle = WS_CHILD | WS_VISIBLE | BS_CHECKBOX;  // 0x50000002
const int kTextFromBottom = 16;
const int kCheckLabelLeft = 22;
const int kVersionFromRight = 100;
const int kCornerSize = 40;  // clicks in the lower-left corner (the check box) do not close

} // namespace

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CAboutDialog::CAboutDialog(LPCSTR pictureFile, int delaySeconds, CWnd* parent)
    : CDialog(IDD_NAV_ABOUT, parent), m_nDelay(UINT(delaySeconds > 0 ? delaySeconds : 0) * 1000u)
{
    const HFILE file = pictureFile ? ::_lopen(pictureFile, OF_READ) : HFILE_ERROR;
    if (file == HFILE_ERROR) return;
    m_pPicture = new CDib;
    // A file that opens but holds no picture shows no window either.
    m_bLoaded = m_pPicture->Read(file) != nullptr;
    ::_lclose(file);
}

CAboutDialog::~CAboutDialog() { delete m_pPicture; }

BOOL CAboutDialog::Create(CWnd* parent)
{
    LPCDLGTEMPLATE dialog = NavigatorDialogTemplate(IDD_NAV_ABOUT);
    if (!m_bLoaded || !dialog || !CreateIndirect(dialog, parent)) return FALSE;
    const CSize picture = m_pPicture->GetSize();
    SetWindowPos(nullptr, 0, 0, picture.cx, picture.cy + kVersionLineHeight, SWP_NOZORDER);
    CRect client;
    GetClientRect(&client);
    if (m_bCheckShown)
        m_check.Create("", kCheckStyle, CRect(5, client.bottom - kTextFromBottom, 18, client.bottom - 3), this,
                       kCheckBoxId);
    m_strVersion = VersionText();
    CenterWindow(GetDesktopWindow());
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

CString CAboutDialog::VersionText() { return kVersionPrefix + GetProductVersion(); }

void CAboutDialog::StartTimer()
{
    if (m_nDelay > 0) m_nTimer = SetTimer(kTimerId, m_nDelay, nullptr);
}

CString CAboutDialog::GetProductVersion()
{
    char path[256];
    const DWORD length = ::GetModuleFileName(cnaviInstance(), path, sizeof path);
    if (length == 0 || length >= sizeof path) return CString();
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSize(path, &handle);
    if (size == 0) return CString();
    std::vector<char> block(size, 0);
    if (!::GetFileVersionInfo(path, handle, size, block.data())) return CString();
    LPVOID value = nullptr;
    UINT valueLength = 0;
    if (!::VerQueryValue(block.data(), kProductVersionKey, &value, &valueLength) || !value || valueLength == 0)
        return CString();
    return CString(static_cast<const char*>(value));
}

void CAboutDialog::Close()
{
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    if (m_bCheckShown && m_check.GetSafeHwnd()) m_nCheckState = int(m_check.SendMessage(BM_GETCHECK));
    if (CWnd* parent = GetParent()) parent->SetActiveWindow();
    DestroyWindow();
    delete m_pPicture;
    m_pPicture = nullptr;
    m_bLoaded = FALSE;
}

void CAboutDialog::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bLoaded) return;
    CFont* previous = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_crBackground);
    m_pPicture->Paint(&dc, FALSE, 0, 0, 0, 0);
    if (m_bCheckShown) dc.TextOut(client.left + kCheckLabelLeft, client.bottom - kTextFromBottom, m_strCheckLabel);
    dc.TextOut(client.right - kVersionFromRight, client.bottom - kTextFromBottom, m_strVersion);
    dc.SelectObject(previous);
    if (m_bCheckShown && m_check.GetSafeHwnd()) m_check.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CAboutDialog::OnTimer(UINT nIDEvent)
{
    if (m_nTimer != 0 && nIDEvent == m_nTimer) {
        Close();
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CAboutDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonUp(nFlags, point);
    CRect client;
    GetClientRect(&client);
    const CRect corner(0, client.bottom - kCornerSize, kCornerSize, client.bottom);
    if (!corner.PtInRect(point)) Close();
}

// Every command counts as handled, so Enter and Escape do not close the window.
BOOL CAboutDialog::OnCommand(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) == kCheckBoxId && m_check.GetSafeHwnd())
        m_check.SendMessage(BM_SETCHECK, m_check.SendMessage(BM_GETCHECK) ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

} // namespace cnavi
