// The geometry of a text: its baseline, strike line, underline and box with the stroke
// font, its measured box with a TrueType face, and the TrueType font itself.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "geometry.h"
#include "lifecycle.h"
#include "strtab/strtab.h"
#include "texts.h"

namespace sketch {
namespace {

constexpr double kDegreeTenth = 0.001745329; // radians in a tenth of a degree, as the engine rounds it

struct Face {
    const char* name;
    double heightDivisor;
    double widthDivisor;
};
constexpr Face kFaces[6] = {{nullptr, 1, 1},
                            {"Times New Roman", 0.75, 1.4},
                            {"Arial", 0.85, 1.21},
                            {"Courier New", 0.6, 1.6},
                            {"Symbol", 0.7, 1.1},
                            {"Wingdings", 0.7, 1.4}};

constexpr BYTE kSymbolCharset = 2;

LONG nearest(double v) { return LONG(std::floor(v + 0.5)); }

// Moves both ends of a line by (vx, vy).
void shift(POINT* line, LONG vx, LONG vy) {
    for (int i = 0; i < 2; ++i) line[i].x += vx, line[i].y += vy;
}

void boundsOf(const POINT* points, int count, RECT* box) {
    RECT r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) {
        r.left = std::min(r.left, points[i].x), r.right = std::max(r.right, points[i].x);
        r.bottom = std::min(r.bottom, points[i].y), r.top = std::max(r.top, points[i].y);
    }
    *box = r;
}

// Accented small letters measure as their plain letters (their accents reach above the
// capitals, which would make the box of a text depend on its accents).
std::string measuredForm(LPCSTR text) {
    std::string s(text);
    for (char& c : s) {
        switch (static_cast<unsigned char>(c)) {
        case 0xE0: case 0xE2: c = 'a'; break;
        case 0xE8: case 0xE9: case 0xEA: c = 'e'; break;
        case 0xEE: case 0xEF: c = 'i'; break;
        case 0xF4: case 0xF6: c = 'o'; break;
        case 0xF9: case 0xFB: case 0xFC: c = 'u'; break;
        default: break;
        }
    }
    return s;
}

} // namespace

TextPlacement placementOf(const BYTE* record) {
    TextPlacement t;
    t.at = getPoint(record + kTxtPoint);
    t.angle = getI16(record + kTxtAngle);
    t.style = getU32(record + kTxtStyle);
    t.height = getI32(record + kTxtHeight);
    t.expansion = getFloat(record + kTxtExpansion);
    return t;
}

int IG_TxtGetPoints(LPCSTR text, const TextPlacement& t, POINT* baseline, POINT* strike, POINT* underline,
                    RECT* box) {
    if (textFont(t.style)) return report(3545, 3546);
    const LONG n = text ? LONG(std::strlen(text)) : 0;
    const LONG h = t.height;
    const LONG length = LONG(double(n) * h * t.expansion);
    POINT base[2], str[2], und[2];
    int co = 0, si = 0;
    if (IG_TransfRightAngle(t.angle, &co, &si)) {
        // Quarter turns: every product is an exact integer.
        base[0] = t.at;
        base[1] = POINT{t.at.x + length * co, t.at.y + length * si};
        if ((t.style & kTxtHAlignMask) == kTxtCentre) shift(base, -(length / 2) * co, -(length / 2) * si);
        else if ((t.style & kTxtHAlignMask) == kTxtRight) shift(base, -length * co, -length * si);
        const LONG ux = -si, uy = co;
        switch (t.style & kTxtVAlignMask) {
        case kTxtMiddle: shift(base, -(h / 2) * ux, -(h / 2) * uy); break;
        case kTxtTop: shift(base, -h * ux, -h * uy); break;
        case kTxtBottom: shift(base, nearest(0.2 * h * ux), nearest(0.2 * h * uy)); break;
        default: break;
        }
        std::memcpy(str, base, sizeof base), std::memcpy(und, base, sizeof base);
        shift(str, (h / 2) * ux, (h / 2) * uy);
        shift(und, -(h / 4) * ux, -(h / 4) * uy);
        POINT corners[4] = {und[0], und[1], {base[0].x + h * ux, base[0].y + h * uy},
                            {base[1].x + h * ux, base[1].y + h * uy}};
        if (box) boundsOf(corners, 4, box);
    } else {
        const double a = t.angle * kDegreeTenth, c = std::cos(a), s = std::sin(a);
        const double ux = -s, uy = c;
        double bx0 = t.at.x, by0 = t.at.y, bx1 = t.at.x + length * c, by1 = t.at.y + length * s;
        double mx = 0, my = 0;
        if ((t.style & kTxtHAlignMask) == kTxtCentre) mx = -length / 2.0 * c, my = -length / 2.0 * s;
        else if ((t.style & kTxtHAlignMask) == kTxtRight) mx = -length * c, my = -length * s;
        switch (t.style & kTxtVAlignMask) {
        case kTxtMiddle: mx -= h / 2.0 * ux, my -= h / 2.0 * uy; break;
        case kTxtTop: mx -= h * ux, my -= h * uy; break;
        case kTxtBottom: mx += 0.2 * h * ux, my += 0.2 * h * uy; break;
        default: break;
        }
        bx0 += mx, by0 += my, bx1 += mx, by1 += my;
        auto at = [](double x, double y) { return POINT{LONG(x), LONG(y)}; };
        base[0] = at(bx0, by0), base[1] = at(bx1, by1);
        str[0] = at(bx0 + h / 2.0 * ux, by0 + h / 2.0 * uy), str[1] = at(bx1 + h / 2.0 * ux, by1 + h / 2.0 * uy);
        und[0] = at(bx0 - h / 4.0 * ux, by0 - h / 4.0 * uy), und[1] = at(bx1 - h / 4.0 * ux, by1 - h / 4.0 * uy);
        POINT corners[4] = {und[0], und[1], at(bx0 + h * ux, by0 + h * uy), at(bx1 + h * ux, by1 + h * uy)};
        if (box) boundsOf(corners, 4, box);
    }
    if (baseline) std::memcpy(baseline, base, sizeof base);
    if (strike) std::memcpy(strike, str, sizeof str);
    if (underline) std::memcpy(underline, und, sizeof und);
    return 0;
}

