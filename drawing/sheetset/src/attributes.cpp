// Attribute values of folio objects: walking an owner's attributes, finding one by name,
// reading a value with its library limits and default, storing a value within those
// limits, and changing how an attribute is shown.
#include <array>
#include <string>

#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

enum : BYTE { kString = 1, kLong = 2, kFloat = 3 };

struct Attribute {
    DWORD id = 0;
    char name[8] = "";
};

int stringTable(WORD folio) {
    const BYTE* h = header(folio);
    return h ? u16(h + fol::kStrTab) : 0;
}

// The attribute named or given: 1 found, 0 not found (failures of the access are reported
// under `title` and count as not found).
int locateAttribute(WORD folio, const char* name, DWORD id, UINT title, Attribute& a) {
    if (name) {
        if (std::strlen(name) >= sizeof a.name) return report(title, 1257), 0;
        const LONG found = attributeByName(folio, id ? id : kFrameId, name);
        if (found < 0) return report(title, 1), 0;
        if (!found) return 0;
        a.id = DWORD(found);
        std::strcpy(a.name, name);
        return 1;
    }
    const BYTE* r = typeOf(id) == kAtt ? record(folio, id) : nullptr;
    if (!r) return report(title, 1), 0;
    a.id = id;
    ST_GetStrTab(stringTable(folio), u16(r + att::kName), sizeof a.name, a.name);
    return 1;
}

// The library placement of an attribute, found from its owner; 0 with 3022 reported when
// the owner has no library definition, (DWORD)-1 on failure.
DWORD libraryPlacement(WORD folio, DWORD attribute, const char* name) {
    const DWORD owner = entityOf(folio, inverse(folio, attribute, kRelObjAtt));
    DWORD symbol = owner, parent = 0;
    if (typeOf(owner) == kPtc) symbol = inverse(folio, owner, kRelSymPtc);
    if (typeOf(symbol) != kSym) return report(1240, 3022), 0;
    const DWORD libSymbol = librarySymbolOf(folio, symbol);
    if (libSymbol == DWORD(-1)) return DWORD(-1);
    parent = libSymbol;
    if (libSymbol && typeOf(owner) == kPtc) {
        parent = BG_PtcLocate(libraryOf(folio), libSymbol, record(folio, owner)[ptc::kNumber]);
        if (parent == DWORD(-1)) return DWORD(-1);
    }
    if (!parent) return report(1240, 3022), 0;
    return BG_AttPosLocate(libraryOf(folio), parent, name, 0, record(folio, symbol)[sym::kP90]);
}

// The limits of the library's attribute type of that name: -1 none, 0 found, 1 failure.
int libraryType(WORD folio, const char* name) {
    const DWORD status = BG_AttTypGetDef(libraryOf(folio), name, nullptr, nullptr, nullptr, nullptr, nullptr);
    return status == DWORD(-1) ? -1 : status ? 1 : 0;
}

// The steps every getter shares: access, the kind check, the library placement when the
// limits or the default are asked. 0 go on, -1 answer 0 (outputs cleared), else a status.
int prepareGet(WORD folio, const char* name, DWORD id, BYTE kind, UINT title, UINT wrongKind, bool needLibrary,
               Attribute& a, const BYTE*& r, DWORD& placement) {
    if (!locateAttribute(folio, name, id, 1255, a)) return -1;
    r = record(folio, a.id);
    if (!r) return fail(title, 1);
    if ((r[att::kType] & 0x0F) != kind) return fail(title, wrongKind);
    placement = 0;
    if (needLibrary) {
        placement = libraryPlacement(folio, a.id, a.name);
        if (placement == DWORD(-1)) return fail(title, 1);
        if (!placement) return fail(title, 1211);
    }
    r = record(folio, a.id);
    return 0;
}

