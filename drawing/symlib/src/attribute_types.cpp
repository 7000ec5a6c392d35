// Attribute types: named definitions (label, value kind and limits, default bits, order
// and parent codes) that the attributes of symbols and connection points take their
// name, label and kind from. Type records are copied in and out whole.
#include <cstdio>

#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;
using foundation::loadU32;

bool store(WORD zone, TypeRecord& type) { return writeRecord(zone, type.id, type.bytes); }

// Deletes every attribute of the type under the kind it has now.
int deleteAttributesOf(WORD zone, const TypeRecord& type) {
    std::vector<DWORD> attributes;
    if (!relatedRecords(zone, type.id, kRelTatAtt, attributes)) return 1;
    for (DWORD a : attributes)
        if (deleteAttribute(zone, a, type.kind()) != 0) return 1;
    return 0;
}

bool hasAttributes(WORD zone, DWORD type) {
    DWORD first = 0;
    return DM_RELDir(zone, type, kRelTatAtt, &first) != 0 || first != 0;
}

} // namespace

bool findType(WORD zone, const char* name, UINT title, TypeRecord& type) {
    long id = name ? iBG_TypAttLoc(zone, name) : -1;
    if (id == 0) report(title, 1211);
    if (id <= 0) return false;
    type.id = DWORD(id);
    return readRecord(zone, type.id, kTat, type.bytes);
}

bool typeOfAttribute(WORD zone, DWORD attribute, TypeRecord& type) {
    type.id = 0;
    return DM_RELInv(zone, attribute, kRelTatAtt, &type.id) == 0 && type.id &&
           readRecord(zone, type.id, kTat, type.bytes);
}

int modifyType(WORD zone, TypeRecord& type, const char* label, const BYTE* bits, BYTE kind, BYTE order,
               const BYTE* parent, DWORD flags, UINT title) {
    if (label && std::strlen(label) >= kTextSize) return report(title, 824);
    const bool used = hasAttributes(zone, type.id);
    if (kind) {
        if (kind != kString && kind != kLong && kind != kFloat) return report(title, 1202);
        if (kind != type.kind()) {
            if (used && !(flags & 0x100)) return report(title, 1011);
            // The attributes go under the kind they were made with: a LONG value is
            // never taken for a string atom, nor an atom left behind.
            if (used && deleteAttributesOf(zone, type) != 0) return report(title, 1);
        }
    }
    if (parent && *parent != type.bytes[tat::kParent] && hasAttributes(zone, type.id))
        return report(title, 1221);
    const BYTE oldBits = type.bytes[tat::kBits] & 0x0F;
    if (bits && ((*bits ^ oldBits) & 0x04) && hasAttributes(zone, type.id)) return report(title, 1071);
    if (label) replaceAtom(zone, type.bytes + tat::kLabel, label);
    if (kind && kind != type.kind()) {
        // The limits of the old kind mean nothing to the new one; a default string goes.
        if (type.kind() == kString) replaceAtom(zone, type.bytes + tat::kMin, nullptr);
        std::memset(type.bytes + tat::kMin, 0, 8);
        type.bytes[tat::kKind] = kind;
    }
    if (order) type.bytes[tat::kOrder] = order;
    if (parent) type.bytes[tat::kParent] = *parent;
    if (bits) type.bytes[tat::kBits] = *bits & 0x0F;
    if (!store(zone, type)) return report(title, 1);
    if (bits && (*bits & 0x0F) != oldBits && (flags & 0x200)) {
        std::vector<DWORD> attributes;
        if (!relatedRecords(zone, type.id, kRelTatAtt, attributes)) return report(title, 1);
        for (DWORD a : attributes) {
            BYTE value = *bits & 0x0F;
            if (DM_FLDSet(zone, a, 50, &value) != 0) return report(title, 1);
        }
    }
    return 0;
}

