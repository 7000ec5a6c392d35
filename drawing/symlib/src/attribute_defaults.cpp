// Default values of attributes, checked against their type: a STRING within the type's
// maximum length (an atom of the library's table), a LONG or FLOAT within the type's
// limits, bounds included.
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;
using foundation::loadU32;

struct Selected {
    DWORD id = 0;
    BYTE bytes[att::kSize] = {};
    TypeRecord type;
};

// The attribute of a selector with its type, of kind `kind` (else `wrongKind`).
bool select(WORD zone, DWORD parent, const char* name, DWORD id, BYTE kind, UINT title, UINT wrongKind,
            Selected& out) {
    out.id = selectAttribute(zone, parent, name, id);
    if (!out.id || !readRecord(zone, out.id, kAtt, out.bytes)) return report(title, 1000), false;
    if (!typeOfAttribute(zone, out.id, out.type)) return report(title, 1), false;
    if (out.type.kind() != kind) return report(title, wrongKind), false;
    return true;
}

template <class T> T limit(const TypeRecord& type, int offset) {
    const uint32_t bits = loadU32(type.bytes + offset);
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <class T> DWORD setNumber(DWORD library, DWORD parent, LPCSTR name, DWORD id, T value, BYTE kind,
                                   UINT title, UINT wrongKind) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        Selected a;
        if (!select(zone, parent, name, id, kind, title, wrongKind, a)) return 1;
        if (!(limit<T>(a.type, tat::kMin) <= value && value <= limit<T>(a.type, tat::kMax)))
            return report(title, 1151);
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        foundation::storeU32(a.bytes + att::kValue, bits);
        return writeRecord(zone, a.id, a.bytes) ? 0 : report(title, 1);
    });
}

template <class T> DWORD getNumber(DWORD library, DWORD parent, LPCSTR name, DWORD id, T* value, BYTE kind,
                                   UINT title, UINT wrongKind) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        Selected a;
        if (!select(zone, parent, name, id, kind, title, wrongKind, a)) return 1;
        if (value) {
            const uint32_t bits = loadU32(a.bytes + att::kValue);
            std::memcpy(value, &bits, sizeof bits);
        }
        return 0;
    });
}

} // namespace
} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_AttSetStrDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, LPCSTR text) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        Selected a;
        if (!select(zone, parent, name, id, kString, 1140, 1143, a)) return 1;
        if (text && std::strlen(text) > a.type.bytes[tat::kMax]) return report(1140, 1142);
        replaceAtom(zone, a.bytes + att::kValue, text);
        return writeRecord(zone, a.id, a.bytes) ? 0 : report(1140, 1);
    });
}

DWORD BG_AttGetStrDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, char* buffer) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        Selected a;
        if (!select(zone, parent, name, id, kString, 1170, 1143, a)) return 1;
        if (buffer) readAtom(zone, loadU16(a.bytes + att::kValue), buffer);
        return 0;
    });
}

DWORD BG_AttSetLngDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, LONG value) {
    return setNumber<LONG>(library, parent, name, id, value, kLong, 1150, 1152);
}

DWORD BG_AttSetFltDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, float value) {
    return setNumber<float>(library, parent, name, id, value, kFloat, 1160, 1161);
}

DWORD BG_AttGetLngDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, LONG* value) {
    return getNumber<LONG>(library, parent, name, id, value, kLong, 1180, 1152);
}

DWORD BG_AttGetFltDef(DWORD library, DWORD parent, LPCSTR name, DWORD id, float* value) {
    return getNumber<float>(library, parent, name, id, value, kFloat, 1190, 1161);
}

} // extern "C"
