// The default drawing of each kind of folio entity: groups, symbols (black boxes,
// cross-references, library graphics), connection points and terminals, junctions,
// segments and cables, and attribute texts.
#include <cstdio>

#include "display_support.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"

namespace sheetset {
namespace {

// The header and the entity of a default drawing, after the type check.
struct Target {
    const BYTE* h = nullptr;
    BYTE* r = nullptr;
};

int fetch(WORD folio, DWORD id, WORD type, UINT title, Target& t) {
    if (typeOf(id) != type) return report(title, 1501);
    t.h = header(folio);
    t.r = t.h ? record(folio, id) : nullptr;
    return t.r ? 0 : report(title, 1);
}

int finish(WORD folio, int failed, UINT inner, UINT title) {
    DM_Unlock(folio);
    if (!failed) return 0;
    report(inner, 1);
    return report(title, 1);
}

int drawSymbol(HDC dc, WORD folio, DWORD options, DWORD id, const Target& t) {
    if (id == kFrameId) return 0;
    const DWORD libSymbol = librarySymbolOf(folio, id);
    if (libSymbol == DWORD(-1)) return 1;
    if (!libSymbol) return report(4030, 1211);
    const BYTE* r = t.r;
    const RECT rect = entityRect(r);
    const POINT at = entityPoint(r);
    const bool standard = r[ent::kFlags] & ent::kStandard, invalid = r[ent::kFlags] & ent::kInvalid;
    if (standard && building(options)) return 0;
    const BYTE family = r[sym::kFamily];
    if (family == 1) {
        const bool selected = showsSelected(r, options);
        if (shapeRect(dc, folio, options, selected ? 6 : t.h[fol::kTTrBn], selected ? 110 : t.h[fol::kCTrBn],
                      selected ? 2 : t.h[fol::kTBrBn], selected ? 134 : t.h[fol::kCBrBn], rect) != 0)
            return 1;
        if (standard && invalid) greyFrame(dc, handleRect(dc, at, &rect));
        return 0;
    }
    if (family == 2 || family == 3) {
        const int w = t.h[fol::kLgrRv], hgt = t.h[fol::kHgtRv];
        const LONG a = (-w) >> 1, b = hgt / 2;
        POINT triangle[3] = {{a, b}, {a, -b}, {-a, 0}};
        PT_Translate(&at, 3, triangle);
        PT_Rotate90(r[sym::kR90], &at, 3, triangle);
        if (shapePolygon(dc, folio, options, 6, 10, 1, family == 2 ? 110 : 30, 3, triangle) != 0) return 1;
        if (standard && invalid) greyFrame(dc, rect);
        if (showsSelected(r, options)) EG_DrawIndirectRect(dc, 6, 110, 2, 134, &rect);
        return 0;
    }
    WORD graphic = 0;
    char name[9] = "";
    if (librarySymbolDefinition(u16(t.h + fol::kSymlib), libSymbol, name, &graphic) != 0) return 1;
    const short angle = short(r[sym::kP90] * 90);
    if (standard) {
        if (graphic && !EG_VCompactDraw(dc, graphic, u16(t.h + fol::kSketch), DWORD(-1), TRUE, FALSE, nullptr, &at,
                                        1.0, 1.0, angle))
            return 1;
        if (invalid) greyFrame(dc, rect);
        return 0;
    }
    if (graphic && shapeSymbol(dc, folio, options, graphic, name, at, angle) != 0) return 1;
    if (!building(options)) drawIdentifier(dc, folio, id, record(folio, id));
    if (showsSelected(record(folio, id), options)) EG_DrawIndirectRect(dc, 6, 110, 2, 134, &rect);
    return 0;
}

// A connection point without symbol, or of a black box, outside EDIBIB.
bool isTerminal(WORD folio, DWORD point, const BYTE* h) {
    if (inEdibib(h)) return false;
    const DWORD symbol = inverse(folio, point, kRelSymPtc);
    const BYTE* s = symbol ? record(folio, symbol) : nullptr;
    return !s || s[sym::kFamily] == 1;
}

int countOfJunction(WORD folio, DWORD junction) {
    const DWORD object = firstRelated(folio, junction, kRelBouObj);
    std::vector<DWORD> starting, ending;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
        return -1;
    return int(starting.size() + ending.size()) + (inverse(folio, junction, kChainSegXxx) ? 2 : 0);
}

} // namespace

bool attributeShown(WORD folio, const BYTE* a) {
    const BYTE* h = header(folio);
    if (h && inEdibib(h)) return true;
    return !(a[att::kType] & att::kFixed) && (a[att::kType] & att::kVisible);
}

namespace {
bool valueText(WORD folio, const BYTE* a, char text[80]);
} // namespace

bool attributeText(WORD folio, const BYTE* a, char text[80]) {
    const bool made = valueText(folio, a, text);
    // An empty value still shows (and measures) as one space.
    if (made && !text[0]) std::strcpy(text, " ");
    return made;
}

namespace {
bool valueText(WORD folio, const BYTE* a, char text[80]) {
    text[0] = 0;
    const uint32_t value = u32(a + att::kValue);
    switch (a[att::kType] & 0x0F) {
    case 1: {
        const BYTE* h = header(folio);
        return h && (!(value & 0xFFFF) || ST_GetStrTab(u16(h + fol::kStrTab), value & 0xFFFF, 80, text) > 0);
    }
    case 2: std::snprintf(text, 80, "%ld", long(int32_t(value))); return true;
    case 3: {
        float f = 0;
        std::memcpy(&f, &value, sizeof f);
        std::snprintf(text, 80, "%g", double(f));
        return true;
    }
    default: return false;
    }
}
} // namespace

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_GraDefDrawGrp(HDC dc, DWORD handle, DWORD options, DWORD group) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, group, kGrp, 4245, t)) return 1;
    const POINT at = entityPoint(t.r);
    const bool ghost = showsSelected(t.r, options);
    const DWORD compact = u16(t.r + grp::kCompact);
    const int failed = compact && shapeGraphic(dc, folio, options, compact, ghost, nullptr, at) != 0;
    DM_Unlock(folio);
    return failed ? report(4245, 1) : 0;
}

