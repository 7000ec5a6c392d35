// DrawText: formatting of text in a rectangle (lines, word breaks, tabs, alignment,
// mnemonic prefixes), laid out in device pixels and drawn through ExtTextOut.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "text.h"

using namespace gdi32;

namespace {

struct Line {
    std::string text;
    int width;
};

int measure(const DeviceContext& dc, const RealFont& f, const std::string& s) {
    return totalAdvance(deviceAdvances(dc, f, s.data(), int(s.size()), nullptr));
}

std::string removePrefixes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') out += '&';
            ++i;
            if (i < s.size() && s[i] != '&') out += s[i];
            continue;
        }
        out += s[i];
    }
    return out;
}

std::string expandTabs(const std::string& s, const DeviceContext& dc, const RealFont& f) {
    int stop = std::max(1, 8 * f.aveCharWidth);
    std::string out;
    for (char c : s) {
        if (c != '\t') {
            out += c;
            continue;
        }
        // Spaces up to the next stop; a face whose space has no width gets one space.
        int w = measure(dc, f, out);
        int target = (w / stop + 1) * stop;
        int space = std::max(1, f.advances[uint8_t(' ')]);
        out.append(size_t(std::max(1, (target - w + space - 1) / space)), ' ');
    }
    return out;
}

// Splits a paragraph into lines no wider than `limit`, breaking after spaces; a word
// longer than the line stays whole on a line of its own.
void wrap(const DeviceContext& dc, const RealFont& f, const std::string& para, int limit, std::vector<Line>& lines) {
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
        lines.push_back(Line{lineText, measure(dc, f, lineText)});
        if (end >= para.size()) break;
        start = end + 1;
        while (start < para.size() && para[start] == ' ') ++start;
    }
}

} // namespace

int WINAPI DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !rect || !text) return 0;
    std::string s = count < 0 ? std::string(text) : std::string(text, size_t(count));
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return 0;
    if (!(format & DT_NOPREFIX)) s = removePrefixes(s);
    if (format & DT_EXPANDTABS) s = expandTabs(s, *dc, *f);

    POINT a = dc->toDevice(POINT{rect->left, rect->top}), b = dc->toDevice(POINT{rect->right, rect->bottom});
    RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    int lineHeight = f->height() + ((format & DT_EXTERNALLEADING) ? f->externalLeading : 0);

    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }), s.end());
        lines.push_back(Line{s, measure(*dc, *f, s)});
    } else {
        size_t start = 0;
        while (true) {
            size_t nl = s.find_first_of("\r\n", start);
            std::string para = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (format & DT_WORDBREAK) wrap(*dc, *f, para, box.right - box.left, lines);
            else lines.push_back(Line{para, measure(*dc, *f, para)});
            if (nl == std::string::npos) break;
            start = nl + ((s[nl] == '\r' && nl + 1 < s.size() && s[nl + 1] == '\n') ? 2 : 1);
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
    for (const Line& l : lines) {
        int x = (format & DT_CENTER) ? box.left + (box.right - box.left - l.width) / 2
              : (format & DT_RIGHT)  ? box.right - l.width
                                     : box.left;
        POINT p = dc->toLogical(POINT{x, y});
        ExtTextOut(hdc, p.x, p.y, (format & DT_NOCLIP) ? 0 : ETO_CLIPPED, (format & DT_NOCLIP) ? nullptr : &clip,
                   l.text.data(), UINT(l.text.size()), nullptr);
        y += lineHeight;
    }
    SetTextAlign(hdc, oldAlign);
    return logicalHeight;
}
