// Fonts: a LOGFONT matched through fontconfig to a TrueType file (the Liberation faces
// stand for Arial, Times New Roman and Courier New) and realised at a device size, with
// the metrics Windows derives from the font's own tables.
#pragma once

#include <windows.h>

#include <cairo.h>

#include <memory>
#include <string>

namespace gdi32 {

struct RealFont {
    cairo_font_face_t* face = nullptr;
    cairo_matrix_t fontMatrix; // em size, with the width ratio in x
    std::string family;
    LOGFONT logFont{};
    // Device-pixel metrics, as TEXTMETRIC gives them.
    int ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
    bool fixedPitch = false;
    double underlinePosition = 0, underlineThickness = 1, strikePosition = 0; // below baseline +
    unsigned long glyphs[256] = {};
    int advances[256] = {};
    int height() const { return ascent + descent; }
};

// The font for a LOGFONT at a device scale (pixels per logical unit in x and y). Fonts
// are cached: the same request returns the same object.
std::shared_ptr<RealFont> realiseFont(const LOGFONT& lf, double scaleX, double scaleY);

} // namespace gdi32
