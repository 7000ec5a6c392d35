// The pictures of the attribute buttons and colour cells. The three attribute buttons
// share a raised (or, pressed, sunken) frame; nothing is drawn while a button is disabled.
#include "drawdocs/decor_buttons.h"

#include "drawdocs/doc_names.h"
#include "drawdocs/doc_sketch.h"

#include <sketch/sketch.h>

namespace {

struct CodeColour {
    int code;
    COLORREF colour;
};

constexpr CodeColour kColours[] = {
    {10, RGB(0, 0, 0)},       {14, RGB(0, 0, 255)},   {30, RGB(0, 255, 0)},   {34, RGB(0, 255, 255)},
    {110, RGB(255, 0, 0)},    {114, RGB(255, 0, 255)}, {130, RGB(255, 255, 0)}, {134, RGB(255, 255, 255)},
    {103, RGB(192, 192, 192)},
};

void Solid(HDC dc, int x, int y, int cx, int cy, int systemColour) {
    const RECT r{x, y, x + cx, y + cy};
    FillRect(dc, &r, GetSysColorBrush(systemColour));
}

// The frame of an attribute button; the offset at which its content starts.
int DrawFrame(HDC dc, int w, int h, bool pressed) {
    Solid(dc, 1, 0, w, 1, COLOR_WINDOWFRAME);
    Solid(dc, 1, h + 1, w, 1, COLOR_WINDOWFRAME);
    Solid(dc, 0, 1, 1, h, COLOR_WINDOWFRAME);
    Solid(dc, w + 1, 1, 1, h, COLOR_WINDOWFRAME);
    Solid(dc, 1, 1, w, h, COLOR_BTNFACE);
    if (pressed) {
        Solid(dc, 1, 1, w, 1, COLOR_BTNSHADOW);
        Solid(dc, 1, 1, 1, h, COLOR_BTNSHADOW);
        return 3;
    }
    Solid(dc, 1, 1, w - 1, 1, COLOR_BTNHIGHLIGHT);
    Solid(dc, 1, 1, 1, h - 1, COLOR_BTNHIGHLIGHT);
    Solid(dc, w, 1, 1, h, COLOR_BTNSHADOW);
    Solid(dc, 1, h, w, 1, COLOR_BTNSHADOW);
    Solid(dc, w - 1, 2, 1, h - 2, COLOR_BTNSHADOW);
    Solid(dc, 2, h - 1, w - 2, 1, COLOR_BTNSHADOW);
    return 2;
}

struct Geometry {
    int w;
    int h;
};

Geometry SizeOf(const DRAWITEMSTRUCT* item) {
    return Geometry{int(item->rcItem.right - item->rcItem.left) - 2, int(item->rcItem.bottom - item->rcItem.top) - 2};
}

bool Disabled(const DRAWITEMSTRUCT* item) { return (item->itemState & ODS_DISABLED) != 0; }
bool Pressed(const DRAWITEMSTRUCT* item) { return (item->itemState & ODS_SELECTED) != 0; }

template <typename T> bool Store(T& field, T value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

void Refresh(CWnd& button) {
    if (button.GetSafeHwnd() != nullptr)
        button.Invalidate(TRUE);
}

} // namespace

COLORREF DecorColour(int code) {
    for (const CodeColour& c : kColours)
        if (c.code == code)
            return c.colour;
    return RGB(255, 255, 255);
}

// ---- line and fill attributes ----

BEGIN_MESSAGE_MAP(CDecorAttribButton, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDecorAttribButton::CDecorAttribButton() : m_nLineType(6), m_nFillPattern(2), m_nLineColour(10), m_nFillColour(134) {}
CDecorAttribButton::~CDecorAttribButton() = default;

void CDecorAttribButton::OnPaint() { Default(); }

void CDecorAttribButton::SetValues(int lineType, int lineColour, int fillPattern, int fillColour) {
    bool changed = Store(m_nLineType, lineType);
    changed |= Store(m_nLineColour, lineColour);
    changed |= Store(m_nFillPattern, fillPattern);
    changed |= Store(m_nFillColour, fillColour);
    if (changed)
        Refresh(*this);
}

void CDecorAttribButton::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || Disabled(item))
        return;
    HDC dc = item->hDC;
    const Geometry g = SizeOf(item);
    const int o = DrawFrame(dc, g.w, g.h, Pressed(item));
    RECT content{o, o, o + g.w - 3, o + g.h - 3};
    FillRect(dc, &content, GetSysColorBrush(COLOR_WINDOW));
    auto* document = dynamic_cast<CDocSketch*>(GetActiveDocument());
    if (document == nullptr) {
        HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ brush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
        Rectangle(dc, content.left, content.top, content.right, content.bottom);
        SelectObject(dc, brush);
        SelectObject(dc, pen);
        return;
    }
    HPEN pen = EG_CreatePen(document->GetSketch(), WORD(((m_nLineColour & 0xFF) << 8) | 6));
    HBRUSH brush = EG_CreateBrush(WORD(((m_nFillColour & 0xFF) << 8) | (m_nFillPattern & 0xFF)));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    for (int inset = 1; inset <= m_nLineType - 6 && inset <= 2; ++inset)
        Rectangle(dc, content.left + inset, content.top + inset, content.right - inset, content.bottom - inset);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Rectangle(dc, content.left, content.top, content.right, content.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// ---- text attributes ----

BEGIN_MESSAGE_MAP(CDecorTextAttribButton, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDecorTextAttribButton::CDecorTextAttribButton() : m_nColour(10), m_nStyle(0) {}
CDecorTextAttribButton::~CDecorTextAttribButton() = default;

void CDecorTextAttribButton::OnPaint() { Default(); }

void CDecorTextAttribButton::SetValues(int colour, int style) {
    bool changed = Store(m_nColour, colour);
    changed |= Store(m_nStyle, style);
    if (changed)
        Refresh(*this);
}

// Both alignment bits (no alignment the engine knows) show as left.
CString CDecorTextAttribButton::Label(int style) {
    const int alignment = style & 0x3000;
    char text[3] = {alignment == 0x1000 ? 'C' : alignment == 0x2000 ? 'D' : 'G', char('1' + (style & 7)), '\0'};
    return CString(text);
}

void CDecorTextAttribButton::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || Disabled(item))
        return;
    HDC dc = item->hDC;
    const Geometry g = SizeOf(item);
    const int o = DrawFrame(dc, g.w, g.h, Pressed(item));
    const bool underline = (m_nStyle & 0x100) != 0;
    HFONT font = CreateFont(-11, 0, 0, 0, (m_nStyle & 0x18) == 8 ? 700 : 400, (m_nStyle & 0x400) != 0, underline,
                            (m_nStyle & 0x800) != 0, 0, OUT_DEFAULT_PRECIS, 18, DEFAULT_QUALITY, FF_SWISS, nullptr);
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // Light grey is a fill colour only: a text of that code shows white.
    const COLORREF oldColour = SetTextColor(dc, m_nColour == 103 ? RGB(255, 255, 255) : DecorColour(m_nColour));
    const UINT oldAlign = SetTextAlign(dc, TA_CENTER | TA_TOP);
    const CString label = Label(m_nStyle);
    TextOut(dc, (g.w - 3) / 2 + o, o + (underline ? 0 : 1), label, label.GetLength());
    SetTextAlign(dc, oldAlign);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

// ---- arrow kind ----

BEGIN_MESSAGE_MAP(CDecorArrowButton, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDecorArrowButton::CDecorArrowButton() : m_nKind(0) {}
CDecorArrowButton::~CDecorArrowButton() = default;

void CDecorArrowButton::OnPaint() { Default(); }

void CDecorArrowButton::SetKind(int kind) {
    if (Store(m_nKind, kind))
        Refresh(*this);
}

void CDecorArrowButton::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || Disabled(item))
        return;
    HDC dc = item->hDC;
    const Geometry g = SizeOf(item);
    const int o = DrawFrame(dc, g.w, g.h, Pressed(item));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    const int y = o + (g.h - 3) / 2;
    const int right = g.w + o - 4;
    const int left = o;
    MoveToEx(dc, right, y, nullptr);
    LineTo(dc, left, y);
    auto head = [&](int tip, int back, bool filled) {
        const POINT points[3] = {{back, y - 2}, {tip, y}, {back, y + 2}};
        if (filled) {
            Polygon(dc, points, 3);
        } else {
            Polyline(dc, points, 3);
        }
    };
    const bool atEnd = m_nKind == 1 || m_nKind == 3 || m_nKind == 4 || m_nKind == 6;
    const bool atStart = m_nKind == 2 || m_nKind == 3 || m_nKind == 5 || m_nKind == 6;
    const bool filled = m_nKind >= 4 && m_nKind <= 6;
    if (atEnd)
        head(right, right - 2, filled);
    if (atStart)
        head(left, left + 2, filled);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

// ---- colour cell ----

BEGIN_MESSAGE_MAP(CDecorColorCell, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDecorColorCell::CDecorColorCell() : m_colour(RGB(0, 0, 0)), m_bSelected(FALSE) {}
CDecorColorCell::~CDecorColorCell() = default;

void CDecorColorCell::OnPaint() { Default(); }

void CDecorColorCell::SetColour(COLORREF colour, BOOL redraw) {
    m_colour = colour;
    if (redraw && GetSafeHwnd() != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CDecorColorCell::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || Disabled(item))
        return;
    HDC dc = item->hDC;
    const int width = int(item->rcItem.right - item->rcItem.left);
    const int height = int(item->rcItem.bottom - item->rcItem.top);
    const int w = width - 2;
    const int h = height - 2;
    Solid(dc, 0, 0, width, height, COLOR_BTNFACE);
    HBRUSH fill = CreateSolidBrush(m_colour);
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 2, 2, w + 2, h + 2);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(fill);
    Solid(dc, 1, 1, w, 1, COLOR_BTNSHADOW);
    Solid(dc, 1, 1, 1, h, COLOR_BTNSHADOW);
    Solid(dc, 1, h + 1, w + 1, 1, COLOR_BTNHIGHLIGHT);
    Solid(dc, w + 1, 1, 1, h + 1, COLOR_BTNHIGHLIGHT);
    if (Pressed(item) || m_bSelected) {
        Solid(dc, 0, 0, width, 2, COLOR_ACTIVECAPTION);
        Solid(dc, 0, height - 2, width, 2, COLOR_ACTIVECAPTION);
        Solid(dc, 0, 0, 2, height, COLOR_ACTIVECAPTION);
        Solid(dc, width - 2, 0, 2, height, COLOR_ACTIVECAPTION);
    }
}
