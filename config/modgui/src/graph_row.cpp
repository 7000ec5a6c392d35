// A row of pictures (see graph_row.h).
#include "graph_row.h"

#include <algorithm>
#include <cstdint>

#include <windows.h>

#include "model_ui.h"
#include "picture_files.h"

namespace modgui {

BEGIN_MESSAGE_MAP(CPictureButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_CONTROL_REFLECT(BN_DOUBLECLICKED, OnDoubleClicked)
END_MESSAGE_MAP()

CPictureButton::CPictureButton(CModelUi& ui, DWORD caractId, BYTE code, HWND notify, std::string text, HBITMAP bitmap)
    : m_ui(ui), m_caractId(caractId), m_code(code), m_notify(notify), m_text(std::move(text)), m_bitmap(bitmap)
{
}

CPictureButton::~CPictureButton()
{
    if (m_bitmap) DeleteObject(m_bitmap);
}

void CPictureButton::SetChosen(bool chosen)
{
    if (chosen == m_chosen) return;
    m_chosen = chosen;
    if (m_hWnd) Invalidate();
}

namespace {

// The face a chosen value shows through its sunken edge: face and highlight alternating
// pixel by pixel, as a pushed-in toggle of Windows 95 has it.
HBRUSH ditheredFace()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    uint8_t pixels[8 * 8 * 4];
    for (int i = 0; i < 64; ++i) {
        const COLORREF c = (i / 8 + i % 8) % 2 ? face : light;
        const uint8_t bgra[4] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        std::copy(bgra, bgra + 4, pixels + 4 * i);
    }
    HBITMAP pattern = CreateBitmap(8, 8, 1, 32, pixels);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}

} // namespace

void CPictureButton::DrawItem(LPDRAWITEMSTRUCT draw)
{
    CDC* dc = CDC::FromHandle(draw->hDC);
    CRect r(draw->rcItem);
    const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
    // The chosen value is pushed in; the others stand out.
    if (m_chosen) {
        HBRUSH dither = ditheredFace();
        ::FillRect(draw->hDC, r, dither);
        DeleteObject(dither);
    } else {
        dc->FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    }
    dc->DrawEdge(r, m_chosen ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect inside = r;
    inside.DeflateRect(3, 3);
    if (m_chosen) inside.OffsetRect(1, 1);
    if (m_bitmap) {
        BITMAP info{};
        GetObject(m_bitmap, sizeof info, &info);
        CDC memory;
        memory.CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory.GetSafeHdc(), m_bitmap);
        dc->StretchBlt(inside.left, inside.top, inside.Width(), inside.Height(), &memory, 0, 0, info.bmWidth,
                       info.bmHeight, SRCCOPY);
        SelectObject(memory.GetSafeHdc(), old);
    } else {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        dc->DrawText(m_text.c_str(), -1, inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (disabled && m_bitmap) {
        // An impossible picture is shown crossed out.
        dc->MoveTo(inside.left, inside.top);
        dc->LineTo(inside.right, inside.bottom);
    }
}

int CPictureButton::WidthFor(int height)
{
    if (m_bitmap || !m_hWnd) return height;
    // The label in the button's own font (the dialog's), with the edges and a margin.
    CClientDC dc(this);
    CFont* font = GetFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    const CSize text = dc.GetTextExtent(m_text.c_str(), int(m_text.size()));
    if (old) dc.SelectObject(old);
    return std::max(height, int(text.cx) + 2 * kLabelMargin);
}

void CPictureButton::OnClicked() { m_ui.UserChoosesValue(m_caractId, m_code, m_notify); }

void CPictureButton::OnDoubleClicked() { m_ui.UserDoubleClicksPicture(m_caractId, m_code, m_notify); }

CGraphRow::CGraphRow(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, DWORD caractId, UINT firstId)
    : m_ui(ui), m_rect(rect), m_caractId(caractId)
{
    ControlIds ids(firstId);
    // Every value the model describes, an impossible one too (shown disabled); a graphic
    // value the model does not have at all could never be chosen and is not shown.
    const auto labels = readValueLabels(ui.Session(), caractId);
    for (GraphValue v : readGraphValues(ui.Session(), caractId)) {
        const auto described =
            std::find_if(labels.begin(), labels.end(), [&](const auto& label) { return label.first == v.code; });
        if (described == labels.end()) continue;
        // Without a text of its own a picture is named by its value's label.
        if (v.text.empty()) v.text = described->second;
        HBITMAP bitmap = nullptr;
        if (!v.picture.empty())
            bitmap = HBITMAP(LoadImage(nullptr, pictureFile(ui.Session(), v.picture).c_str(), IMAGE_BITMAP, 0, 0,
                                       LR_LOADFROMFILE));
        auto button = std::make_unique<CPictureButton>(ui, caractId, v.code, notify, v.text, bitmap);
        button->Create(v.text.c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 1, 1), window, ids.take());
        m_buttons.push_back(std::move(button));
    }
    Move(rect);
    Refresh();
}

void CGraphRow::Move(const CRect& rect)
{
    m_rect = rect;
    if (m_buttons.empty()) return;
    // Pictures are squares as high as the row; a value named by its label is as wide as
    // the label needs, so that no label is cut.
    const int height = std::max(1, rect.Height());
    int x = rect.left;
    for (auto& button : m_buttons) {
        if (!button->GetSafeHwnd()) continue;
        const int width = button->WidthFor(height);
        button->MoveWindow(x, rect.top, width, height);
        x += width;
    }
}

CRect CGraphRow::Bounds() const
{
    CRect bounds = m_rect;
    for (const auto& button : m_buttons) {
        if (!button->GetSafeHwnd()) continue;
        CRect r;
        button->GetWindowRect(r);
        button->GetParent()->ScreenToClient(r);
        bounds.UnionRect(bounds, r);
    }
    return bounds;
}

void CGraphRow::Refresh()
{
    const std::vector<ValueView> values = readValues(m_ui.Session(), m_caractId);
    const bool anyChosen = std::any_of(values.begin(), values.end(), [](const ValueView& v) { return v.state == 3; });
    bool defaultShown = false;
    for (auto& button : m_buttons) {
        const auto v = std::find_if(values.begin(), values.end(),
                                    [&](const ValueView& value) { return value.code == button->Code(); });
        const bool possible = v != values.end() && v->offered();
        bool pressed = v != values.end() && v->state == 3;
        if (!anyChosen && m_showDefault && possible && !defaultShown) pressed = defaultShown = true;
        button->SetChosen(pressed);
        if (button->GetSafeHwnd()) button->EnableWindow(m_enabled && possible);
    }
}

void CGraphRow::Enable(bool enable)
{
    m_enabled = enable;
    Refresh();
}

} // namespace modgui
