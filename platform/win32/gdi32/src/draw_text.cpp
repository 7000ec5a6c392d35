// DrawText: formatting of text in a rectangle (lines, word breaks, tabs, alignment,
// mnemonic prefixes and their underlines), laid out in device pixels and drawn through
// ExtTextOut.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "text.h"

using namespace gdi32;

namespace {

// A text as it is shown, with the characters a mnemonic prefix marks for underlining.
struct MarkedText {
    std::string text;
    std::vector<bool> underlined; // one per character of `text`
    void add(char c, bool under) {
        text += c;
        underlined.push_back(under);
    }
};

// A line to draw: its text, its width and where it starts in the marked text.
struct Line {
    std::string text;
    int width;
    size_t start;
    size_t kept = std::string::npos; // characters of the marked text; the rest is an ellipsis
};

int measure(const DeviceContext& dc, const RealFont& f, const std::string& s) {
    return totalAdvance(deviceAdvances(dc, f, s.data(), int(s.size()), nullptr));
}

// "&x" shows x underlined, "&&" shows one '&', a '&' at the end shows nothing; without
// prefix processing every character shows as it is.
MarkedText readPrefixes(const std::string& s, bool prefixes) {
    MarkedText out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (prefixes && s[i] == '&') {
            if (++i == s.size()) break;
            out.add(s[i], s[i] != '&');
            continue;
        }
        out.add(s[i], false);
    }
    return out;
}

MarkedText expandTabs(const MarkedText& s, const DeviceContext& dc, const RealFont& f) {
    int stop = std::max(1, 8 * f.aveCharWidth);
    MarkedText out;
    for (size_t i = 0; i < s.text.size(); ++i) {
        if (s.text[i] != '\t') {
            out.add(s.text[i], s.underlined[i]);
            continue;
        }
        // Spaces up to the next stop; a face whose space has no width gets one space.
        int w = measure(dc, f, out.text);
        int target = (w / stop + 1) * stop;
        int space = std::max(1, f.advances[uint8_t(' ')]);
        for (int n = std::max(1, (target - w + space - 1) / space); n > 0; --n) out.add(' ', false);
    }
    return out;
}

// Splits a paragraph starting at `paraStart` into lines no wider than `limit`, breaking
// after spaces; a word longer than the line stays whole on a line of its own.
void wrap(const DeviceContext& dc, const RealFont& f, const std::string& para, size_t paraStart, int limit,
          std::vector<Line>& lines) {
    size_t start = 0;
    while (start <= para.size()) {
        size_t end = para.size(), lastBreak = std::string::npos;
        for (size_t i = start; i <= para.size(); ++i) {
            if (i == para.size() || para[i] == ' ') {
                if (measure(dc, f, para.substr(start, i - start)) > limit && lastBreak != std::string::npos) {
                    end = lastBreak;
                    break;
                }
                lastBreak = i;
            }
        }
        std::string lineText = para.substr(start, end - start);
        while (!lineText.empty() && lineText.back() == ' ') lineText.pop_back();
        lines.push_back(Line{lineText, measure(dc, f, lineText), paraStart + start});
        if (end >= para.size()) break;
        start = end + 1;
        while (start < para.size() && para[start] == ' ') ++start;
    }
}

// Underlines the marked characters of a line drawn with its left end at device `x` and
// its top at device `top`: a bar of the text colour where the font puts its underline,
// painted with PatBlt so that metafiles record it as well. `clip` (device) bounds it.
void underlineMarks(HDC hdc, DeviceContext& dc, const RealFont& f, const Line& l, const MarkedText& s, int x, int top,
                    const RECT* clip) {
    std::vector<int> advances;
    for (size_t i = 0; i < l.text.size() && i < l.kept; ++i) {
        if (l.start + i >= s.underlined.size() || !s.underlined[l.start + i]) continue;
        if (advances.empty()) advances = deviceAdvances(dc, f, l.text.data(), int(l.text.size()), nullptr);
        int left = x;
        for (size_t k = 0; k < i; ++k) left += advances[k];
        int y = top + f.ascent + int(std::lround(f.underlinePosition));
        RECT bar{left, y, left + advances[i], y + std::max(1, int(std::lround(f.underlineThickness)))};
        if (clip) {
            bar = RECT{std::max(bar.left, clip->left), std::max(bar.top, clip->top), std::min(bar.right, clip->right),
                       std::min(bar.bottom, clip->bottom)};
        }
        if (bar.right <= bar.left || bar.bottom <= bar.top) continue;
        POINT a = dc.toLogical(POINT{bar.left, bar.top}), b = dc.toLogical(POINT{bar.right, bar.bottom});
        HBRUSH brush = CreateSolidBrush(GetTextColor(hdc));
        HGDIOBJ old = SelectObject(hdc, brush);
        PatBlt(hdc, a.x, a.y, b.x - a.x, b.y - a.y, PATCOPY);
        SelectObject(hdc, old);
        DeleteObject(brush);
    }
}