// The getters of LONG and FLOAT values: limits of the library type, the placement's
// default and the stored value (its 4 bytes), each when asked. `out`: minimum, maximum,
// default, value.
template <class T, class Limits, class Default>
int getNumber(WORD folio, const char* name, DWORD id, BYTE kind, UINT title, UINT wrongKind, Limits limits,
              Default libraryDefault, std::array<T*, 4> out) {
    for (T* o : out)
        if (o) *o = 0;
    Attribute a;
    const BYTE* r = nullptr;
    DWORD placement = 0;
    const int step = prepareGet(folio, name, id, kind, title, wrongKind, out[0] || out[1] || out[2], a, r, placement);
    if (step < 0) return DM_Unlock(folio), 0;
    if (step) return step;
    const uint32_t bits = u32(r + att::kValue);
    T lo = 0, hi = 0, stored = 0;
    std::memcpy(&stored, &bits, sizeof stored);
    if ((out[0] || out[1]) && limits(libraryOf(folio), a.name, &lo, &hi) != 0) return fail(title, 1);
    if (out[2] && libraryDefault(libraryOf(folio), 0, nullptr, placement, out[2]) != 0) return fail(title, 1);
    if (out[0]) *out[0] = lo;
    if (out[1]) *out[1] = hi;
    if (out[3]) *out[3] = stored;
    DM_Unlock(folio);
    return 0;
}

