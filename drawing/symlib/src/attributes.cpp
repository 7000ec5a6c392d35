// Attributes of symbols and connection points: each an instance of an attribute type
// (its name, label, kind and limits), with characteristic bits, a default value, a text
// style and one placement per symbol position.
#include <cstdio>

#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;

// Whether a parent may carry attributes of a type with that parent code.
bool parentFits(WORD zone, DWORD parent, BYTE code) {
    if (code == 0) return true;
    if (typeOf(parent) == kPtc) return code == 2;
    BYTE r[sym::kSize];
    if (!readRecord(zone, parent, kSym, r)) return false;
    return r[sym::kClass] == 255 ? code == 3 : code == 1;
}

WORD relationTo(DWORD parent) { return typeOf(parent) == kPtc ? kRelPtcAtt : kRelSymAtt; }

// The attribute record and its type; reports under `title`.
bool readAttribute(WORD zone, DWORD id, BYTE* r, TypeRecord& type, UINT title) {
    if (!readRecord(zone, id, kAtt, r)) return report(title, 1000), false;
    if (!typeOfAttribute(zone, id, type)) return report(title, 1), false;
    return true;
}

// Fills the reference placement of a displayable attribute and derives the placements
// of the symbol's other active positions.
bool placeDisplayable(WORD zone, DWORD attribute, DWORD reference, DWORD symbol, DWORD style, BYTE rotation,
                      POINT point) {
    BYTE p[pos::kSize] = {};
    p[pos::kRotation] = rotation;
    p[pos::kAlignment] = BYTE((style >> 12) & 3);
    storePoint(p + pos::kPoint, point);
    BYTE s[sym::kSize];
    if (!writeRecord(zone, reference, p) || !readRecord(zone, symbol, kSym, s)) return false;
    for (int n = 1; n <= 3; ++n)
        if ((s[sym::kActive] & (1u << n)) && !iBG_AttPosCre(zone, attribute, n)) return false;
    return true;
}

DWORD createAttribute(WORD zone, DWORD parent, const char* name, const BYTE* bits, DWORD style, BYTE rotation,
                      const POINT* point) {
    TypeRecord type;
    long typeId = name ? iBG_TypAttLoc(zone, name) : -1;
    if (typeId == 0) MSG_Debug("Type attribut '%s' inconnu\n", name);
    if (typeId <= 0 || !readRecord(zone, DWORD(typeId), kTat, type.bytes)) return report(1050, 1), 0;
    type.id = DWORD(typeId);
    const DWORD symbol = symbolOfParent(zone, parent);
    if (!symbol) return report(1050, 1051), 0;
    if (!parentFits(zone, parent, type.bytes[tat::kParent])) return report(1050, 1052), 0;
    BYTE r[att::kSize] = {};
    r[att::kBits] = BYTE((bits ? *bits : type.bytes[tat::kBits]) & 0x0F);
    putWord(r + att::kStyle, style & ~0x3000u);
    putWord(r + att::kStyle2, style >> 16);
    DWORD id = 0;
    if (DM_RECCre(zone, kAtt, &id) != 0) return report(1050, 1), 0;
    if (!writeRecord(zone, id, r) || DM_RELAdd(zone, kRelTatAtt, type.id, id) != 0) {
        DM_RECDel(zone, id, TRUE);
        return report(1050, 1), 0;
    }
    DWORD reference = iBG_AttPosCre(zone, id, 0);
    bool ok = reference != 0;
    if (ok && (r[att::kBits] & kDisplayable))
        ok = placeDisplayable(zone, id, reference, symbol, style, rotation, point ? *point : POINT{0, 0});
    ok = ok && DM_RELAdd(zone, relationTo(parent), parent, id) == 0;
    if (!ok) {
        removeAttribute(zone, id);
        return report(1050, 1), 0;
    }
    return id;
}

} // namespace

DWORD attributeOf(WORD zone, DWORD id) {
    if (typeOf(id) == kAtt) return DM_RECExi(zone, id) ? id : 0;
    DWORD attribute = 0;
    if (typeOf(id) != kPos || DM_RELInv(zone, id, kRelAttPos, &attribute) != 0) return 0;
    return attribute;
}

