// The splash window: the bitmap file of the configuration stretched to 500 x 300 pixels,
// shown at start and gone 2.5 seconds later.
#include "framework/dezorodo_app.h"

#include "bitmap_file.h"
#include "bpres_ids.h"

namespace {

BOOL splashEnabled = FALSE;
CSplashWnd* splash = nullptr;

CString& bitmapPath() {
    static CString& path = *new CString;
    return path;
}

constexpr UINT kTimerSplash = 1;
constexpr UINT kDelaiSplash = 2500;

} // namespace

void CSplashWnd::EnableSplashScreen(BOOL bEnable) {
    splashEnabled = bEnable;
}

void CSplashWnd::SetBitmapPath(LPCTSTR lpszPath) {
    bitmapPath() = lpszPath ? lpszPath : "";
}

CSplashWnd* CSplashWnd::GetSplash() {
    return splash;
}

void CSplashWnd::ShowSplashScreen(CWnd* pParent) {
    if (!splashEnabled || splash) return;
    splash = new CSplashWnd;
    if (!splash->Create(pParent)) {
        delete splash;
        return;
    }
    splash->UpdateWindow();
}

CSplashWnd::~CSplashWnd() {
    if (splash == this) splash = nullptr;
}

void CSplashWnd::PostNcDestroy() {
    delete this;
}

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CSplashWnd::Create(CWnd* pParent) {
    // The file's picture, stretched to 500 x 300 when painted; a blank picture when it
    // cannot be read. It is kept as read: a copy at the window's size would be one more
    // picture of the window's size made, whitened and written before the splash shows.
    if (HBITMAP file = LireBitmapFichier(bitmapPath())) m_bitmap.Attach(file);
    CString titre;
    titre.LoadString(IDS_TITRE_SPLASH);
    LPCTSTR classe = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    return CreateEx(0, classe, titre, WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, kLargeur, kHauteur,
                    pParent ? pParent->GetSafeHwnd() : NULL, NULL);
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CenterWindow();
    SetTimer(kTimerSplash, kDelaiSplash, NULL);
    return 0;
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    BITMAP shape{};
    if (!m_bitmap.GetSafeHandle() || !::GetObject(m_bitmap.GetSafeHandle(), sizeof shape, &shape)) {
        dc.PatBlt(0, 0, kLargeur, kHauteur, WHITENESS);
        return;
    }
    CDC memoire;
    memoire.CreateCompatibleDC(&dc);
    CBitmap* ancien = memoire.SelectObject(&m_bitmap);
    dc.StretchBlt(0, 0, kLargeur, kHauteur, &memoire, 0, 0, shape.bmWidth, shape.bmHeight, SRCCOPY);
    memoire.SelectObject(ancien);
}

void CSplashWnd::OnTimer(UINT) {
    CWnd* main = AfxGetMainWnd();
    DestroyWindow();
    if (main && main->GetSafeHwnd()) main->UpdateWindow();
}
