// The about and welcome box.
#include <algorithm>

#include "widgetry/info_boxes.h"
#include "widgetry/library_string.h"
#include "widgetry/widgetry_state.h"

BEGIN_MESSAGE_MAP(CBaoAboutBox, CBaoInfoBox)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// Dialog units to pixels with the system's dialog base units.
struct Units {
    int bx, by;
    Units() : bx(LOWORD(::GetDialogBaseUnits())), by(HIWORD(::GetDialogBaseUnits())) {}
    int x(int n) const { return (n * bx + 3) / 4; }
    int y(int n) const { return (n * by + 7) / 8; }
};

CString loaded(UINT nID)
{
    CString text;
    widgetry::LoadLibraryString(text, nID);
    return text;
}

HINSTANCE programInstance()
{
    HINSTANCE instance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    return instance != NULL ? instance : ::GetModuleHandle(NULL);
}
} // namespace

CBaoAboutBox::~CBaoAboutBox()
{
    if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
}

int CBaoAboutBox::Show(LPCTSTR lpszIconName)
{
    m_hIcon = ::LoadIcon(programInstance(), lpszIconName);
    if (m_hIcon == NULL) return 0;
    if (!LoadInfo()) return 0;
    return int(DoModal());
}

BOOL CBaoAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow(CWnd::GetDesktopWindow());
    return TRUE;
}

void CBaoAboutBox::OnPaint()
{
    Units units;
    CRect client;
    GetClientRect(&client);
    int widthNeeded = 0, heightNeeded = 0;
    {
        CPaintDC dc(this);
        COLORREF oldText = dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        COLORREF oldBack = dc.SetBkColor(RGB(192, 192, 192));
        dc.FillRect(&client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH))));
        if (m_hIcon != NULL) dc.DrawIcon(8, 8, m_hIcon);
        CString caption;
        if (m_strTemplate == "BAO_WELCOME_DBOX")
            caption = loaded(9000);
        else if (m_strTemplate == "BAO_ABOUT_DBOX")
            caption = loaded(9001) + m_strProduct;
        SetWindowText(caption);
        dc.SetBkMode(OPAQUE);
        CString version, memory, share;
        version.Format(loaded(9002), LPCTSTR(m_strVersion));
        MEMORYSTATUS status{};
        status.dwLength = sizeof status;
        ::GlobalMemoryStatus(&status);
        unsigned long long freeBytes = 0ull + status.dwAvailPhys + status.dwAvailPageFile;
        memory.Format(loaded(9008), long(freeBytes / 1024));
        share.Format(loaded(9013), int(100 - std::min<DWORD>(status.dwMemoryLoad, 100)));
        const struct {
            int x, y;
            CString text;
        } lines[] = {
            {36, 8, m_strProduct}, {36, 18, version},      {36, 28, m_strCopyright}, {36, 84, loaded(9015)},
            {36, 94, loaded(9007)}, {36, 104, loaded(9009)}, {36, 114, loaded(9012)}, {120, 94, memory},
            {120, 104, loaded(9010)}, {120, 114, share},
        };
        for (const auto& line : lines) dc.TextOut(units.x(line.x), units.y(line.y), line.text);
        dc.SetTextColor(oldText);
        dc.SetBkColor(oldBack);

        CDC memoryDC;
        if (memoryDC.CreateCompatibleDC(&dc)) {
            HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
            CBitmap baseLine, separator;
            BITMAP info;
            if (baseLine.LoadBitmap("BITMAP_HANDLE_BASE_LINE")) {
                baseLine.GetBitmap(&info);
                CBitmap* old = memoryDC.SelectObject(&baseLine);
                dc.BitBlt(0, units.y(128), info.bmWidth, info.bmHeight, &memoryDC, 0, 0, SRCCOPY);
                memoryDC.SelectObject(old);
                heightNeeded = units.y(128) + info.bmHeight;
            }
            if (separator.LoadBitmap("BITMAP_SEPARATEUR")) {
                separator.GetBitmap(&info);
                CBitmap* old = memoryDC.SelectObject(&separator);
                dc.StretchBlt(units.x(36), units.y(76), units.x(176), info.bmHeight, &memoryDC, 0, 0, info.bmWidth,
                              info.bmHeight, SRCCOPY);
                memoryDC.SelectObject(old);
                widthNeeded = units.x(36) + units.x(176) + 2;
            }
            widgetry::SwitchWidgetryResources(previous);
        }
    }
    int dx = widthNeeded - client.Width(), dy = heightNeeded - client.Height();
    if (dx <= 0 && dy <= 0) return;
    CRect window;
    GetWindowRect(&window);
    if (dx > 0) {
        window.left -= dx / 2;
        window.right += dx - dx / 2;
        if (CWnd* ok = GetDlgItem(IDOK)) {
            CRect place;
            ok->GetWindowRect(&place);
            ScreenToClient(&place);
            ok->SetWindowPos(NULL, place.left + dx, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (dy > 0) {
        window.top -= dy / 2;
        window.bottom += dy - dy / 2;
    }
    MoveWindow(&window);
}
