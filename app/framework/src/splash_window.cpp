// The splash window: the bitmap file of the configuration, 500 x 300 pixels, shown at
// start and gone 2.5 seconds later.
#include "framework/dezorodo_app.h"

#include "bpres_ids.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

BOOL splashEnabled = FALSE;
CSplashWnd* splash = nullptr;

CString& bitmapPath() {
    static CString& path = *new CString;
    return path;
}

constexpr UINT kTimerSplash = 1;
constexpr UINT kDelaiSplash = 2500;

DWORD le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

// A device-independent bitmap file, checked field by field before its bits are used:
// uncompressed, 1, 4, 8, 24 or 32 bits per pixel, its colour table and rows inside the
// file. Null for anything else.
HBITMAP lireBitmapFichier(LPCTSTR chemin) {
    std::FILE* file = chemin && chemin[0] ? std::fopen(chemin, "rb") : nullptr;
    if (!file) return nullptr;
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() < 64u * 1024 * 1024)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    const size_t size = bytes.size();
    if (size < 14 + 40 || bytes[0] != 'B' || bytes[1] != 'M') return nullptr;
    const BYTE* info = bytes.data() + 14;
    DWORD headerSize = le32(info), offBits = le32(bytes.data() + 10);
    if (headerSize < 40 || headerSize > size - 14) return nullptr;
    LONG width = LONG(le32(info + 4)), height = LONG(le32(info + 8));
    WORD bitCount = le16(info + 14);
    DWORD compression = le32(info + 16), coloursUsed = le32(info + 32);
    if (width <= 0 || width > 20000 || height == 0 || height < -20000 || height > 20000 || compression != 0)
        return nullptr;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return nullptr;
    DWORD colours = bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << bitCount) : 0;
    if (colours > 256) return nullptr;
    size_t tableEnd = 14 + size_t(headerSize) + 4 * size_t(colours);
    size_t stride = ((size_t(width) * bitCount + 31) / 32) * 4;
    size_t rows = size_t(height < 0 ? -height : height);
    if (tableEnd > size || offBits < tableEnd || offBits > size || stride * rows > size - offBits) return nullptr;
    std::vector<BYTE> header(sizeof(BITMAPINFOHEADER) + 4 * colours);
    std::memcpy(header.data(), info, sizeof(BITMAPINFOHEADER));
    reinterpret_cast<BITMAPINFOHEADER*>(header.data())->biSize = sizeof(BITMAPINFOHEADER);
    std::memcpy(header.data() + sizeof(BITMAPINFOHEADER), info + headerSize, 4 * colours);
    auto* bitmapInfo = reinterpret_cast<BITMAPINFO*>(header.data());
    HDC screen = ::GetDC(NULL);
    HBITMAP bitmap = ::CreateDIBitmap(screen, &bitmapInfo->bmiHeader, CBM_INIT, bytes.data() + offBits, bitmapInfo,
                                      DIB_RGB_COLORS);
    ::ReleaseDC(NULL, screen);
    return bitmap;
}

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
    // The file's picture stretched to 500 x 300; a blank picture when it cannot be read.
    HDC screen = ::GetDC(NULL);
    HBITMAP image = ::CreateCompatibleBitmap(screen, kLargeur, kHauteur);
    HDC target = ::CreateCompatibleDC(screen);
    HGDIOBJ oldTarget = ::SelectObject(target, image);
    ::PatBlt(target, 0, 0, kLargeur, kHauteur, WHITENESS);
    if (HBITMAP file = lireBitmapFichier(bitmapPath())) {
        BITMAP shape{};
        ::GetObject(file, sizeof shape, &shape);
        HDC source = ::CreateCompatibleDC(screen);
        HGDIOBJ oldSource = ::SelectObject(source, file);
        ::StretchBlt(target, 0, 0, kLargeur, kHauteur, source, 0, 0, shape.bmWidth, shape.bmHeight, SRCCOPY);
        ::SelectObject(source, oldSource);
        ::DeleteDC(source);
        ::DeleteObject(file);
    }
    ::SelectObject(target, oldTarget);
    ::DeleteDC(target);
    ::ReleaseDC(NULL, screen);
    m_bitmap.Attach(image);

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
    CDC memoire;
    memoire.CreateCompatibleDC(&dc);
    CBitmap* ancien = memoire.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, kLargeur, kHauteur, &memoire, 0, 0, SRCCOPY);
    memoire.SelectObject(ancien);
}

void CSplashWnd::OnTimer(UINT) {
    CWnd* main = AfxGetMainWnd();
    DestroyWindow();
    if (main && main->GetSafeHwnd()) main->UpdateWindow();
}
