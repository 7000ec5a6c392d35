// Symbols: name (unique key of at most 7 characters), label, very-compact graphic owned
// by the library, active positions, orientation and class code.
#include <string>

#include "sketch/sketch.h"
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;

// Every check first, then the changes: a refused modification changes nothing.
int modifySymbol(WORD zone, DWORD id, const char* name, const char* label, WORD graphic, BYTE orientation,
                 BYTE code, SymbolNamesEdit& names, UINT title) {
    if (orientation > 3) return report(title, 822);
    BYTE r[sym::kSize];
    if (!readRecord(zone, id, kSym, r)) return report(title, 800);
    if (name && std::strlen(name) >= kNameSize) return report(title, 823);
    if (label && std::strlen(label) >= kTextSize) return report(title, 824);
    if (name) {
        long other = findSymbol(zone, name);
        if (other < 0) return report(title, 1);
        if (other > 0 && DWORD(other) != id) return report(title, 821);
        names.rename(id, symbolName(r).c_str(), name);
        storeName(r + sym::kName, name);
    }
    if (label) replaceAtom(zone, r + sym::kLabel, label);
    DWORD stored = loadU16(r + sym::kGraphic);
    if (stored && stored != graphic) EG_VCompactFree(&stored);
    putWord(r + sym::kGraphic, graphic);
    r[sym::kOrientation] = orientation;
    r[sym::kClass] = code;
    return writeRecord(zone, id, r) ? 0 : report(title, 1);
}

int deleteSymbol(WORD zone, DWORD id, SymbolNamesEdit& names, UINT title) {
    BYTE r[sym::kSize];
    if (!readRecord(zone, id, kSym, r)) return report(title, 800);
    names.rename(id, symbolName(r).c_str(), "");
    if (emptySymbol(zone, id, r) != 0) return report(title, 1);
    return DM_RECDel(zone, id, TRUE) != 0 ? report(title, 1) : 0;
}

} // namespace

int emptySymbol(WORD zone, DWORD symbol, BYTE* bytes) {
    replaceAtom(zone, bytes + sym::kLabel, nullptr);
    DWORD graphic = loadU16(bytes + sym::kGraphic);
    if (graphic) EG_VCompactFree(&graphic);
    putWord(bytes + sym::kGraphic, 0);
    if (!writeRecord(zone, symbol, bytes)) return 1;
    std::vector<DWORD> attributes, points;
    if (!relatedRecords(zone, symbol, kRelSymAtt, attributes) || !relatedRecords(zone, symbol, kRelSymPtc, points))
        return 1;
    for (DWORD a : attributes)
        if (removeAttribute(zone, a) != 0) return 1;
    for (DWORD p : points)
        if (deletePoint(zone, p) != 0) return 1;
    return 0;
}

DWORD symbolOfParent(WORD zone, DWORD parent) {
    if (typeOf(parent) == kSym) return DM_RECExi(zone, parent) ? parent : 0;
    DWORD symbol = 0;
    if (typeOf(parent) != kPtc || DM_RELInv(zone, parent, kRelSymPtc, &symbol) != 0) return 0;
    return symbol;
}

bool attributesUnder(WORD zone, DWORD symbol, std::vector<DWORD>& attributes) {
    std::vector<DWORD> points, more;
    if (!relatedRecords(zone, symbol, kRelSymAtt, attributes) || !relatedRecords(zone, symbol, kRelSymPtc, points))
        return false;
    for (DWORD p : points) {
        if (!relatedRecords(zone, p, kRelPtcAtt, more)) return false;
        attributes.insert(attributes.end(), more.begin(), more.end());
    }
    return true;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_SymCreate(DWORD library, LPCSTR name, WORD graphic, LPCSTR label, BYTE orientation, BYTE code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!name || !*name || !graphic) return report(810, 1), 0;
        SymbolNamesEdit names(zone);
        DWORD id = 0;
        BYTE r[sym::kSize] = {};
        r[sym::kActive] = 1; // position 0 is always active
        if (DM_RECCre(zone, kSym, &id) != 0 || !writeRecord(zone, id, r)) return report(810, 1), 0;
        if (modifySymbol(zone, id, name, label, graphic, orientation, code, names, 810) != 0) {
            // The graphic was not taken: it stays the caller's.
            deleteSymbol(zone, id, names, 810);
            return 0;
        }
        return id;
    });
}

DWORD BG_SymModify(DWORD library, DWORD symbol, LPCSTR name, LPCSTR label, WORD graphic, BYTE orientation,
                   BYTE code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        SymbolNamesEdit names(zone);
        return modifySymbol(zone, symbol, name, label, graphic, orientation, code, names, 820);
    });
}

DWORD BG_SymDelete(DWORD library, DWORD symbol) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        SymbolNamesEdit names(zone);
        return deleteSymbol(zone, symbol, names, 830);
    });
}

DWORD BG_SymGetDef(DWORD library, DWORD symbol, char* name, char* label, WORD* graphic, BYTE* orientation,
                   BYTE* active, BYTE* code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[sym::kSize];
        if (!readRecord(zone, symbol, kSym, r)) return report(840, 800);
        if (name) std::strcpy(name, symbolName(r).c_str());
        if (label) readAtom(zone, loadU16(r + sym::kLabel), label);
        if (graphic) *graphic = loadU16(r + sym::kGraphic);
        if (orientation) *orientation = r[sym::kOrientation];
        if (active) *active = r[sym::kActive];
        if (code) *code = r[sym::kClass];
        return 0;
    });
}

DWORD BG_SymLocate(DWORD library, LPCSTR name, WORD* graphic, BYTE* orientation, BYTE* active) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!name) return report(850, 1), DWORD(-1);
        long id = findSymbol(zone, name);
        if (id < 0) return report(850, 1), DWORD(-1);
        if (id == 0) return DWORD(0);
        BYTE r[sym::kSize];
        if (!readRecord(zone, DWORD(id), kSym, r)) return report(850, 1), DWORD(-1);
        if (graphic) *graphic = loadU16(r + sym::kGraphic);
        if (orientation) *orientation = r[sym::kOrientation];
        if (active) *active = r[sym::kActive];
        return DWORD(id);
    });
}

DWORD BG_SymGetNxt(DWORD library, DWORD previous) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (previous && typeOf(previous) != kSym) return report(880, 800), 0;
        DWORD next = 0;
        return DM_RECNxt(zone, kSym, previous, &next) == 0 ? next : (report(880, 1), 0);
    });
}

DWORD BG_SymDWIDtoOCC(DWORD library, DWORD symbol) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (typeOf(symbol) != kSym || !DM_RECExi(zone, symbol)) return report(920, 800), 0;
        return symbol >> 16;
    });
}

DWORD BG_SymOCCtoDWID(DWORD library, DWORD occurrence) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        const DWORD id = (occurrence << 16) | kSym;
        if (occurrence == 0 || occurrence > 0xFFFF || !DM_RECExi(zone, id)) return report(925, 800), 0;
        return id;
    });
}

DWORD BG_SymOCCnbr(DWORD library, DWORD* highest) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        DWORD max = 0;
        const int count = DM_RECNbr(zone, kSym);
        if (count < 0 || DM_RECMax(zone, kSym, &max) != 0) return report(930, 1), DWORD(-1);
        if (highest) *highest = max;
        return DWORD(count);
    });
}

} // extern "C"
