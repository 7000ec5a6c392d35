// Symbol palettes: the list of open palettes, a library read into picture buttons, the
// rendering of a symbol into its picture, the pick, and the picked symbol as a drawing.
#include "drawdocs/symbol_palette.h"

#include "folio_support.h"
#include "gdi_tools.h"
#include "symbol_pictures.h"

#include <afxpriv.h>
#include <sketch/sketch.h>
#include <symlib/symlib.h>

#include <cstdlib>
#include <new>

namespace {

constexpr DWORD kPaletteStyle = 0x84DC0000;
constexpr int kMaxSymbols = 65536;

struct OpenPalettes {
    std::vector<HWND> windows;
    int alive = 0;
};

OpenPalettes& Palettes() {
    static OpenPalettes palettes;
    return palettes;
}

CString UpperCase(const char* text) {
    CString upper(text != nullptr ? text : "");
    upper.MakeUpper();
    return upper;
}

} // namespace

const std::vector<HWND>& OpenSymbolPaletteWindows() { return Palettes().windows; }
int SymbolPalettesAlive() { return Palettes().alive; }

BEGIN_MESSAGE_MAP(CSymbolPalette, CPaletteToolBar)
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CSymbolPalette::CSymbolPalette()
    : CPaletteToolBar(TRUE), m_nImageWidth(24), m_nImageHeight(23), m_nButtonWidth(32), m_nButtonHeight(30),
      m_nSlot(-1) {
    ++Palettes().alive;
}

CSymbolPalette::~CSymbolPalette() {
    OpenPalettes& palettes = Palettes();
    if (m_nSlot >= 0 && m_nSlot < int(palettes.windows.size()))
        palettes.windows[size_t(m_nSlot)] = nullptr;
    if (--palettes.alive <= 0) {
        palettes.alive = 0;
        palettes.windows.clear();
    }
}

int CSymbolPalette::FindByLibrary(const char* libraryFile) {
    const CString wanted = UpperCase(libraryFile);
    const std::vector<HWND>& windows = Palettes().windows;
    for (size_t i = 0; i < windows.size(); ++i) {
        auto* palette = dynamic_cast<CSymbolPalette*>(CWnd::FromHandlePermanent(windows[i]));
        if (palette != nullptr && palette->GetLibraryName() == wanted)
            return int(i);
    }
    return -1;
}

void CSymbolPalette::SetImageSize(int width, int height) {
    m_nImageWidth = width;
    m_nImageHeight = height;
}

void CSymbolPalette::SetButtonSize(int width, int height) {
    m_nButtonWidth = width;
    m_nButtonHeight = height;
}

DWORD CSymbolPalette::GetSymbolAt(int index) const {
    return index >= 0 && index < m_adwSymbols.GetSize() ? m_adwSymbols.GetAt(index) : 0;
}

BOOL CSymbolPalette::Create(CWnd* parent, DWORD style) {
    SetSizes(m_nButtonWidth, m_nButtonHeight, m_nImageWidth, m_nImageHeight, m_nColumns);
    if (!CPaletteToolBar::Create(parent, TRUE, style))
        return FALSE;
    std::vector<HWND>& windows = Palettes().windows;
    size_t slot = 0;
    while (slot < windows.size() && windows[slot] != nullptr)
        ++slot;
    if (slot == windows.size())
        windows.push_back(nullptr);
    windows[slot] = m_hWnd;
    m_nSlot = int(slot);
    return TRUE;
}

namespace symbol_pictures {

const ScreenFormat& Screen() {
    static const ScreenFormat format = [] {
        HDC screen = ::GetDC(nullptr);
        ScreenFormat f{GetDeviceCaps(screen, PLANES), GetDeviceCaps(screen, BITSPIXEL)};
        ::ReleaseDC(nullptr, screen);
        return f;
    }();
    return format;
}

void FillFace(HDC memory, int width, int height) {
    SetMapMode(memory, MM_TEXT);
    SetViewportOrgEx(memory, 0, 0, nullptr);
    SetWindowOrgEx(memory, 0, 0, nullptr);
    const RECT all{0, 0, width, height};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
}

void DrawPicture(HDC memory, int x, int width, int height, DWORD graphic) {
    SetMapMode(memory, MM_ANISOTROPIC);
    RECT rect{};
    EG_VCompactGetRect(graphic, TRUE, &rect);
    long long sw = std::llabs((long long)rect.right - rect.left);
    long long sh = std::llabs((long long)rect.top - rect.bottom);
    if (sw == 0)
        sw = 10;
    if (sh == 0)
        sh = 10;
    int mx = 0;
    int my = 0;
    if (sw > sh)
        my = int((sw - sh) * height / (2 * sw));
    else
        mx = int((sh - sw) * width / (2 * sh));
    SetViewportOrgEx(memory, x + mx, my, nullptr);
    SetViewportExtEx(memory, width - 2 * mx - 1, height - 2 * my - 1, nullptr);
    SetWindowOrgEx(memory, rect.left, rect.top, nullptr);
    SetWindowExtEx(memory, int(sw), -int(sh), nullptr);
    EG_VCompactDraw(memory, graphic, 0, DWORD(-1), FALSE, FALSE, nullptr, nullptr, 1.0, 1.0, 0);
}

} // namespace symbol_pictures


