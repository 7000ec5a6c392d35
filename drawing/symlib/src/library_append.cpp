// Copying or updating the symbols of one library from another: the attribute types
// first (namesakes kept as they are), then the symbols with everything they carry.
#include "symbol_names.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

int append(WORD source, WORD target, WORD mode) {
    if (mode != 0x100 && mode != 0x200) return report(570, 571);
    if (!stringTableOf(source) || !stringTableOf(target)) return report(570, 1);
    std::vector<DWORD> ids;
    if (!recordsOf(source, kTat, ids)) return report(570, 1);
    for (DWORD type : ids) {
        BYTE t[tat::kSize];
        char name[kNameSize] = {};
        if (!readRecord(source, type, kTat, t)) return report(570, 1);
        std::memcpy(name, t + tat::kName, kNameSize - 1);
        if (!iBG_TypAttCop(source, name, target, 1)) return report(570, 1);
    }
    if (!recordsOf(mode == 0x100 ? source : target, kSym, ids)) return report(570, 1);
    for (DWORD symbol : ids) {
        DWORD from = symbol;
        if (mode == 0x200) {
            BYTE r[sym::kSize];
            if (!readRecord(target, symbol, kSym, r)) return report(570, 1);
            long found = findSymbol(source, symbolName(r).c_str());
            if (found < 0) return report(570, 1);
            if (found == 0) continue;
            from = DWORD(found);
        }
        if (!copySymbol(source, from, target, nullptr, 2)) return report(570, 1);
    }
    return 0;
}

} // namespace
} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_BibAppend(DWORD source, DWORD target, WORD mode) {
    const int failed = append(WORD(source), WORD(target), mode);
    DM_Unlock(WORD(source));
    DM_Unlock(WORD(target));
    return DWORD(failed);
}

} // extern "C"