long iBG_TypAttLoc(WORD zone, const char* name) {
    char key[kNameSize] = {};
    if (std::strlen(name) >= kNameSize) return 0;
    std::strcpy(key, name);
    DWORD ids[2] = {};
    int count = 0;
    if (DM_FLDLoc(zone, 70, key, 2, &count, ids) != 0 || count > 1) return report(1005, 1), -1;
    return count ? long(ids[0]) : 0;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_AttTypCreate(DWORD library, LPCSTR name, LPCSTR label, BYTE* bits, BYTE kind, BYTE* parent) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!name) return report(1200, 1);
        if (std::strlen(name) >= kNameSize) return report(1200, 823);
        // Kind 0 would mean "keep" to the modification: a new type must name its kind.
        if (kind != kString && kind != kLong && kind != kFloat) return report(1200, 1202);
        long found = iBG_TypAttLoc(zone, name);
        if (found < 0) return report(1200, 1);
        if (found > 0) return report(1200, 1201);
        TypeRecord type;
        if (DM_RECCre(zone, kTat, &type.id) != 0) return report(1200, 1);
        std::strcpy(reinterpret_cast<char*>(type.bytes + tat::kName), name);
        type.bytes[tat::kKind] = kind;
        if (!store(zone, type) || modifyType(zone, type, label, bits, kind, 0, parent, 0x300, 1200) != 0) {
            DM_RECDel(zone, type.id, TRUE);
            return report(1200, 1);
        }
        return 0;
    });
}

DWORD BG_AttTypModify(DWORD library, LPCSTR name, LPCSTR label, BYTE* bits, BYTE kind, BYTE order, BYTE* parent,
                      DWORD flags) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1220, type)) return 1;
        return modifyType(zone, type, label, bits, kind, order, parent, flags, 1220);
    });
}

DWORD BG_AttTypDelete(DWORD library, LPCSTR name, BOOL force) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1210, type)) return 1;
        if (hasAttributes(zone, type.id)) {
            if (!force) return report(1210, 1); // still in use
            if (deleteAttributesOf(zone, type) != 0) return report(1210, 1);
        }
        replaceAtom(zone, type.bytes + tat::kLabel, nullptr);
        if (type.kind() == kString) replaceAtom(zone, type.bytes + tat::kMin, nullptr);
        return DM_RECDel(zone, type.id, TRUE) != 0 ? report(1210, 1) : 0;
    });
}

DWORD BG_AttTypGetDef(DWORD library, LPCSTR name, char* label, BYTE* bits, BYTE* kind, BYTE* order, BYTE* parent) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        long id = name ? iBG_TypAttLoc(zone, name) : -1;
        if (id == 0) return DWORD(-1); // no type of that name: answered without a message
        TypeRecord type;
        if (id < 0 || DM_RECSwp(zone, DWORD(id), 0, type.bytes) != 0) return report(1230, 1);
        if (label) {
            label[0] = 0;
            if (WORD atom = loadU16(type.bytes + tat::kLabel))
                ST_GetStrTab(stringTableOf(zone), atom, kTextSize, label);
        }
        if (bits) *bits = type.bytes[tat::kBits];
        if (kind) *kind = type.kind();
        if (order) *order = type.bytes[tat::kOrder];
        if (parent) *parent = type.bytes[tat::kParent];
        return 0;
    });
}

DWORD BG_AttTypGetNxt(DWORD library, DWORD previous, char* name) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        DWORD next = 0;
        if (DM_RECNxt(zone, kTat, previous, &next) != 0) return report(1240, 1), 0;
        if (next && name) {
            const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, next));
            if (!r) return report(1240, 1), 0;
            std::memcpy(name, r + tat::kName, kNameSize);
            name[kNameSize - 1] = 0;
        }
        return next;
    });
}

DWORD BG_AttTypSetStr(DWORD library, LPCSTR name, BYTE maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1245, type)) return 1;
        if (type.kind() != kString) return report(1245, 1143);
        if (maximum >= kTextSize) return report(1245, 1246);
        type.bytes[tat::kMax] = maximum;
        return store(zone, type) ? 0 : report(1245, 1);
    });
}

DWORD BG_AttTypGetStr(DWORD library, LPCSTR name, BYTE* maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1260, type)) return 1;
        if (type.kind() != kString) return report(1260, 1143);
        if (maximum) *maximum = type.bytes[tat::kMax];
        return 0;
    });
}

