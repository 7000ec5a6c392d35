// The meaning of the attribute codes: the 125-colour palette (five levels per component),
// the conversion of the older colour, line and fill codes, and the width of a line type.
#include <cmath>

#include "attributes.h"

namespace sketch {
namespace {

// Built at load; plain storage so that it is ready before any other static object.
COLORREF palette[kPaletteSize];

// Older colour codes 0..9.
constexpr BYTE kOldColours[10] = {10, 10, 14, 30, 34, 110, 114, 130, 134, 10};

BYTE oldLineType(BYTE type) {
    if (type == 0) return 5;
    if (type <= 15) return type;
    if (type == 16) return 6;
    if (type <= 31) return 5;
    if (type == 32) return 7;
    if (type <= 47) return 5;
    return 8; // 48
}

} // namespace

const BYTE kDefaultWidths[3] = {0, 6, 10};

void buildPalette() {
    int i = 0;
    for (int r = 0; r < 5; ++r)
        for (int g = 0; g < 5; ++g)
            for (int b = 0; b < 5; ++b)
                palette[i++] = RGB(BYTE(r * 63.75), BYTE(g * 63.75), BYTE(b * 63.75));
}

COLORREF paletteColour(int colour) {
    return colour >= kFirstColour && colour <= kLastColour ? palette[colour - kFirstColour] : 0;
}

BYTE IG_DrawNearestColor(COLORREF rgb) {
    double best = 1e10;
    int bestIndex = 0;
    for (int i = 0; i < kPaletteSize; ++i) {
        double d = std::fabs(double(GetRValue(palette[i])) - GetRValue(rgb)) +
                   std::fabs(double(GetGValue(palette[i])) - GetGValue(rgb)) +
                   std::fabs(double(GetBValue(palette[i])) - GetBValue(rgb));
        if (d < best) best = d, bestIndex = i;
    }
    return BYTE(bestIndex + kFirstColour);
}

void normaliseCodes(BYTE* lineType, BYTE* fillType, BYTE* lineColour, BYTE* fillColour) {
    if (lineType && *lineType < 49) *lineType = oldLineType(*lineType);
    if (fillType && *fillType == 0) {
        MSG_Debug("IG_OLD : Brush type=0 set to TR_NULL\n");
        *fillType = kHollow;
    }
    if (lineColour) {
        if (*lineColour < kFirstColour) *lineColour = kOldColours[*lineColour];
        else if (*lineColour > kLastColour) *lineColour = kBlack;
    }
    if (fillColour) {
        if (*fillColour < kFirstColour) *fillColour = kOldColours[*fillColour];
        else if (*fillColour > kLastColour) *fillColour = kWhite;
    }
}

int IG_DrawWidthPen(const BYTE* header, BYTE lineType) {
    if (lineType >= 16 && lineType <= 48) {
        MSG_Debug("IG_DrawWidthPen : Erreur (byTTr=%2x)\n", lineType);
        return -1;
    }
    if (lineType >= 49) return lineType - 48;
    if (!header) return 0;
    if (lineType >= 6) return header[hdr::kWidths + lineType - 6];
    // The invisible line still counts one unit, so that its area is repainted.
    return lineType == kNullPen ? 1 : 0;
}

} // namespace sketch