template <class Check, class Store>
int setValue(DWORD handle, const char* name, DWORD id, BYTE kind, UINT title, UINT wrongKind, RECT* redraw,
             Check withinLimits, Store store) {
    const WORD folio = WORD(handle);
    Attribute a;
    if (!locateAttribute(folio, name, id, 1270, a)) return DM_Unlock(folio), 0;
    BYTE* r = record(folio, a.id);
    if (!r) return fail(title, 1);
    if ((r[att::kType] & 0x0F) != kind) return fail(title, wrongKind);
    const bool shown = attributeShown(folio, r);
    const RECT rect = entityRect(r);
    if (shown) RC_Maximize(&rect, redraw);
    const int type = libraryType(folio, a.name);
    if (type > 0) return fail(title, 1);
    if (!withinLimits(type == 0, a.name)) return fail(title, 1271);
    store(record(folio, a.id));
    attributeRect(folio, a.id);
    const RECT after = entityRect(record(folio, a.id));
    if (shown) RC_Maximize(&after, redraw);
    DM_Unlock(folio);
    return 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

DWORD FL_FolAttNxt(DWORD handle, DWORD owner, DWORD previous, char* name) {
    const WORD folio = WORD(handle);
    if (name) name[0] = 0;
    DWORD next = 0;
    if (previous) {
        if (DM_RELNxt(folio, kRelObjAtt, previous, &next) != 0) return report(1230, 1), 0;
    } else {
        const DWORD object = iFL_FolGetObj(folio, asEntity(folio, owner));
        if (!object || DM_RELDir(folio, object, kRelObjAtt, &next) != 0) return report(1230, 1), 0;
    }
    if (next && name) ST_GetStrTab(stringTable(folio), u16(record(folio, next) + att::kName), 8, name);
    DM_Unlock(folio);
    return next;
}

LONG FL_FolAttLocate(DWORD handle, DWORD owner, LPCSTR name) {
    const WORD folio = WORD(handle);
    const LONG found = attributeByName(folio, owner ? asEntity(folio, owner) : kFrameId, name);
    if (found >= 0) DM_Unlock(folio);
    return found;
}

int FL_FolAttGetBib(DWORD handle, DWORD attribute, char* name, BYTE* kind, DWORD* placement) {
    const WORD folio = WORD(handle);
    if (placement) *placement = 0;
    const BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    if (!r) return report(1240, 1), 0;
    char text[8] = "";
    ST_GetStrTab(stringTable(folio), u16(r + att::kName), sizeof text, text);
    if (name) std::memcpy(name, text, sizeof text);
    if (kind) *kind = r[att::kType] & 0x0F;
    const DWORD found = libraryPlacement(folio, attribute, text);
    if (found == DWORD(-1)) report(1240, 1);
    else if (placement) *placement = found;
    DM_Unlock(folio);
    return 0;
}

int FL_FolAttGetStr(DWORD handle, LPCSTR name, DWORD id, BYTE* maximum, char* libraryDefault, char* value) {
    const WORD folio = WORD(handle);
    if (maximum) *maximum = 0;
    if (libraryDefault) libraryDefault[0] = 0;
    if (value) value[0] = 0;
    Attribute a;
    const BYTE* r = nullptr;
    DWORD placement = 0;
    const int step = prepareGet(folio, name, id, kString, 1255, 1256, maximum || libraryDefault, a, r, placement);
    if (step < 0) return DM_Unlock(folio), 0;
    if (step) return step;
    const DWORD atom = u32(r + att::kValue) & 0xFFFF;
    if (maximum && BG_AttTypGetStr(libraryOf(folio), a.name, maximum) != 0) return fail(1255, 1);
    if (libraryDefault && BG_AttGetStrDef(libraryOf(folio), 0, nullptr, placement, libraryDefault) != 0)
        return fail(1255, 1);
    if (value && atom) ST_GetStrTab(stringTable(folio), int(atom), 80, value);
    DM_Unlock(folio);
    return 0;
}

int FL_FolAttGetLng(DWORD folio, LPCSTR name, DWORD id, LONG* minimum, LONG* maximum, LONG* libraryDefault,
                    LONG* value) {
    return getNumber<LONG>(WORD(folio), name, id, kLong, 1260, 1261, BG_AttTypGetLng, BG_AttGetLngDef,
                           {minimum, maximum, libraryDefault, value});
}

int FL_FolAttGetFlt(DWORD folio, LPCSTR name, DWORD id, FLOAT* minimum, FLOAT* maximum, FLOAT* libraryDefault,
                    FLOAT* value) {
    return getNumber<FLOAT>(WORD(folio), name, id, kFloat, 1265, 1266, BG_AttTypGetFlt, BG_AttGetFltDef,
                            {minimum, maximum, libraryDefault, value});
}

int FL_FolAttSetStr(DWORD handle, LPCSTR name, DWORD id, LPCSTR value, RECT* redraw) {
    const WORD folio = WORD(handle);
    const std::string text = value ? value : "";
    return setValue(
        handle, name, id, kString, 1270, 1256, redraw,
        [&](bool limited, const char* typeName) {
            BYTE maximum = 255;
            if (limited && BG_AttTypGetStr(libraryOf(folio), typeName, &maximum) != 0) return false;
            return text.size() <= maximum;
        },
        [&](BYTE* r) {
            const int table = stringTable(folio);
            releaseString(table, u32(r + att::kValue) & 0xFFFF);
            const int atom = text.empty() ? 0 : addString(table, text.c_str());
            put32(r + att::kValue, uint32_t(atom));
        });
}

int FL_FolAttSetLng(DWORD handle, LPCSTR name, DWORD id, LONG value, RECT* redraw) {
    const WORD folio = WORD(handle);
    return setValue(
        handle, name, id, kLong, 1275, 1261, redraw,
        [&](bool limited, const char* typeName) {
            LONG lo = 0, hi = 0;
            if (!limited) return true;
            return BG_AttTypGetLng(libraryOf(folio), typeName, &lo, &hi) == 0 && lo <= value && value <= hi;
        },
        [&](BYTE* r) { put32(r + att::kValue, uint32_t(value)); });
}

int FL_FolAttSetFlt(DWORD handle, LPCSTR name, DWORD id, FLOAT value, RECT* redraw) {
    const WORD folio = WORD(handle);
    return setValue(
        handle, name, id, kFloat, 1285, 1266, redraw,
        [&](bool limited, const char* typeName) {
            float lo = 0, hi = 0;
            if (!limited) return true;
            return BG_AttTypGetFlt(libraryOf(folio), typeName, &lo, &hi) == 0 && lo <= value && value <= hi;
        },
        [&](BYTE* r) {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            put32(r + att::kValue, bits);
        });
}

int FL_FolAttAspect(DWORD handle, DWORD attribute, WORD flags, const POINT* position, const DWORD* styles,
                    const BYTE* quarters) {
    const WORD folio = WORD(handle);
    BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    if (!r) return fail(1280, 1);
    if (r[att::kType] & att::kFixed) return DM_Unlock(folio), 0;
    if (quarters && *quarters > 3) return fail(1280, 1);
    if (position) {
        POINT at = *position;
        if (!(flags & 2)) {
            const DWORD owner = entityOf(folio, inverse(folio, attribute, kRelObjAtt));
            const BYTE* o = owner ? record(folio, owner) : nullptr;
            if (!o) return fail(1280, 1);
            const POINT base = entityPoint(o);
            at = POINT{base.x + at.x, base.y + at.y};
        }
        r = record(folio, attribute);
        storePoint(r + ent::kPoint, at);
    }
    if (styles) put16(r + att::kStyle, *styles & 0xFFFF), put16(r + att::kStyle2, *styles >> 16);
    if (quarters) r[att::kR90] = *quarters;
    r[att::kType] = BYTE((r[att::kType] & ~att::kVisible) | ((flags & 1) ? att::kVisible : 0));
    if (attributeRect(folio, attribute) != 0) return fail(1280, 1);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
