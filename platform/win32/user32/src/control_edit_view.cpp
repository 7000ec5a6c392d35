// The "Edit" class's view: text measured with the control's font, positions to points
// and back, scrolling that keeps the caret in sight, the caret, and painting in the
// parent's colours (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC when read-only or disabled).
#include "control_edit.h"

#include <algorithm>

namespace user32 {
namespace {

// A DC of the control with its font selected, for measuring.
class MeasuringDC {
public:
    MeasuringDC(HWND edit, const EditState& s) : edit_(edit), dc_(GetDC(edit)), old_(selectControlFont(dc_, s)) {}
    ~MeasuringDC() {
        SelectObject(dc_, old_);
        ReleaseDC(edit_, dc_);
    }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND edit_;
    HDC dc_;
    HGDIOBJ old_;
};

// The characters of one line as they are shown (the password character for each).
std::string shown(const EditState& s, size_t start, size_t end) {
    if (s.passwordChar) return std::string(end - start, s.passwordChar);
    return s.text.substr(start, end - start);
}

int widthOf(HDC dc, const std::string& text) {
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    return size.cx;
}

int visibleLines(HWND edit, const EditState& s) {
    RECT r;
    GetClientRect(edit, &r);
    return std::max(1, int(r.bottom - r.top) / std::max(1, editLineHeight(edit, s)));
}

} // namespace

int editLineHeight(HWND edit, const EditState& s) {
    MeasuringDC dc(edit, s);
    TEXTMETRIC tm{};
    GetTextMetrics(dc.get(), &tm);
    return std::max<int>(1, tm.tmHeight);
}

POINT editPointOfChar(HWND edit, const EditState& s, size_t position) {
    MeasuringDC dc(edit, s);
    size_t line = lineOf(edit, s, position);
    size_t start = lineStart(edit, s, line);
    int x = kEditMargin + widthOf(dc.get(), shown(s, start, position)) - s.scrollX;
    int y = (int(line) - int(s.firstLine)) * editLineHeight(edit, s);
    return POINT{x, y};
}

size_t editCharFromPoint(HWND edit, const EditState& s, POINT p) {
    int height = editLineHeight(edit, s);
    long line = long(s.firstLine) + (p.y < 0 ? -1 : p.y / height);
    line = std::clamp<long>(line, 0, long(lineCount(edit, s)) - 1);
    size_t start = lineStart(edit, s, size_t(line));
    size_t end = lineEnd(edit, s, size_t(line));
    MeasuringDC dc(edit, s);
    int x = p.x - kEditMargin + s.scrollX;
    // The nearest boundary between characters.
    for (size_t i = start; i < end; ++i) {
        int left = widthOf(dc.get(), shown(s, start, i));
        int right = widthOf(dc.get(), shown(s, start, i + 1));
        if (x < (left + right + 1) / 2) return i;
    }
    return end;
}

void editScrollToCaret(HWND edit, EditState& s) {
    RECT r;
    GetClientRect(edit, &r);
    int width = r.right - r.left - 2 * kEditMargin;
    LONG style = GetWindowLong(edit, GWL_STYLE);
    if (isMultiLine(edit)) {
        size_t line = lineOf(edit, s, s.caret);
        size_t visible = size_t(visibleLines(edit, s));
        if (line < s.firstLine) s.firstLine = line;
        else if (line >= s.firstLine + visible) s.firstLine = line + 1 - visible;
    }
    if (!(style & ES_AUTOHSCROLL) && !isMultiLine(edit)) return;
    if (isMultiLine(edit) && !(style & ES_AUTOHSCROLL)) return;
    POINT p = editPointOfChar(edit, s, s.caret);
    int caretX = p.x - kEditMargin + s.scrollX;
    // Windows jumps a third of the width when the caret leaves the view.
    if (caretX < s.scrollX) s.scrollX = std::max(0, caretX - width / 3);
    else if (caretX > s.scrollX + width - 1) s.scrollX = caretX - width + 1 + width / 3;
}

void editPlaceCaret(HWND edit, const EditState& s) {
    if (GetFocus() != edit) return;
    POINT p = editPointOfChar(edit, s, s.caret);
    SetCaretPos(p.x, p.y);
}

void editPaint(HWND edit, HDC dc, const EditState& s) {
    RECT r;
    GetClientRect(edit, &r);
    LONG style = GetWindowLong(edit, GWL_STYLE);
    bool grey = (style & ES_READONLY) || !IsWindowEnabled(edit);
    HBRUSH brush = controlBrush(edit, dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(dc, &r, brush);
    if (!IsWindowEnabled(edit)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    COLORREF textColour = GetTextColor(dc);
    HGDIOBJ oldFont = selectControlFont(dc, s);
    SetBkMode(dc, TRANSPARENT);
    int height = editLineHeight(edit, s);
    bool showSelection = GetFocus() == edit || (style & ES_NOHIDESEL);
    size_t selFrom = selectionStart(s), selTo = selectionEnd(s);
    size_t lines = lineCount(edit, s);
    int clientWidth = r.right - r.left - 2 * kEditMargin;
    for (size_t line = s.firstLine; line < lines; ++line) {
        int y = int(line - s.firstLine) * height;
        if (y >= r.bottom) break;
        size_t start = lineStart(edit, s, line), end = lineEnd(edit, s, line);
        std::string text = shown(s, start, end);
        int lineWidth = widthOf(dc, text);
        int x = kEditMargin - s.scrollX;
        if (style & ES_CENTER) x = kEditMargin + (clientWidth - lineWidth) / 2;
        else if (style & ES_RIGHT) x = kEditMargin + clientWidth - lineWidth;
        SetTextColor(dc, textColour);
        TextOut(dc, x, y, text.c_str(), int(text.size()));
        size_t from = std::max(selFrom, start), to = std::min(selTo, end);
        if (!showSelection || from >= to) continue;
        int left = x + widthOf(dc, shown(s, start, from));
        int right = x + widthOf(dc, shown(s, start, to));
        RECT band{left, y, right, y + height};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        std::string selected = shown(s, from, to);
        TextOut(dc, left, y, selected.c_str(), int(selected.size()));
    }
    SelectObject(dc, oldFont);
}

} // namespace user32
