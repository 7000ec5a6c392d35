// Drawing texts: the stroke font walked glyph by glyph along the baseline, TrueType texts
// through GDI's fonts, and the direct text drawing of the exports.
#include <cmath>
#include <cstring>
#include <string>

#include "attributes.h"
#include "geometry.h"
#include "object_types.h"
#include "primitives.h"
#include "stroke_font.h"
#include "texts.h"

namespace sketch {
namespace {

constexpr BYTE kFrameColour = 110;

bool isBlank(LPCSTR text) {
    for (const char* p = text; *p; ++p)
        if (*p != ' ') return false;
    return true;
}

// The frame that keeps an empty selected text visible.
void frameEmptySelection(HDC dc, const BYTE* header, const RECT& box) {
    IG_DrawSelBrush(dc, header, kHollow, kWhite);
    IG_DrawSelPen(dc, header, kThinSolid, kFrameColour);
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

void lineCodes(const BYTE* header, DWORD style, BOOL ghost, BOOL selected, BYTE colour, BYTE& type, BYTE& lineColour) {
    if (ghost) {
        type = kThinSolid, lineColour = kBlack;
        return;
    }
    type = (style & kTxtWeightMask) == kTxtBold ? 7 : kThinSolid;
    lineColour = colour;
    if (selected) {
        if (header[hdr::kSelectLook] & 1) type = header[hdr::kSelectLineType];
        if (header[hdr::kSelectLook] & 2) lineColour = header[hdr::kSelectColour];
    }
}

// Walks one glyph from (x, y) with the grid units (ux along, uy up) turned by (co, si).
void drawGlyph(HDC dc, const char* glyph, double x, double y, double ux, double uy, double co, double si,
               bool italic) {
    if (!glyph || !*glyph) return;
    std::vector<POINT> stroke{{clampLong(std::round(x)), clampLong(std::round(y))}};
    bool penDown = true;
    auto flush = [&] {
        if (stroke.size() >= 2) IG_DrawPolyline(dc, stroke.data(), int(stroke.size()));
        stroke.clear();
    };
    for (const char* p = glyph + 1; p[0] && p[1]; p += 2) {
        int dx = p[0] - '0', dy = p[1] - '0';
        if (!dx && !dy) {
            if (penDown) flush();
            penDown = !penDown;
            if (penDown) stroke.assign(1, POINT{clampLong(std::round(x)), clampLong(std::round(y))});
            continue;
        }
        double mx = dx * ux, my = dy * uy;
        double ddx = mx * co - my * si, ddy = mx * si + my * co;
        if (italic) ddx += 0.2 * ddy;
        x += ddx, y += ddy;
        if (penDown) stroke.push_back(POINT{clampLong(std::round(x)), clampLong(std::round(y))});
    }
    if (penDown) flush();
}

} // namespace

int IG_TxtDrawSktc(HDC dc, const BYTE* header, LPCSTR text, const TextPlacement& t, BOOL ghost, BOOL selected,
                   BYTE colour) {
    if (textFont(t.style)) return report(3560, 3546);
    if (!text) text = "";
    POINT base[2], strike[2], under[2];
    RECT box{};
    if (IG_TxtGetPoints(text, t, base, strike, under, &box) != 0) return report(3560, 1);
    if (t.style & kTxtOpaque) {
        IG_DrawSelBrush(dc, header, 1, kWhite);
        IG_DrawSelPen(dc, header, kNullPen, kWhite);
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
    }
    BYTE type, lineColour;
    lineCodes(header, t.style, ghost, selected, colour, type, lineColour);
    if (!IG_DrawSelPen(dc, header, type, lineColour)) return report(3560, 1);

    const size_t length = std::strlen(text);
    const double n = double(length ? length : 1);
    int ico = 0, isi = 0;
    const bool integerPath = !(t.style & kTxtExplicitSize) && IG_TransfRightAngle(t.angle, &ico, &isi);
    double co, si, ux, uy, stepX, stepY;
    if (integerPath) {
        LONG unitY = t.height / 8, advance = clampLong(t.height * t.expansion + 0.5), unitX = advance / 6;
        co = ico, si = isi, ux = unitX, uy = unitY;
        stepX = kGlyphAdvance * unitX * co, stepY = kGlyphAdvance * unitX * si;
    } else {
        const double a = t.angle * kDegreeTenth;
        co = std::cos(a), si = std::sin(a), ux = t.expansion * t.height / 6.0, uy = t.height / 8.0;
        stepX = (base[1].x - base[0].x) / n, stepY = (base[1].y - base[0].y) / n;
    }
    const bool italic = (t.style & kTxtItalic) != 0;
    for (size_t k = 0; k < length; ++k) {
        // Characters below the table's first code have no glyph and draw nothing.
        const char* glyph = strokeGlyph(static_cast<unsigned char>(text[k]));
        drawGlyph(dc, glyph, base[0].x + k * stepX, base[0].y + k * stepY, ux, uy, co, si, italic);
    }
    if (t.style & kTxtUnderline) IG_DrawPolyline(dc, under, 2);
    if (t.style & kTxtStrike) IG_DrawPolyline(dc, strike, 2);
    if (!ghost && selected && isBlank(text)) frameEmptySelection(dc, header, box);
    return 0;
}

int IG_TxtDrawTrue(HDC dc, const BYTE* header, LPCSTR text, const TextPlacement& t, BOOL ghost, BOOL selected,
                   BYTE colour) {
    if (!text) text = "";
    RECT box{};
    POINT at{};
    if (IG_TxtDimTTtext(text, t, &box, nullptr, nullptr, &at) != 0) return report(3565, 1);
    if (ghost) {
        IG_DrawSelBrush(dc, header, kHollow, kWhite);
        IG_DrawSelPen(dc, header, 3, kBlack);
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        return 0;
    }
    UINT align = 0;
    switch (t.style & kTxtHAlignMask) {
    case 0: align = TA_LEFT; break;
    case kTxtCentre: align = TA_CENTER; break;
    case kTxtRight: align = TA_RIGHT; break;
    default: return report(3565, 3566);
    }
    switch (t.style & kTxtVAlignMask) {
    case kTxtMiddle: align |= TA_BASELINE; break;
    case kTxtTop: align |= TA_TOP; break;
    default: align |= TA_BOTTOM; break;
    }
    HFONT font = IG_TxtCreTTfont(t.angle, t.style, t.height, t.expansion);
    if (!font) return report(3565, 1);
    HGDIOBJ previousFont = SelectObject(dc, font);
    int previousMode = SetBkMode(dc, TRANSPARENT);
    UINT previousAlign = SetTextAlign(dc, align);
    BYTE shown = colour;
    if (selected && (header[hdr::kSelectLook] & 2)) shown = header[hdr::kSelectColour];
    COLORREF previousColour = SetTextColor(dc, paletteColour(shown));
    COLORREF previousBack = SetBkColor(dc, paletteColour(kWhite));
    const bool opaque = (t.style & kTxtOpaque) != 0;
    RECT clip{box.left, box.top, box.right, box.bottom};
    ExtTextOut(dc, at.x, at.y, opaque ? ETO_OPAQUE : 0, opaque ? &clip : nullptr, text, UINT(std::strlen(text)),
               nullptr);
    SetBkColor(dc, previousBack);
    SetTextColor(dc, previousColour);
    SetTextAlign(dc, previousAlign);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousFont);
    DeleteObject(font);
    if (selected && isBlank(text)) frameEmptySelection(dc, header, box);
    return 0;
}

int IG_TxtDraw2(HDC dc, const BYTE* header, BYTE* record, LPCSTR text, BOOL ghost, const EgTransform* transform) {
    if (transform && IG_TxtTransfo2(transform, header[hdr::kMode2] != 0, text, record) != 0) return report(3540, 1);
    TextPlacement t = placementOf(record);
    BOOL selected = isSelected(record);
    BYTE colour = record[kTxtColour];
    int failed = textFont(t.style) ? IG_TxtDrawTrue(dc, header, text, t, ghost, selected, colour)
                                   : IG_TxtDrawSktc(dc, header, text, t, ghost, selected, colour);
    return failed ? report(3540, 1) : 0;
}

int IG_DrawIndirectText(WORD, const BYTE* header, HDC dc, DWORD style, int degrees, BYTE colour, const POINT* position,
                        LPCSTR text, BYTE selectedLook, float expansion) {
    if (!header || !dc || !position) {
        MSG_Debug("IG_DrawIndirectText : refus\xe9\n");
        return 1;
    }
    TextPlacement t;
    t.at = *position;
    t.angle = short(((degrees * 10) % 3600 + 3600) % 3600);
    t.style = style & ~kTxtExplicitSize;
    t.height = header[hdr::kSizeTable + (style & kTxtSizeMask)] * 8;
    t.expansion = std::fabs(expansion) < 0.01f ? 0.75f : expansion;
    IG_DrawInit(dc, header);
    int failed = textFont(t.style) ? IG_TxtDrawTrue(dc, header, text, t, FALSE, selectedLook != 0, colour)
                                   : IG_TxtDrawSktc(dc, header, text, t, FALSE, selectedLook != 0, colour);
    IG_DrawRelease(dc, header);
    if (failed) MSG_Debug("IG_DrawIndirectText : refus\xe9\n");
    return failed ? 1 : 0;
}

} // namespace sketch