HFONT IG_TxtCreTTfont(short angle, DWORD style, LONG height, float expansion) {
    int font = textFont(style);
    if (font == 0) return report(3550, 3551), nullptr;
    if (font > 5) return report(3550, 3552), nullptr;
    const Face& face = kFaces[font];
    LONG scaled = LONG(height / face.heightDivisor);
    LONG width = LONG(expansion / face.widthDivisor * scaled);
    int escapement = 3600 - angle;
    HFONT created = CreateFont(-scaled, width, escapement, escapement,
                               (style & kTxtWeightMask) == kTxtBold ? 700 : 400, (style & kTxtItalic) != 0,
                               (style & kTxtUnderline) != 0, (style & kTxtStrike) != 0,
                               font == 5 ? kSymbolCharset : trueTypeCharset, 0, 0x12, 1, 0x22, face.name);
    if (!created) return report(3550, 1), nullptr;
    return created;
}

int IG_TxtDimTTtext(LPCSTR text, const TextPlacement& t, RECT* box, LONG* width, LONG* height, POINT* adjusted) {
    const size_t n = text ? std::strlen(text) : 0;
    if (n >= 256) {
        MSG_Debug("Buffer local satur\xe9\n");
        return report(3555, 1);
    }
    HFONT font = IG_TxtCreTTfont(0, t.style, t.height, t.expansion);
    if (!font) return report(3555, 1);
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        DeleteObject(font);
        return report(3555, 1);
    }
    HGDIOBJ previous = SelectObject(dc, font);
    std::string measured = measuredForm(text ? text : "");
    SIZE extent{};
    TEXTMETRIC metrics{};
    bool measuredOk = GetTextExtentPoint(dc, measured.c_str(), int(measured.size()), &extent) &&
                      GetTextMetrics(dc, &metrics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    if (!measuredOk) return report(3555, 1);

    const double a = t.angle * kDegreeTenth, c = std::cos(a), s = std::sin(a);
    const double cy = double(extent.cy) - metrics.tmExternalLeading - metrics.tmInternalLeading - 1;
    const double wx = extent.cx * c, wy = extent.cx * s, hx = -cy * s, hy = cy * c;
    double ox = t.at.x, oy = t.at.y;
    POINT insertion = t.at;
    if ((t.style & kTxtHAlignMask) == kTxtCentre) ox -= 0.5 * wx, oy -= 0.5 * wy;
    else if ((t.style & kTxtHAlignMask) == kTxtRight) ox -= wx, oy -= wy;
    switch (t.style & kTxtVAlignMask) {
    case kTxtMiddle: ox -= 0.5 * hx, oy -= 0.5 * hy; break;
    case kTxtTop: ox -= hx, oy -= hy; break;
    case kTxtBottom:
        ox += 0.2 * hx, oy += 0.2 * hy;
        insertion.x = LONG(insertion.x + 0.2 * hx), insertion.y = LONG(insertion.y + 0.2 * hy);
        break;
    default: break;
    }
    POINT corners[4] = {{LONG(ox), LONG(oy)},
                        {LONG(ox + wx), LONG(oy + wy)},
                        {LONG(ox + hx), LONG(oy + hy)},
                        {LONG(ox + wx + hx), LONG(oy + wy + hy)}};
    if (box) boundsOf(corners, 4, box);
    if (width) *width = extent.cx;
    if (height) *height = LONG(cy);
    if (adjusted) *adjusted = insertion;
    return 0;
}

int IG_TxtGetRect(LPCSTR text, const TextPlacement& t, RECT* box) {
    int failed = textFont(t.style) ? IG_TxtDimTTtext(text, t, box, nullptr, nullptr, nullptr)
                                   : IG_TxtGetPoints(text, t, nullptr, nullptr, nullptr, box);
    return failed ? report(3575, 1) : 0;
}

int IG_TxtUpdateRct(LPCSTR text, BYTE* record) {
    RECT box{};
    if (IG_TxtGetRect(text, placementOf(record), &box) != 0) return report(3580, 1);
    putRect(record + kHeadRect, box);
    return 0;
}

std::string textString(const BYTE* header, WORD atom) {
    if (!atom) return {};
    char buffer[kTextMaxLength + 1] = {};
    ST_GetStrTab(getU16(header + hdr::kStringTable), atom, sizeof buffer, buffer);
    return buffer;
}

int recordTextRect(WORD, const BYTE* header, const BYTE* record, RECT* rect) {
    std::string text = textString(header, getU16(record + kTxtAtom));
    return IG_TxtGetRect(text.c_str(), placementOf(record), rect);
}

} // namespace sketch