long attributeByType(WORD zone, DWORD parent, const char* name) {
    if (typeOf(parent) != kSym && typeOf(parent) != kPtc) return report(1015, 1001), -1;
    long type = name ? iBG_TypAttLoc(zone, name) : -1;
    if (type <= 0) return type;
    std::vector<DWORD> attributes;
    if (!relatedRecords(zone, parent, relationTo(parent), attributes)) return report(1015, 1), -1;
    long found = 0;
    for (DWORD a : attributes) {
        DWORD owner = 0;
        if (DM_RELInv(zone, a, kRelTatAtt, &owner) != 0) return report(1015, 1), -1;
        if (owner != DWORD(type)) continue;
        if (found) return report(1015, 1), -1;
        found = long(a);
    }
    return found;
}

DWORD selectAttribute(WORD zone, DWORD parent, const char* name, DWORD id) {
    if (!name) return attributeOf(zone, id);
    long found = attributeByType(zone, parent, name);
    return found > 0 ? DWORD(found) : 0;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_AttCreate(DWORD library, DWORD parent, LPCSTR type, BYTE* bits, DWORD style, BYTE rotation,
                   POINT* point) {
    return onLibrary(library, [&](WORD zone) { return createAttribute(zone, parent, type, bits, style, rotation, point); });
}

DWORD BG_AttDelete(DWORD library, DWORD attribute) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD id = attributeOf(zone, attribute);
        if (!id) return report(1060, 1000);
        return removeAttribute(zone, id);
    });
}

DWORD BG_AttModify(DWORD library, DWORD attribute, BYTE* bits, DWORD style) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD id = attributeOf(zone, attribute);
        BYTE r[att::kSize];
        if (!id || !readRecord(zone, id, kAtt, r)) return report(1070, 1000);
        if (bits) {
            if ((*bits ^ r[att::kBits]) & kDisplayable) return report(1070, 1071);
            r[att::kBits] = BYTE((r[att::kBits] & kDisplayable) | (*bits & 0x0B));
        }
        if (!(r[att::kBits] & kDisplayable)) {
            putWord(r + att::kStyle, 0);
            putWord(r + att::kStyle2, 0);
        } else if (style) {
            putWord(r + att::kStyle, style & ~0x3000u);
            putWord(r + att::kStyle2, style >> 16);
        }
        return writeRecord(zone, id, r) ? 0 : report(1070, 1);
    });
}

DWORD BG_AttGetDef(DWORD library, DWORD attribute, char* name, char* label, BYTE* bits, DWORD* style) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[att::kSize];
        TypeRecord type;
        if (!readAttribute(zone, attributeOf(zone, attribute), r, type, 1080)) return 1;
        if (name) std::memcpy(name, type.bytes + tat::kName, kNameSize), name[kNameSize - 1] = 0;
        if (label) readAtom(zone, loadU16(type.bytes + tat::kLabel), label);
        if (bits) *bits = r[att::kBits];
        if (style)
            *style = (r[att::kBits] & kDisplayable)
                         ? (DWORD(loadU16(r + att::kStyle2)) << 16) | loadU16(r + att::kStyle)
                         : 0;
        return 0;
    });
}

DWORD BG_AttLocate(DWORD library, DWORD parent, LPCSTR type) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!type) return report(1015, 1), DWORD(-1);
        return DWORD(attributeByType(zone, parent, type));
    });
}

DWORD BG_AttGetNxt(DWORD library, DWORD parent, DWORD previous) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!symbolOfParent(zone, parent)) return report(1090, 1001), 0;
        if (previous && typeOf(previous) != kAtt) return report(1090, 1000), 0;
        DWORD next = 0;
        int failed = previous ? DM_RELNxt(zone, relationTo(parent), previous, &next)
                              : DM_RELDir(zone, parent, relationTo(parent), &next);
        return failed ? (report(1090, 1), 0) : next;
    });
}

DWORD BG_AttGetParent(DWORD library, DWORD attribute, DWORD* parent, BYTE* kind) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD id = attributeOf(zone, attribute);
        if (!id) return report(1095, 1000);
        // The two parent relations share their arrival side: the parent's own type
        // tells which one it is.
        DWORD owner = 0;
        if (DM_RELInv(zone, id, kRelSymAtt, &owner) != 0) return report(1095, 1);
        if (!owner && (DM_RELInv(zone, id, kRelPtcAtt, &owner) != 0 || !owner)) return report(1095, 1);
        if (parent) *parent = owner;
        if (kind) *kind = typeOf(owner) == kPtc ? 1 : 0;
        return 0;
    });
}

} // extern "C"
