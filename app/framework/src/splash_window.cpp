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
    // cannot be read. It is kept as the file's bytes and drawn from them straight into the
    // window, converted and stretched in one pass: a bitmap of its own (or a copy at the
    // window's size) was one more picture made and written before the splash shows.
    auto image = std::make_unique<DibFichier>();
    if (LireDibFichier(bitmapPath(), *image)) m_image = std::move(image);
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
    if (!m_image ||
        ::StretchDIBits(dc.GetSafeHdc(), 0, 0, kLargeur, kHauteur, 0, 0, m_image->Largeur(), m_image->Hauteur(),
                        m_image->Bits(), m_image->Info(), DIB_RGB_COLORS, SRCCOPY) <= 0)
        dc.PatBlt(0, 0, kLargeur, kHauteur, WHITENESS);
}

void CSplashWnd::OnTimer(UINT) {
    CWnd* main = AfxGetMainWnd();
    DestroyWindow();
    if (main && main->GetSafeHwnd()) main->UpdateWindow();
}
