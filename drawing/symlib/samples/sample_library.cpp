// Builds the sample libraries from their data files (asi_symbols.inc and the topology
// symbols): each symbol's graphic is drawn in a scratch drawing and packed into a
// very-compact block that the library takes.
#include "sample_library.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "sketch/sketch.h"
#include "symlib/symlib.h"

namespace symlib_samples {
namespace {

enum Kind : BYTE { STRING = 1, LONG = 2, FLOAT = 3 };

struct Step {
    enum What { Type, Symbol, Line, Rect, Circle, Position, Point, Attribute, PointAttribute, End } what;
    const char* name = nullptr;
    const char* text = nullptr;
    int a = 0, b = 0, c = 0, d = 0;
    double low = 0, high = 0;
};

#define TYPE(name, label, kind, bits, parent, low, high) {Step::Type, name, label, kind, bits, parent, 0, low, high},
#define SYMBOL(name, label, code) {Step::Symbol, name, label, code},
#define LINE(x1, y1, x2, y2) {Step::Line, nullptr, nullptr, x1, y1, x2, y2},
#define RECT(l, b, r, t) {Step::Rect, nullptr, nullptr, l, b, r, t},
#define CIRCLE(x, y, radius) {Step::Circle, nullptr, nullptr, x, y, radius},
#define POSITION(n) {Step::Position, nullptr, nullptr, n},
#define PTC(number, x, y, code) {Step::Point, nullptr, nullptr, number, x, y, code},
#define ATT(type, x, y, value) {Step::Attribute, type, value, x, y},
#define ATT_AT(type, x, y, turns, style, value) {Step::Attribute, type, value, x, y, turns, style},
#define PTC_ATT(type, x, y, value) {Step::PointAttribute, type, value, x, y},
#define END() {Step::End},
const Step kAsiSteps[] = {
#include "asi_symbols.inc"
};
const Step kTopologySteps[] = {
#include "topology_symbols.inc"
};
const Step kTopologyExtraSteps[] = {
#include "topology_extra_symbols.inc"
};
#undef TYPE
#undef SYMBOL
#undef LINE
#undef RECT
#undef CIRCLE
#undef POSITION
#undef PTC
#undef ATT
#undef ATT_AT
#undef PTC_ATT
#undef END

bool defineType(WORD library, const Step& s) {
    BYTE bits = BYTE(s.b), parent = BYTE(s.c);
    if (BG_AttTypCreate(library, s.name, s.text, &bits, BYTE(s.a), &parent) != 0) return false;
    switch (s.a) {
    case STRING: return BG_AttTypSetStr(library, s.name, BYTE(s.low)) == 0;
    case LONG: return BG_AttTypSetLng(library, s.name, ::LONG(s.low), ::LONG(s.high)) == 0;
    default: return BG_AttTypSetFlt(library, s.name, float(s.low), float(s.high)) == 0;
    }
}

bool addAttribute(WORD library, DWORD parent, const Step& s) {
    POINT at{s.a, s.b};
    DWORD attribute = BG_AttCreate(library, parent, s.name, nullptr, DWORD(s.d), BYTE(s.c), &at);
    if (!attribute) return false;
    BYTE kind = 0;
    BG_AttTypGetDef(library, s.name, nullptr, nullptr, &kind, nullptr, nullptr);
    switch (kind) {
    case STRING: return BG_AttSetStrDef(library, 0, nullptr, attribute, s.text) == 0;
    case LONG: return BG_AttSetLngDef(library, 0, nullptr, attribute, std::strtol(s.text, nullptr, 10)) == 0;
    default: return BG_AttSetFltDef(library, 0, nullptr, attribute, std::strtof(s.text, nullptr)) == 0;
    }
}

// One symbol: its graphic steps drawn into a scratch drawing, then the symbol created
// with the packed graphic, then its positions, points and attributes. `i` ends on END.
bool addSymbol(WORD library, const Step* steps, size_t count, size_t& i) {
    const Step& head = steps[i];
    WORD drawing = EG_InitSketch();
    if (!drawing) return false;
    for (++i; i < count && steps[i].what >= Step::Line && steps[i].what <= Step::Circle; ++i) {
        const Step& s = steps[i];
        POINT p[2] = {{s.a, s.b}, {s.c, s.d}};
        RECT r{s.a, s.d, s.c, s.b};
        if (s.what == Step::Line) EG_CreateSegment(drawing, nullptr, p, FALSE);
        else if (s.what == Step::Rect) EG_CreateRectangle(drawing, nullptr, &r, FALSE);
        else EG_CreateCircle(drawing, nullptr, p, WORD(s.c), FALSE);
    }
    DWORD graphic = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    DWORD symbol = graphic ? BG_SymCreate(library, head.name, WORD(graphic), head.text, 0, BYTE(head.a)) : 0;
    if (!symbol) {
        if (graphic) EG_VCompactFree(&graphic);
        return false;
    }
    DWORD point = 0;
    for (; i < count && steps[i].what != Step::End; ++i) {
        const Step& s = steps[i];
        bool ok = true;
        if (s.what == Step::Position) ok = BG_SymPosCre(library, symbol, BYTE(s.a)) == 0;
        else if (s.what == Step::Point) {
            POINT at{s.b, s.c};
            ok = (point = BG_PtcCreate(library, symbol, BYTE(s.a), &at, BYTE(s.d))) != 0;
        } else if (s.what == Step::Attribute) ok = addAttribute(library, symbol, s);
        else if (s.what == Step::PointAttribute) ok = point && addAttribute(library, point, s);
        else ok = false;
        if (!ok) return false;
    }
    return i < count;
}

WORD buildLibrary(const Step* steps, size_t count) {
    WORD library = BG_BibCreate();
    bool ok = library != 0;
    for (size_t i = 0; ok && i < count; ++i) {
        if (steps[i].what == Step::Type) ok = defineType(library, steps[i]);
        else ok = steps[i].what == Step::Symbol && addSymbol(library, steps, count, i);
    }
    if (!ok && library) BG_BibDelete(&library);
    return ok ? library : 0;
}

bool writeLibrary(WORD library, const char* fileName) {
    if (!library) return false;
    bool ok = BG_BibFicSav(library, fileName, 0) == 0;
    BG_BibDelete(&library);
    return ok;
}

} // namespace

WORD buildAsiLibrary() { return buildLibrary(kAsiSteps, std::size(kAsiSteps)); }
bool writeAsiLibrary(const char* fileName) { return writeLibrary(buildAsiLibrary(), fileName); }

WORD buildTopologyLibrary() { return buildLibrary(kTopologySteps, std::size(kTopologySteps)); }
bool writeTopologyLibrary(const char* fileName) { return writeLibrary(buildTopologyLibrary(), fileName); }

WORD buildTopologyExtraLibrary() { return buildLibrary(kTopologyExtraSteps, std::size(kTopologyExtraSteps)); }
bool writeTopologyExtraLibrary(const char* fileName) { return writeLibrary(buildTopologyExtraLibrary(), fileName); }

} // namespace symlib_samples
