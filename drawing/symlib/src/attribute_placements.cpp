// Placements of attributes: one record per symbol position, position 0 being the
// reference from which the others are turned by quarter turns about the symbol origin.
#include <algorithm>

#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

constexpr WORD kPositionField = 60;

LONG saturate(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The reference placement turned by `position` quarter turns: point rotated about the
// origin, rotation advanced, alignment kept.
void derive(const BYTE* reference, int position, BYTE* out) {
    static const int kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
    const POINT p = loadPoint(reference + pos::kPoint);
    const int c = kCos[position & 3], s = kSin[position & 3];
    storePoint(out + pos::kPoint, POINT{saturate(int64_t(c) * p.x - int64_t(s) * p.y),
                                        saturate(int64_t(c) * p.y + int64_t(s) * p.x)});
    out[pos::kPosition] = BYTE(position);
    out[pos::kRotation] = BYTE((reference[pos::kRotation] + position) % 4);
    out[pos::kAlignment] = reference[pos::kAlignment];
}

// The placement an attribute or placement id stands for: a placement id itself, an
// attribute id its position-0 placement. 0 with a report under `title` otherwise.
DWORD placementOf(WORD zone, DWORD id, UINT title) {
    if (typeOf(id) == kPos) {
        DWORD attribute = 0;
        if (!DM_RECExi(zone, id)) return report(title, 1), 0;
        if (DM_RELInv(zone, id, kRelAttPos, &attribute) != 0 || !attribute) return report(title, 1121), 0;
        return id;
    }
    if (typeOf(id) != kAtt || !DM_RECExi(zone, id)) return report(title, 1000), 0;
    long reference = findPlacement(zone, id, 0);
    return reference > 0 ? DWORD(reference) : (report(title, 1), 0);
}

// The placement an attribute shows in `position`: its own for a displayable attribute
// (0 when missing), its reference otherwise; -1 on error.
long shownPlacement(WORD zone, DWORD attribute, BYTE position) {
    BYTE r[att::kSize];
    if (!readRecord(zone, attribute, kAtt, r)) return -1;
    return findPlacement(zone, attribute, (r[att::kBits] & kDisplayable) ? position : 0);
}

} // namespace

long findPlacement(WORD zone, DWORD attribute, int position) {
    const BYTE value = BYTE(position);
    DWORD ids[2] = {};
    int count = 0;
    if (DM_FLDLor(zone, attribute, kRelAttPos, kPositionField, &value, 2, &count, ids) != 0 || count > 1)
        return report(1020, 1), -1;
    return count ? long(ids[0]) : 0;
}

DWORD iBG_AttPosCre(WORD zone, DWORD attribute, int position) {
    long existing = findPlacement(zone, attribute, position);
    if (existing < 0) return report(1030, 1), 0;
    if (existing > 0) return report(1030, 1031), 0;
    BYTE p[pos::kSize] = {};
    if (position > 0) {
        BYTE reference[pos::kSize];
        long id = findPlacement(zone, attribute, 0);
        if (id <= 0 || !readRecord(zone, DWORD(id), kPos, reference)) return report(1030, 1032), 0;
        derive(reference, position, p);
    }
    DWORD id = 0;
    if (DM_RECCre(zone, kPos, &id) != 0) return report(1030, 1), 0;
    if (!writeRecord(zone, id, p) || DM_RELAdd(zone, kRelAttPos, attribute, id) != 0) {
        DM_RECDel(zone, id, TRUE);
        return report(1030, 1), 0;
    }
    return id;
}