BOOL CSymbolPalette::RenderSymbol(CBitmap* bitmap, DWORD graphic) {
    if (bitmap == nullptr || graphic == 0)
        return FALSE;
    HDC memory = CreateCompatibleDC(nullptr);
    if (memory == nullptr ||
        !bitmap->CreateBitmap(m_nImageWidth, m_nImageHeight, UINT(symbol_pictures::Screen().planes),
                                UINT(symbol_pictures::Screen().bits), nullptr)) {
        if (memory != nullptr)
            DeleteDC(memory);
        return FALSE;
    }
    HGDIOBJ old = SelectObject(memory, bitmap->m_hObject);
    symbol_pictures::FillFace(memory, m_nImageWidth, m_nImageHeight);
    symbol_pictures::DrawPicture(memory, 0, m_nImageWidth, m_nImageHeight, graphic);
    SelectObject(memory, old);
    DeleteDC(memory);
    return TRUE;
}

BOOL CSymbolPalette::FillFromLibrary(const char* libraryFile) {
    WaitCursor wait;
    m_strLibrary = UpperCase(libraryFile);
    WORD library = libraryFile != nullptr ? BG_BibFicRst(libraryFile, 0, nullptr) : 0;
    if (library == 0)
        return TRUE;
    int count = 0;
    for (DWORD s = 0; count < kMaxSymbols && (s = BG_SymGetNxt(library, s)) != 0;)
        ++count;
    PictureStrip strip(*this, count);
    DWORD symbol = 0;
    for (int i = 0; i < count && (symbol = BG_SymGetNxt(library, symbol)) != 0; ++i) {
        char name[16] = {};
        char label[96] = {};
        WORD graphic = 0;
        if (BG_SymGetDef(library, symbol, name, label, &graphic, nullptr, nullptr, nullptr) != 0 || graphic == 0)
            continue;
        if (strip.Add(graphic)) {
            m_astrToolTips.Add(CString(name) + " : " + label);
            m_adwSymbols.Add(symbol);
        }
    }
    strip.Finish();
    BG_BibDelete(&library);
    return TRUE;
}

void CSymbolPalette::PlaceWindow() {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParent());
    if (frame == nullptr || frame->m_hWndMDIClient == nullptr)
        return;
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    ::ClientToScreen(frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&client.left));
    const int n = Palettes().alive;
    const int dx = (GetSystemMetrics(SM_CXFRAME) + 15) * (n - 1);
    const int dy = (GetSystemMetrics(SM_CYFRAME) + 15) * (n - 1);
    SetWindowPos(nullptr, client.left + dx, client.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSymbolPalette::GetToolTipText(int index, CString& text) {
    text = index >= 0 && index < m_astrToolTips.GetSize() ? m_astrToolTips.GetAt(index) : CString();
}

void CSymbolPalette::OnLButtonUp(UINT flags, CPoint point) {
    const int pressed = m_iButtonCapture;
    if (pressed >= 0 && pressed < GetButtonCount() && HitTest(point) == pressed) {
        SetSelectedSymbol(std::string(m_strLibrary), GetSymbolAt(pressed));
        if (CWnd* frame = GetParent(); frame != nullptr)
            frame->SendMessage(WM_COMMAND, GetSymbolEntryCommand(), 0);
    }
    CPaletteToolBar::OnLButtonUp(flags, point);
}

LRESULT CSymbolPalette::OnIdleUpdateCmdUI(WPARAM, LPARAM) { return LRESULT(GetSymbolEntryCommand()) + 65536; }

// ---- opening, showing, the picked symbol ----

namespace {

template <typename Palette> BOOL OpenPalette(const char* file, const char* title, int layout1, int layout2) {
    const int found = CSymbolPalette::FindByLibrary(file);
    if (found >= 0) {
        ::ShowWindow(Palettes().windows[size_t(found)], SW_SHOWNA);
        return TRUE;
    }
    Palette* palette = new (std::nothrow) Palette;
    if (palette == nullptr)
        return FALSE;
    if (!palette->Create(AfxGetMainWnd(), kPaletteStyle)) {
        delete palette;
        return TRUE;
    }
    palette->FillFromLibrary(file);
    palette->SetLayout(layout1, layout2);
    palette->PlaceWindow();
    palette->SetCaption(title);
    palette->SetWindowText(title);
    palette->ShowWindow(SW_SHOWNA);
    return TRUE;
}

} // namespace

BOOL OpenSymbolPalette(const char* libraryFile, const char* title, int layout1, int layout2) {
    return OpenPalette<CSymbolPalette>(libraryFile, title, layout1, layout2);
}

BOOL OpenIndirectSymbolPalette(const char* indirectionFile, const char* title, int layout1, int layout2) {
    return OpenPalette<CIndirectSymbolPalette>(indirectionFile, title, layout1, layout2);
}

void ShowSymbolPalettes(BOOL show) {
    for (HWND window : Palettes().windows)
        if (window != nullptr)
            ::ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
}

WORD BuildSelectedSymbolModel() {
    folio_support::LibraryFile library(folio_support::LibraryPath(GetSelectedSymbolLibrary().c_str()).c_str());
    WORD graphic = 0;
    if (!library || BG_SymGetDef(library.handle(), GetSelectedSymbol(), nullptr, nullptr, &graphic, nullptr, nullptr,
                                 nullptr) != 0 || graphic == 0)
        return 0;
    const WORD model = EG_InitCompactModel();
    if (model == 0)
        return 0;
    const POINT origin{0, 0};
    if (!EG_VCompactAppendSketch(model, graphic, &origin, 1.0, 1.0, 0, FALSE, nullptr)) {
        EG_FreeSketch(model);
        return 0;
    }
    return model;
}