DWORD BG_AttTypSetLng(DWORD library, LPCSTR name, LONG minimum, LONG maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1250, type)) return 1;
        if (type.kind() != kLong) return report(1250, 1152);
        if (!(minimum < maximum)) return report(1250, 1251);
        foundation::storeU32(type.bytes + tat::kMin, uint32_t(minimum));
        foundation::storeU32(type.bytes + tat::kMax, uint32_t(maximum));
        return store(zone, type) ? 0 : report(1250, 1);
    });
}

DWORD BG_AttTypGetLng(DWORD library, LPCSTR name, LONG* minimum, LONG* maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1265, type)) return 1;
        if (type.kind() != kLong) return report(1265, 1152);
        if (minimum) *minimum = LONG(loadU32(type.bytes + tat::kMin));
        if (maximum) *maximum = LONG(loadU32(type.bytes + tat::kMax));
        return 0;
    });
}

DWORD BG_AttTypSetFlt(DWORD library, LPCSTR name, float minimum, float maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1255, type)) return 1;
        if (type.kind() != kFloat) return report(1255, 1161);
        if (!(minimum < maximum)) return report(1255, 1251);
        uint32_t low, high;
        std::memcpy(&low, &minimum, 4);
        std::memcpy(&high, &maximum, 4);
        foundation::storeU32(type.bytes + tat::kMin, low);
        foundation::storeU32(type.bytes + tat::kMax, high);
        return store(zone, type) ? 0 : report(1255, 1);
    });
}

DWORD BG_AttTypGetFlt(DWORD library, LPCSTR name, float* minimum, float* maximum) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1270, type)) return 1;
        if (type.kind() != kFloat) return report(1270, 1161);
        const uint32_t low = loadU32(type.bytes + tat::kMin), high = loadU32(type.bytes + tat::kMax);
        if (minimum) std::memcpy(minimum, &low, 4);
        if (maximum) std::memcpy(maximum, &high, 4);
        return 0;
    });
}

DWORD BG_AttTypSetStrDef(DWORD library, LPCSTR name, LPCSTR text) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!findType(zone, name, 1245, type)) return 1;
        if (type.kind() != kString) return report(1245, 1143);
        // The default is read back into an 80-byte buffer: a longer one is refused.
        if (text && std::strlen(text) >= kTextSize) return report(1245, 1246);
        replaceAtom(zone, type.bytes + tat::kMin, text);
        return store(zone, type) ? 0 : report(1245, 1);
    });
}

DWORD BG_AttTypGetStrDef(DWORD library, LPCSTR name, char* buffer) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        TypeRecord type;
        if (!buffer || !findType(zone, name, 1245, type)) return 1;
        buffer[0] = 0;
        if (type.kind() != kString) return report(1245, 1143);
        WORD atom = loadU16(type.bytes + tat::kMin);
        if (!atom || !ST_GetStrTab(stringTableOf(zone), atom, kTextSize, buffer)) return report(1245, 1);
        return 0;
    });
}

DWORD BG_AttTypGetUse(DWORD library, LPCSTR name, WORD capacity, WORD* count, DWORD* parents) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (count) *count = 0;
        TypeRecord type;
        if (!findType(zone, name, 1275, type)) return 1;
        std::vector<DWORD> attributes;
        if (!relatedRecords(zone, type.id, kRelTatAtt, attributes)) return report(1275, 1);
        for (size_t i = 0; i < attributes.size(); ++i) {
            DWORD parent = 0;
            DM_RELInv(zone, attributes[i], kRelSymAtt, &parent);
            if (!parent) DM_RELInv(zone, attributes[i], kRelPtcAtt, &parent);
            if (!parent) {
                // A count that leaves out attributes would be taken for the whole use.
                MSG_Debug("Attribut '%s' utilis\xe9, mais sans p\xe8re ???\n", name);
                return report(1275, 1);
            }
            if (parents && i < capacity) parents[i] = parent;
        }
        if (count) *count = WORD(attributes.size());
        return 0;
    });
}

} // extern "C"
