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

LONG nearest(double v) { return clampLong(std::floor(v + 0.5)); }

void boundsOfCorners(const POINT* points, int count, RECT* box) {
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
    const double n = text ? double(std::strlen(text)) : 0;
    const double h = t.height;
    const double length = clampLong(n * h * t.expansion);
    // Both paths work in doubles: the quarter-turn path only ever holds integers there
    // (exactly, far beyond the 32-bit range), its halves and quarters truncated as integer
    // divisions; the results are kept within the 32-bit range.
    double base[4], str[4], und[4]; // x0, y0, x1, y1
    double co, si;
    int ico = 0, isi = 0;
    const bool right = IG_TransfRightAngle(t.angle, &ico, &isi) != 0;
    auto half = [&](double v) { return right ? std::trunc(v / 2) : v / 2; };
    auto quarter = [&](double v) { return right ? std::trunc(v / 4) : v / 4; };
    if (right) {
        co = ico, si = isi;
    } else {
        const double a = t.angle * kDegreeTenth;
        co = std::cos(a), si = std::sin(a);
    }
    const double ux = -si, uy = co;
    double mx = 0, my = 0;
    if ((t.style & kTxtHAlignMask) == kTxtCentre) mx = -half(length) * co, my = -half(length) * si;
    else if ((t.style & kTxtHAlignMask) == kTxtRight) mx = -length * co, my = -length * si;
    switch (t.style & kTxtVAlignMask) {
    case kTxtMiddle: mx -= half(h) * ux, my -= half(h) * uy; break;
    case kTxtTop: mx -= h * ux, my -= h * uy; break;
    case kTxtBottom:
        if (right) mx += nearest(0.2 * h * ux), my += nearest(0.2 * h * uy);
        else mx += 0.2 * h * ux, my += 0.2 * h * uy;
        break;
    default: break;
    }
    base[0] = t.at.x + mx, base[1] = t.at.y + my;
    base[2] = base[0] + length * co, base[3] = base[1] + length * si;
    for (int i = 0; i < 4; i += 2) {
        str[i] = base[i] + half(h) * ux, str[i + 1] = base[i + 1] + half(h) * uy;
        und[i] = base[i] - quarter(h) * ux, und[i + 1] = base[i + 1] - quarter(h) * uy;
    }
    auto pt = [](const double* p) { return POINT{clampLong(p[0]), clampLong(p[1])}; };
    POINT b[2] = {pt(base), pt(base + 2)}, s2[2] = {pt(str), pt(str + 2)}, u[2] = {pt(und), pt(und + 2)};
    if (box) {
        double top0[2] = {base[0] + h * ux, base[1] + h * uy}, top1[2] = {base[2] + h * ux, base[3] + h * uy};
        POINT corners[4] = {u[0], u[1], pt(top0), pt(top1)};
        boundsOfCorners(corners, 4, box);
    }
    if (baseline) std::memcpy(baseline, b, sizeof b);
    if (strike) std::memcpy(strike, s2, sizeof s2);
    if (underline) std::memcpy(underline, u, sizeof u);
    return 0;
}

bool textHeightInRange(LONG height) {
    double smallestDivisor = kFaces[1].heightDivisor;
    for (const Face& face : kFaces) smallestDivisor = std::min(smallestDivisor, face.heightDivisor);
    return std::fabs(double(height)) / smallestDivisor <= 2147483647.0;
}

HFONT IG_TxtCreTTfont(short angle, DWORD style, LONG height, float expansion) {
    int font = textFont(style);
    if (font == 0) return report(3550, 3551), nullptr;
    if (font > 5) return report(3550, 3552), nullptr;
    // The font is asked for minus the scaled height: a height out of range would saturate
    // and its negation overflow.
    if (!textHeightInRange(height)) return report(3550, 1), nullptr;
    const Face& face = kFaces[font];
    LONG scaled = clampLong(height / face.heightDivisor);
    LONG width = clampLong(expansion / face.widthDivisor * scaled);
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
        insertion.x = clampLong(insertion.x + 0.2 * hx), insertion.y = clampLong(insertion.y + 0.2 * hy);
        break;
    default: break;
    }
    POINT corners[4] = {{clampLong(ox), clampLong(oy)},
                        {clampLong(ox + wx), clampLong(oy + wy)},
                        {clampLong(ox + hx), clampLong(oy + hy)},
                        {clampLong(ox + wx + hx), clampLong(oy + wy + hy)}};
    if (box) boundsOfCorners(corners, 4, box);
    if (width) *width = extent.cx;
    if (height) *height = clampLong(cy);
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
