// Copies of symbols within a library or into another one: the record with a copy of its
// graphic and its label re-added, then its attributes and connection points with theirs.
#include <string>

#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;

// The attributes and connection points (with theirs) of one symbol under another.
bool copyContents(WORD source, DWORD from, WORD target, DWORD to, DWORD flags) {
    std::vector<DWORD> attributes, points;
    if (!relatedRecords(source, from, kRelSymAtt, attributes) || !relatedRecords(source, from, kRelSymPtc, points))
        return false;
    for (DWORD a : attributes)
        if (!iBG_AttCopy(source, a, target, to, flags)) return false;
    for (DWORD p : points) {
        BYTE r[ptc::kSize];
        DWORD id = 0;
        if (!readRecord(source, p, kPtc, r) || DM_RECCre(target, kPtc, &id) != 0) return false;
        if (!writeRecord(target, id, r) || DM_RELAdd(target, kRelSymPtc, to, id) != 0) {
            DM_RECDel(target, id, TRUE);
            return false;
        }
        if (!relatedRecords(source, p, kRelPtcAtt, attributes)) return false;
        for (DWORD a : attributes)
            if (!iBG_AttCopy(source, a, target, id, flags)) return false;
    }
    return true;
}

} // namespace

DWORD copySymbol(WORD source, DWORD symbol, WORD target, const char* name, DWORD flags) {
    BYTE r[sym::kSize];
    if (!readRecord(source, symbol, kSym, r)) return report(910, 800), 0;
    if (name && std::strlen(name) >= kNameSize) return report(910, 823), 0;
    const std::string chosen = name ? name : symbolName(r);
    SymbolNamesEdit names(target);
    const long existing = findSymbol(target, chosen.c_str());
    if (existing < 0) return report(910, 1), 0;
    if (existing > 0 && ((flags & 0x0F) == 1 || source == target)) return DWORD(existing);
    DWORD graphic = loadU16(r + sym::kGraphic);
    if (graphic && !(graphic = EG_VCompactCopy(graphic))) return report(910, 1), 0;
    char label[kTextSize];
    readAtom(source, loadU16(r + sym::kLabel), label);
    DWORD id = DWORD(existing);
    BYTE d[sym::kSize] = {};
    bool ok = existing > 0 ? readRecord(target, id, kSym, d) && emptySymbol(target, id, d) == 0
                           : DM_RECCre(target, kSym, &id) == 0;
    if (ok) {
        std::memcpy(d, r, sym::kSize);
        storeName(d + sym::kName, chosen.c_str());
        putWord(d + sym::kGraphic, graphic);
        putWord(d + sym::kLabel, *label ? ST_AddStrTab(stringTableOf(target), label) : 0);
        ok = writeRecord(target, id, d);
        if (ok) graphic = 0; // the library's now
    }
    if (ok && existing == 0) names.rename(id, "", chosen.c_str());
    ok = ok && copyContents(source, symbol, target, id, flags);
    if (!ok) {
        if (graphic) EG_VCompactFree(&graphic);
        if (id && readRecord(target, id, kSym, d)) {
            names.rename(id, symbolName(d).c_str(), "");
            emptySymbol(target, id, d);
            DM_RECDel(target, id, TRUE);
        }
        return report(910, 1), 0;
    }
    return id;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_SymCopy(DWORD source, DWORD symbol, DWORD target, LPCSTR name, DWORD flags) {
    DWORD id = copySymbol(WORD(source), symbol, WORD(target), name, flags);
    DM_Unlock(WORD(source));
    DM_Unlock(WORD(target));
    return id;
}

} // extern "C"