// A line wider than `limit` loses characters at its end until it fits with "..." after
// it; "..." alone when nothing fits beside it.
void endEllipsis(const DeviceContext& dc, const RealFont& f, Line& l, int limit) {
    if (l.width <= limit) return;
    size_t keep = l.text.size();
    while (keep > 0 && measure(dc, f, l.text.substr(0, keep) + "...") > limit) --keep;
    l.text = l.text.substr(0, keep) + "...";
    l.kept = keep;
    l.width = measure(dc, f, l.text);
}

} // namespace

int WINAPI DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !rect || !text) return 0;
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return 0;
    MarkedText marked = readPrefixes(count < 0 ? std::string(text) : std::string(text, size_t(count)),
                                     !(format & DT_NOPREFIX));
    if (format & DT_EXPANDTABS) marked = expandTabs(marked, *dc, *f);
    if (format & DT_SINGLELINE) {
        MarkedText joined;
        for (size_t i = 0; i < marked.text.size(); ++i)
            if (marked.text[i] != '\r' && marked.text[i] != '\n') joined.add(marked.text[i], marked.underlined[i]);
        marked = std::move(joined);
    }
    const std::string& s = marked.text;

    POINT a = dc->toDevice(POINT{rect->left, rect->top}), b = dc->toDevice(POINT{rect->right, rect->bottom});
    RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    int lineHeight = f->height() + ((format & DT_EXTERNALLEADING) ? f->externalLeading : 0);

    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(Line{s, measure(*dc, *f, s), 0});
    } else {
        size_t start = 0;
        while (true) {
            size_t nl = s.find_first_of("\r\n", start);
            std::string para = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (format & DT_WORDBREAK) wrap(*dc, *f, para, start, box.right - box.left, lines);
            else lines.push_back(Line{para, measure(*dc, *f, para), start});
            if (nl == std::string::npos) break;
            start = nl + ((s[nl] == '\r' && nl + 1 < s.size() && s[nl + 1] == '\n') ? 2 : 1);
        }
    }
    if (format & DT_END_ELLIPSIS) {
        for (Line& l : lines) endEllipsis(*dc, *f, l, box.right - box.left);
        // The caller's buffer takes the shortened text of a single line (its room is the
        // text's length plus four, as the caller must provide).
        if ((format & DT_MODIFYSTRING) && lines.size() == 1 && lines[0].kept != std::string::npos) {
            size_t room = (count < 0 ? std::strlen(text) : size_t(count)) + 3;
            std::string out = lines[0].text.substr(0, room);
            std::memcpy(const_cast<char*>(text), out.c_str(), out.size() + 1);
        }
    }
    int total = lineHeight * int(lines.size());
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    double sy = scaleY(dc->s.mapping, dc->placement);
    int logicalHeight = int(std::lround(total / (sy > 0 ? sy : 1)));

    if (format & DT_CALCRECT) {
        // The rectangle grows from its top-left corner in the directions of the mapping.
        POINT corner = dc->toLogical(POINT{a.x + (b.x >= a.x ? widest : -widest), a.y + (b.y >= a.y ? total : -total)});
        rect->right = corner.x;
        rect->bottom = corner.y;
        return logicalHeight;
    }

    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = box.bottom - lineHeight;
    }
    UINT oldAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP);
    RECT clip = *rect;
    const RECT* deviceClip = (format & DT_NOCLIP) ? nullptr : &box;
    for (const Line& l : lines) {
        int x = (format & DT_CENTER) ? box.left + (box.right - box.left - l.width) / 2
              : (format & DT_RIGHT)  ? box.right - l.width
                                     : box.left;
        POINT p = dc->toLogical(POINT{x, y});
        ExtTextOut(hdc, p.x, p.y, (format & DT_NOCLIP) ? 0 : ETO_CLIPPED, (format & DT_NOCLIP) ? nullptr : &clip,
                   l.text.data(), UINT(l.text.size()), nullptr);
        underlineMarks(hdc, *dc, *f, l, marked, x, y, deviceClip);
        y += lineHeight;
    }
    SetTextAlign(hdc, oldAlign);
    return logicalHeight;
}