int FL_GraDefDrawSym(HDC dc, DWORD handle, DWORD options, DWORD symbol) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, symbol, kSym, 4225, t)) return 1;
    return finish(folio, drawSymbol(dc, folio, options, symbol, t), 4030, 4225);
}

int FL_GraDefDrawPtc(HDC dc, DWORD handle, DWORD options, DWORD point, const BYTE* lineColour, const BYTE* lineType,
                     const BYTE* fillColour, const BYTE* fillType) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, point, kPtc, 4230, t)) return 1;
    const BYTE* r = t.r;
    const RECT rect = entityRect(r);
    if (r[ent::kFlags] & ent::kStandard) {
        if (building(options)) return finish(folio, 0, 4020, 4230);
        const RECT handleR = handleRect(dc, entityPoint(r), nullptr);
        if (r[ent::kFlags] & ent::kInvalid) greyFrame(dc, handleR);
        else if ((r[ent::kFlags] & ent::kConnected) || inEdibib(t.h)) EG_DrawIndirectRect(dc, 6, 10, 1, 10, &handleR);
        return finish(folio, 0, 4020, 4230);
    }
    BYTE lc, lt = 6, fc, ft = 1;
    const bool selected = showsSelected(r, options);
    if (!isTerminal(folio, point, t.h)) {
        if (selected) {
            InvertRect(dc, &rect);
            return finish(folio, 0, 4020, 4230);
        }
        lc = t.h[fol::kCTrPc], fc = t.h[fol::kCBrPc];
    } else if (selected) {
        lc = t.h[fol::kCTrBb], ft = 2, fc = 134;
        if (t.h[fol::kTypSl] & 1) lt = t.h[fol::kTTrSl];
        if (t.h[fol::kTypSl] & 2) lc = t.h[fol::kColSl];
    } else {
        lc = t.h[fol::kCTrBb], fc = t.h[fol::kCBrBb];
    }
    if (shapeEllipse(dc, folio, options, pick(lineType, lt), pick(lineColour, lc), pick(fillType, ft),
                     pick(fillColour, fc), rect) != 0)
        return finish(folio, 1, 4020, 4230);
    if (!building(options)) drawIdentifier(dc, folio, point, record(folio, point));
    return finish(folio, 0, 4020, 4230);
}

int FL_GraDefDrawBou(HDC dc, DWORD handle, DWORD options, DWORD junction, const BYTE* lineColour,
                     const BYTE* lineType, const BYTE* fillColour, const BYTE* fillType) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, junction, kBou, 4240, t)) return 1;
    if (firstRelated(folio, junction, kRelBouPtc)) return finish(folio, 0, 4035, 4240);
    const int count = countOfJunction(folio, junction);
    if (count < 0) return finish(folio, 1, 4035, 4240);
    const BYTE* r = record(folio, junction);
    const RECT rect = entityRect(r);
    if (r[ent::kFlags] & ent::kStandard) {
        if (building(options)) return finish(folio, 0, 4035, 4240);
        const RECT handleR = handleRect(dc, entityPoint(r), nullptr);
        if (r[ent::kFlags] & ent::kConnected) EG_DrawIndirectRect(dc, 6, 10, 1, 10, &handleR);
        else if (count > 2)
            EG_DrawIndirectEll(dc, pick(lineType, 6), pick(lineColour, 10), pick(fillType, 2), pick(fillColour, 134),
                               &rect);
        if (r[ent::kFlags] & ent::kInvalid) greyFrame(dc, handleR);
        return finish(folio, 0, 4035, 4240);
    }
    if (!building(options)) drawIdentifier(dc, folio, junction, r);
    if (count > 2) {
        const BYTE* type = iFL_FolSigDefine(folio, record(folio, junction)[bou::kType], nullptr, nullptr);
        if (!type) return finish(folio, 1, 4035, 4240);
        const BYTE colour = type[sig::kColB];
        if (colour && type[sig::kRayB]) {
            RECT dot{rect.left + 1, rect.top - 1, rect.right - 1, rect.bottom + 1};
            if (shapeEllipse(dc, folio, options, pick(lineType, 6), pick(lineColour, colour), pick(fillType, 1),
                             pick(fillColour, colour), dot) != 0)
                return finish(folio, 1, 4035, 4240);
        }
    }
    return finish(folio, 0, 4035, 4240);
}

