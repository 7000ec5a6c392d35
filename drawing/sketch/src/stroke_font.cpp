// The glyph table of the stroke font, built once from the stroke designs: each design's
// absolute points become relative moves, the pen lifted and lowered between strokes, and
// long moves split so that every move stays within the grid's range.
#include "stroke_font.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace sketch {
namespace {

struct Design {
    int code;
    const char* strokes;
};

constexpr Design kDesigns[] = {
#define GLYPH(code, strokes) {code, strokes},
#include "../resources/stroke_font.inc"
#undef GLYPH
};

// The range a single move may take (dx from -5 to 6, dy from -8 to 8).
constexpr int kMinDx = -5, kMaxDx = 6, kMaxDy = 8;

char moveChar(int value) { return char('0' + value); }

void appendMove(std::string& out, int dx, int dy) {
    while (dx || dy) {
        int stepX = dx > kMaxDx ? kMaxDx : dx < kMinDx ? kMinDx : dx;
        int stepY = dy > kMaxDy ? kMaxDy : dy < -kMaxDy ? -kMaxDy : dy;
        out += moveChar(stepX), out += moveChar(stepY);
        dx -= stepX, dy -= stepY;
    }
}

std::vector<GlyphStroke> parseDesign(const char* text) {
    std::vector<GlyphStroke> strokes(1);
    const char* p = text;
    while (*p) {
        if (*p == '|') {
            if (!strokes.back().empty()) strokes.emplace_back();
            ++p;
            continue;
        }
        if (*p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        long x = std::strtol(p, &end, 10);
        if (end == p || *end != ',') break; // a malformed design stops where it breaks
        p = end + 1;
        long y = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        strokes.back().push_back(POINT{LONG(x), LONG(y)});
    }
    if (strokes.back().empty()) strokes.pop_back();
    return strokes;
}

std::string encode(int code, const char* design) {
    std::string glyph(1, code <= 0x7E ? char(code) : ' ');
    POINT at{0, 0};
    bool penDown = true;
    for (const GlyphStroke& stroke : parseDesign(design)) {
        const POINT& start = stroke.front();
        if (start.x != at.x || start.y != at.y) {
            if (penDown) glyph += "00";
            appendMove(glyph, start.x - at.x, start.y - at.y);
            penDown = false;
        }
        if (!penDown) glyph += "00", penDown = true;
        at = start;
        for (size_t i = 1; i < stroke.size(); ++i) {
            appendMove(glyph, stroke[i].x - at.x, stroke[i].y - at.y);
            at = stroke[i];
        }
        // A stroke of one point still shows: lift and lower on the spot is not drawn, so
        // the designs give dots as short strokes instead.
        if (penDown && stroke.size() > 1) {
            glyph += "00", penDown = false;
        }
    }
    return glyph;
}

struct GlyphTable {
    std::array<std::string, kGlyphCount> strings;
    GlyphTable() {
        std::string fallback = encode(0x7F, FALLBACK_BOX);
        for (auto& s : strings) s = fallback;
        for (const Design& d : kDesigns)
            if (d.code >= 0x20 && d.code <= 0xFF) strings[d.code - 0x20] = encode(d.code, d.strokes);
        strings[0xA0 - 0x20] = strings[0];
        strings[0xAD - 0x20] = strings[0x96 - 0x20];
    }
};

} // namespace

const char* strokeGlyph(unsigned char code) {
    static const GlyphTable table;
    if (code < 0x20) return nullptr;
    return table.strings[code - 0x20].c_str();
}

std::vector<GlyphStroke> glyphStrokes(const char* glyph) {
    std::vector<GlyphStroke> strokes;
    if (!glyph || !*glyph) return strokes;
    POINT at{0, 0};
    bool penDown = true;
    GlyphStroke current{at};
    auto finish = [&] {
        if (current.size() >= 2) strokes.push_back(current);
        current.clear();
    };
    for (const char* p = glyph + 1; p[0] && p[1]; p += 2) {
        int dx = p[0] - '0', dy = p[1] - '0';
        if (!dx && !dy) {
            if (penDown) finish();
            else current = {at};
            penDown = !penDown;
            continue;
        }
        at.x += dx, at.y += dy;
        if (penDown) current.push_back(at);
    }
    if (penDown) finish();
    return strokes;
}

} // namespace sketch
