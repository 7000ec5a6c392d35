// Library entry: the trace starts, the table window class is registered and the drawing
// objects every table shares are made; at unload they are deleted again.
#include "tbx_internal.h"

#include <cstring>
#include <vector>

namespace tbx {

Shared& shared() {
    static Shared s;  // plain data, constant-initialised: safe from the load code
    return s;
}

void registerTableClass() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS | CS_BYTEALIGNWINDOW | CS_GLOBALCLASS;
    wc.lpfnWndProc = TBF_WndProc;
    wc.cbWndExtra = sizeof(LONG_PTR);  // the table handle
    wc.hInstance = shared().instance;
    wc.hIcon = LoadIcon(shared().instance, "icobug");
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TbxTableField";
    if (!RegisterClass(&wc)) return;
    createSharedObjects();
}

namespace {

// The 16-colour "HollowGray" pattern with its light grey entries turned into the
// button-face colour, as a pattern brush.
HBRUSH makeEmptyAreaBrush() {
    HRSRC found = FindResource(shared().instance, "HollowGray", RT_BITMAP);
    const DWORD size = found ? SizeofResource(shared().instance, found) : 0;
    const auto* bytes = found ? static_cast<const BYTE*>(LockResource(LoadResource(shared().instance, found))) : nullptr;
    if (!bytes || size < sizeof(BITMAPINFOHEADER)) return nullptr;
    std::vector<BYTE> copy(bytes, bytes + size);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(copy.data());
    if (header->biSize != sizeof(BITMAPINFOHEADER) || header->biBitCount != 4 ||
        size < header->biSize + 16 * sizeof(RGBQUAD))
        return nullptr;
    auto* colours = reinterpret_cast<RGBQUAD*>(copy.data() + header->biSize);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int i = 0; i < 16; ++i) {
        RGBQUAD& c = colours[i];
        if (c.rgbRed == 192 && c.rgbGreen == 192 && c.rgbBlue == 192) {
            c.rgbRed = GetRValue(face);
            c.rgbGreen = GetGValue(face);
            c.rgbBlue = GetBValue(face);
        }
    }
    // A section of the DIB's own format needs no device context: the screen's would make the
    // whole screen surface at every load of the library, most of a test program's start.
    const long long rows = header->biHeight < 0 ? -(long long)header->biHeight : header->biHeight;
    if (header->biWidth < 1 || header->biWidth > 64 || rows < 1 || rows > 64) return nullptr;
    const size_t stride = (size_t(header->biWidth) * 4 + 31) / 32 * 4;
    const size_t pixelsAt = header->biSize + 16 * sizeof(RGBQUAD);
    if (size < pixelsAt + stride * size_t(rows)) return nullptr;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap || !pixels) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    std::memcpy(pixels, copy.data() + pixelsAt, stride * size_t(rows));
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
}

HFONT makeFont(int height, int weight) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
}

} // namespace

void createSharedObjects() {
    Shared& s = shared();
    s.emptyBrush = makeEmptyAreaBrush();
    s.headerBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    s.shadowBrush = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    s.colSizeCursor = LoadCursor(s.instance, MAKEINTRESOURCE(102));
    s.rowSizeCursor = LoadCursor(s.instance, MAKEINTRESOURCE(103));
    s.defaultColWidth = GetSystemMetrics(SM_CXFULLSCREEN) / 8;
    s.defaultRowHeight = GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    s.boldFont = makeFont(8, FW_BOLD);
    s.normalFont = makeFont(8, FW_NORMAL);
    s.statusFont = makeFont(10, FW_NORMAL);
}

void freeSharedObjects() {
    Shared& s = shared();
    for (HGDIOBJ o : {HGDIOBJ(s.emptyBrush), HGDIOBJ(s.headerBrush), HGDIOBJ(s.shadowBrush), HGDIOBJ(s.boldFont),
                      HGDIOBJ(s.normalFont), HGDIOBJ(s.statusFont)})
        if (o) DeleteObject(o);
    // The cursors are the module's shared resource cursors: DestroyCursor leaves them.
    s.emptyBrush = s.headerBrush = s.shadowBrush = nullptr;
    s.boldFont = s.normalFont = s.statusFont = nullptr;
}

void traceUnload();

} // namespace tbx

namespace {

HINSTANCE instance;

BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        tbx::shared().instance = h;
        DebugStartup();
        tbx::registerTableClass();
    } else if (reason == DLL_PROCESS_DETACH) {
        tbx::traceUnload();
        tbx::freeSharedObjects();
    }
    return TRUE;
}

} // namespace

__attribute__((constructor)) static void libraryLoad() {
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
