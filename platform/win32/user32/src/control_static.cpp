// The "Static" class: text (left, centred, right, simple, without word wrap), filled
// rectangles and frames in the system colours, etched lines and frames, bitmaps and
// icons, and owner-drawn statics. Statics are transparent to the mouse unless they have
// SS_NOTIFY, which makes them report clicks (STN_CLICKED, STN_DBLCLK).
#include "controls.h"

#include <string>

namespace user32 {
namespace {

struct StaticState : ControlState {
    HANDLE image = nullptr; // the icon (SS_ICON) or bitmap (SS_BITMAP)
};

UINT typeOf(HWND control) { return UINT(GetWindowLong(control, GWL_STYLE) & SS_TYPEMASK); }

void paintText(HWND control, HDC dc, RECT r, UINT type, LONG style) {
    std::string text(size_t(GetWindowTextLength(control)) + 1, '\0');
    text.resize(size_t(GetWindowText(control, text.data(), int(text.size()))));
    UINT format = DT_EXPANDTABS;
    switch (type) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE: format |= DT_SINGLELINE | DT_NOCLIP; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    HBRUSH brush = controlBrush(control, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &r, brush);
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text.c_str(), int(text.size()), &r, format);
}

// SS_BITMAP and SS_ICON: the picture at the top left, or centred with SS_CENTERIMAGE.
void paintImage(HWND control, HDC dc, RECT r, HANDLE image, bool icon, LONG style) {
    HBRUSH brush = controlBrush(control, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &r, brush);
    drawControlImage(dc, image, icon, r, (style & SS_CENTERIMAGE) != 0);
}

// Without SS_CENTERIMAGE a picture static takes the picture's size.
void fitToImage(HWND control, HANDLE image, bool icon) {
    if (GetWindowLong(control, GWL_STYLE) & SS_CENTERIMAGE) return;
    SIZE size = controlImageSize(image, icon);
    if (size.cx && size.cy)
        SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void paintOwnerDrawnStatic(HWND control, HDC dc, RECT r) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = UINT(GetWindowLongPtr(control, GWLP_ID));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = IsWindowEnabled(control) ? 0 : ODS_DISABLED;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = r;
    controlBrush(control, dc, WM_CTLCOLORSTATIC);
    SendMessage(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void paintStatic(HWND control, HDC dc) {
    StaticState* s = controlState<StaticState>(control);
    if (!s) return;
    RECT r;
    GetClientRect(control, &r);
    LONG style = GetWindowLong(control, GWL_STYLE);
    UINT type = typeOf(control);
    int saved = SaveDC(dc);
    selectControlFont(dc, *s);
    switch (type) {
    case SS_BLACKRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITERECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); break;
    case SS_BLACKFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITEFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); break;
    case SS_ETCHEDFRAME: DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT); break;
    case SS_ETCHEDHORZ: DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT); break;
    case SS_BITMAP: paintImage(control, dc, r, s->image, false, style); break;
    case SS_ICON: paintImage(control, dc, r, s->image, true, style); break;
    case SS_OWNERDRAW: paintOwnerDrawnStatic(control, dc, r); break;
    case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP:
        paintText(control, dc, r, type, style);
        break;
    }
    if (style & SS_SUNKEN) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    RestoreDC(dc, saved);
}

// STM_SETICON, STM_SETIMAGE: the new picture, the old one given back.
LRESULT setImage(HWND control, StaticState& s, UINT imageType, HANDLE image) {
    UINT type = typeOf(control);
    bool fits = (imageType == IMAGE_BITMAP && type == SS_BITMAP) ||
                ((imageType == IMAGE_ICON || imageType == IMAGE_CURSOR) && type == SS_ICON);
    if (!fits) return 0;
    HANDLE old = s.image;
    s.image = image;
    fitToImage(control, image, type == SS_ICON);
    InvalidateRect(control, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(old);
}

} // namespace

LRESULT CALLBACK staticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) attachControlState(control, new StaticState);
    StaticState* s = controlState<StaticState>(control);
    if (!s) return DefWindowProc(control, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(control, *s, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_CREATE: {
        // A picture static's text names its picture among the module's resources.
        const CREATESTRUCT* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        UINT type = typeOf(control);
        if ((type != SS_ICON && type != SS_BITMAP) || !cs->lpszName || !cs->lpszName[0]) break;
        HANDLE image = type == SS_ICON ? static_cast<HANDLE>(LoadIcon(cs->hInstance, cs->lpszName))
                                       : static_cast<HANDLE>(LoadBitmap(cs->hInstance, cs->lpszName));
        if (image) setImage(control, *s, type == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP, image);
        return 0;
    }
    case WM_NCDESTROY: dropControlState(control); break;
    case WM_NCHITTEST:
        if (!(GetWindowLong(control, GWL_STYLE) & SS_NOTIFY)) return HTTRANSPARENT;
        return HTCLIENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(control, &ps);
        paintStatic(control, dc);
        if (!wParam) EndPaint(control, &ps);
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETTEXT:
    case WM_ENABLE: {
        LRESULT r = DefWindowProc(control, message, wParam, lParam);
        if (message == WM_ENABLE && (GetWindowLong(control, GWL_STYLE) & SS_NOTIFY))
            notifyParent(control, wParam ? STN_ENABLE : STN_DISABLE);
        InvalidateRect(control, nullptr, TRUE);
        return r;
    }
    case WM_LBUTTONDOWN:
        if (GetWindowLong(control, GWL_STYLE) & SS_NOTIFY) notifyParent(control, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (GetWindowLong(control, GWL_STYLE) & SS_NOTIFY) notifyParent(control, STN_DBLCLK);
        return 0;
    case STM_GETICON: return reinterpret_cast<LRESULT>(typeOf(control) == SS_ICON ? s->image : nullptr);
    case STM_SETICON: return setImage(control, *s, IMAGE_ICON, reinterpret_cast<HANDLE>(wParam));
    case STM_GETIMAGE: {
        UINT type = typeOf(control);
        bool fits = (wParam == IMAGE_BITMAP && type == SS_BITMAP) || (wParam == IMAGE_ICON && type == SS_ICON);
        return reinterpret_cast<LRESULT>(fits ? s->image : nullptr);
    }
    case STM_SETIMAGE: return setImage(control, *s, UINT(wParam), reinterpret_cast<HANDLE>(lParam));
    }
    return DefWindowProc(control, message, wParam, lParam);
}

} // namespace user32