int FL_GraDefDrawSeg(HDC dc, DWORD handle, DWORD options, DWORD segment, const BYTE* lineColour,
                     const BYTE* lineType) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, segment, kSeg, 4235, t)) return 1;
    const BYTE type = t.r[seg::kType];
    if (!type) return finish(folio, 0, 4060, 4235);
    POINT a{}, b{};
    if (iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return finish(folio, 1, 4060, 4235);
    const BYTE* r = record(folio, segment);
    const bool standard = r[ent::kFlags] & ent::kStandard, selected = showsSelected(r, options);
    if (standard && building(options)) return finish(folio, 0, 4060, 4235);
    BYTE colour = 10, line = 6;
    if (!standard && !selected) {
        const BYTE* def = iFL_FolSigDefine(folio, type, nullptr, nullptr);
        if (!def) return finish(folio, 1, 4060, 4235);
        colour = def[sig::kColS], line = def[sig::kTTrS];
    } else if (!standard) {
        colour = 110;
    }
    colour = pick(lineColour, colour), line = pick(lineType, line);
    const BYTE* h = header(folio);
    if (!standard && selected) {
        if (h[fol::kTypSl] & 1) line = h[fol::kTTrSl];
        if (h[fol::kTypSl] & 2) colour = h[fol::kColSl];
    }
    r = record(folio, segment);
    std::vector<POINT> legs;
    if (!segmentPolyline(r[seg::kR90], r[seg::kCentring], a, b, legs)) {
        report(4055, 4041);
        return finish(folio, 1, 4060, 4235);
    }
    if (shapePolyline(dc, folio, options, line, colour, legs) != 0) return finish(folio, 1, 4060, 4235);
    r = record(folio, segment);
    if (standard && (r[ent::kFlags] & ent::kInvalid)) {
        const RECT rect = entityRect(r);
        greyFrame(dc, handleRect(dc, entityPoint(r), &rect));
    }
    if (!standard && !building(options)) drawIdentifier(dc, folio, segment, r);
    return finish(folio, 0, 4060, 4235);
}

int FL_GraDefDrawAtt(HDC dc, DWORD handle, DWORD options, DWORD attribute, const BYTE* colourOverride) {
    const WORD folio = WORD(handle);
    Target t;
    if (fetch(folio, attribute, kAtt, 4220, t)) return 1;
    BYTE* r = t.r;
    const RECT rect = entityRect(r);
    if (r[ent::kFlags] & ent::kStandard) {
        if (building(options)) return finish(folio, 0, 4010, 4220);
        if (r[ent::kFlags] & ent::kInvalid) greyFrame(dc, rect);
        else EG_DrawIndirectRect(dc, 6, 10, 2, 134, &rect);
        return finish(folio, 0, 4010, 4220);
    }
    char text[80];
    if (!attributeText(folio, r, text)) return finish(folio, 1, 4010, 4220);
    r = record(folio, attribute);
    // Older attributes kept style bits in the high half of the quarter-turn byte.
    if (r[att::kR90] & 0xF0) {
        if (u16(r + att::kStyle2) == 0) put16(r + att::kStyle2, r[att::kR90] & 0xF0);
        r[att::kR90] &= 0x0F;
    }
    const short angle = short((r[att::kR90] & 0x0F) * 90);
    const DWORD style = (DWORD(u16(r + att::kStyle2)) << 16) | u16(r + att::kStyle);
    BYTE colour = 10, reversed = 0;
    if (showsSelected(r, options)) {
        if (t.h[fol::kTypSl] & 1) reversed = 1;
        if (t.h[fol::kTypSl] & 2) colour = t.h[fol::kColSl];
    }
    colour = pick(colourOverride, colour);
    if (inEdibib(t.h) && !building(options)) EG_DrawIndirectRect(dc, 6, 134, 1, 130, &rect);
    const int failed = shapeText(dc, folio, options, style, angle, colour, entityPoint(r), text, reversed);
    return finish(folio, failed, 4010, 4220);
}

} // extern "C"
