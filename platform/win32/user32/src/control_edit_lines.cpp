// The "Edit" class's lines as shown. Lines end at line breaks; a multi-line edit without
// ES_AUTOHSCROLL also breaks them at its width, after the last space that fits (a word
// longer than the width breaks where it must), the spaces at a break staying on the line
// they end. The starts of the lines are kept until the text, the width or the font change.
#include "control_edit.h"

#include <algorithm>

namespace user32 {
namespace {

bool wraps(HWND edit) {
    LONG style = GetWindowLong(edit, GWL_STYLE);
    return (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
}

int wrapWidth(HWND edit) {
    RECT r;
    GetClientRect(edit, &r);
    return std::max(1, int(r.right - r.left) - 2 * kEditMargin);
}

// The end of the line break-free run from `start`: before its "\r\n" or "\n".
size_t hardEnd(const std::string& text, size_t start) {
    size_t end = std::min(text.find('\n', start), text.size());
    if (end > start && end < text.size() && text[end - 1] == '\r') --end;
    return end;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The soft breaks of the run [from, end), each the start of a new line.
void breakRun(const std::string& text, size_t from, size_t end, const int* widths, int width,
              std::vector<size_t>& starts) {
    size_t pos = from;
    while (pos < end) {
        int x = 0;
        size_t fits = pos;
        while (fits < end && x + widths[static_cast<unsigned char>(text[fits])] <= width)
            x += widths[static_cast<unsigned char>(text[fits++])];
        if (fits >= end) return;
        size_t next;
        if (isBlank(text[fits])) {
            next = fits; // the blanks after the last word that fits hang at the line's end
            while (next < end && isBlank(text[next])) ++next;
            if (next >= end) return;
        } else {
            next = fits;
            while (next > pos && !isBlank(text[next - 1])) --next;
            if (next == pos) next = std::max(fits, pos + 1); // one word wider than the line
        }
        starts.push_back(next);
        pos = next;
    }
}

const std::vector<size_t>& starts(HWND edit, const EditState& s) {
    EditLayout& l = s.layout;
    bool wrapping = wraps(edit);
    int width = wrapping ? wrapWidth(edit) : 0;
    if (!l.starts.empty() && l.text == s.text && l.width == width && l.font == s.font) return l.starts;
    l.text = s.text;
    l.width = width;
    l.font = s.font;
    l.starts.assign(1, 0);
    int widths[256] = {};
    if (wrapping) {
        HDC dc = GetDC(edit);
        HGDIOBJ old = selectControlFont(dc, s);
        GetCharWidth32(dc, 0, 255, widths);
        SelectObject(dc, old);
        ReleaseDC(edit, dc);
    }
    size_t start = 0;
    while (true) {
        size_t end = hardEnd(s.text, start);
        if (wrapping) breakRun(s.text, start, end, widths, width, l.starts);
        size_t br = s.text.find('\n', start);
        if (br == std::string::npos) break;
        start = br + 1;
        l.starts.push_back(start);
    }
    return l.starts;
}

} // namespace

size_t lineCount(HWND edit, const EditState& s) { return starts(edit, s).size(); }

size_t lineStart(HWND edit, const EditState& s, size_t index) {
    const std::vector<size_t>& all = starts(edit, s);
    return all[std::min(index, all.size() - 1)];
}

size_t lineOf(HWND edit, const EditState& s, size_t position) {
    const std::vector<size_t>& all = starts(edit, s);
    return size_t(std::upper_bound(all.begin(), all.end(), std::min(position, s.text.size())) - all.begin()) - 1;
}

size_t lineEnd(HWND edit, const EditState& s, size_t index) {
    const std::vector<size_t>& all = starts(edit, s);
    index = std::min(index, all.size() - 1);
    if (index + 1 < all.size() && !lineBreakBefore(s.text, all[index + 1])) return all[index + 1];
    return hardEnd(s.text, all[index]);
}

bool lineBreakBefore(const std::string& text, size_t start) { return start > 0 && text[start - 1] == '\n'; }

std::string textWithSoftBreaks(HWND edit, const EditState& s) {
    const std::vector<size_t>& all = starts(edit, s);
    std::string out;
    out.reserve(s.text.size() + 3 * all.size());
    size_t from = 0;
    for (size_t i = 1; i < all.size(); ++i) {
        if (lineBreakBefore(s.text, all[i])) continue;
        out.append(s.text, from, all[i] - from);
        out += "\r\r\n";
        from = all[i];
    }
    out.append(s.text, from, std::string::npos);
    return out;
}

} // namespace user32