int iBG_AttPosDel(WORD zone, DWORD attribute, int position) {
    long id = findPlacement(zone, attribute, position);
    if (id <= 0) return report(1040, id < 0 ? 1 : 1041);
    return DM_RECDel(zone, DWORD(id), TRUE) != 0 ? report(1040, 1) : 0;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_AttPosGetNxt(DWORD library, DWORD parent, BYTE position, DWORD previous) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (position > 3) return report(1100, 861), 0;
        DWORD next = 0;
        int failed;
        if (previous) {
            const DWORD attribute = attributeOf(zone, previous);
            if (!attribute) return report(1100, 1000), 0;
            failed = DM_RELNxt(zone, typeOf(parent) == kPtc ? kRelPtcAtt : kRelSymAtt, attribute, &next);
        } else {
            if (!symbolOfParent(zone, parent)) return report(1100, 1001), 0;
            failed = DM_RELDir(zone, parent, typeOf(parent) == kPtc ? kRelPtcAtt : kRelSymAtt, &next);
        }
        if (failed) return report(1100, 1), 0;
        if (!next) return 0;
        long placement = shownPlacement(zone, next, position);
        return placement > 0 ? DWORD(placement) : (report(1100, 1), 0);
    });
}

DWORD BG_AttPosLocate(DWORD library, DWORD parent, LPCSTR type, DWORD attribute, BYTE position) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (position > 3) return report(1110, 861), DWORD(-1);
        DWORD id = attribute;
        if (type) {
            long found = attributeByType(zone, parent, type);
            if (found < 0) return report(1110, 1), DWORD(-1);
            if (found == 0) return DWORD(0);
            id = DWORD(found);
        } else if (!(id = attributeOf(zone, attribute))) {
            return report(1110, 1000), DWORD(-1);
        }
        long placement = shownPlacement(zone, id, position);
        return placement < 0 ? (report(1110, 1), DWORD(-1)) : DWORD(placement);
    });
}

DWORD BG_AttPosGetDef(DWORD library, DWORD id, char* name, char* label, POINT* point, BYTE* bits, DWORD* style,
                      BYTE* rotation, BYTE* position) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD placement = placementOf(zone, id, 1120);
        if (!placement) return 1;
        const DWORD attribute = attributeOf(zone, placement);
        BYTE p[pos::kSize], r[att::kSize];
        TypeRecord type;
        if (!readRecord(zone, placement, kPos, p) || !readRecord(zone, attribute, kAtt, r) ||
            !typeOfAttribute(zone, attribute, type))
            return report(1120, 1);
        if (name) std::memcpy(name, type.bytes + tat::kName, kNameSize), name[kNameSize - 1] = 0;
        if (label) readAtom(zone, foundation::loadU16(type.bytes + tat::kLabel), label);
        if (point) *point = loadPoint(p + pos::kPoint);
        if (bits) *bits = r[att::kBits];
        if (style)
            *style = (DWORD(p[pos::kAlignment] & 3) << 12) | (foundation::loadU16(r + att::kStyle) & ~0x3000u) |
                     (DWORD(foundation::loadU16(r + att::kStyle2)) << 16);
        if (rotation) *rotation = p[pos::kRotation];
        if (position) *position = p[pos::kPosition];
        return 0;
    });
}

DWORD BG_AttPosModify(DWORD library, DWORD id, POINT* point, BYTE* alignment, BYTE* rotation) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD placement = placementOf(zone, id, 1130);
        BYTE p[pos::kSize];
        if (!placement || !readRecord(zone, placement, kPos, p)) return report(1130, 1);
        if (point) storePoint(p + pos::kPoint, *point);
        if (alignment) p[pos::kAlignment] = *alignment;
        if (rotation) p[pos::kRotation] = *rotation;
        return writeRecord(zone, placement, p) ? 0 : report(1130, 1);
    });
}

DWORD BG_AttPosReset(DWORD library, DWORD id) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD placement = placementOf(zone, id, 1135);
        BYTE p[pos::kSize], reference[pos::kSize];
        if (!placement || !readRecord(zone, placement, kPos, p)) return report(1135, 1);
        if (p[pos::kPosition] == 0) return 0;
        long ref = findPlacement(zone, attributeOf(zone, placement), 0);
        if (ref <= 0 || !readRecord(zone, DWORD(ref), kPos, reference)) return report(1135, 1032);
        derive(reference, p[pos::kPosition], p);
        return writeRecord(zone, placement, p) ? 0 : report(1135, 1);
    });
}

} // extern "C"
