// Symbol positions: position 0 and up to three quarter turns of it. Activating a
// position gives every attribute of the symbol and of its connection points a placement
// for it; deactivating takes them away.
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

// Clears a position and deletes the placements made for it (those that exist).
int dropPosition(WORD zone, DWORD symbol, BYTE* r, int position) {
    r[sym::kActive] &= BYTE(~(1u << position));
    if (!writeRecord(zone, symbol, r)) return 1;
    std::vector<DWORD> attributes;
    if (!attributesUnder(zone, symbol, attributes)) return 1;
    for (DWORD a : attributes) {
        long placement = findPlacement(zone, a, position);
        if (placement < 0 || (placement > 0 && iBG_AttPosDel(zone, a, position) != 0)) return 1;
    }
    return 0;
}

} // namespace
} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_SymPosCre(DWORD library, DWORD symbol, BYTE position) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[sym::kSize];
        if (!readRecord(zone, symbol, kSym, r)) return report(860, 800);
        if (position < 1 || position > 3) return report(860, 861);
        if (r[sym::kActive] & (1u << position)) return report(860, 862);
        r[sym::kActive] |= BYTE(1u << position);
        std::vector<DWORD> attributes;
        bool ok = writeRecord(zone, symbol, r) && attributesUnder(zone, symbol, attributes);
        for (size_t i = 0; ok && i < attributes.size(); ++i) ok = iBG_AttPosCre(zone, attributes[i], position) != 0;
        if (!ok) {
            dropPosition(zone, symbol, r, position);
            return report(860, 1);
        }
        return 0;
    });
}

DWORD BG_SymPosDel(DWORD library, DWORD symbol, BYTE position) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[sym::kSize];
        if (!readRecord(zone, symbol, kSym, r)) return report(870, 800);
        if (position < 1 || position > 3) return report(870, 861);
        if (!(r[sym::kActive] & (1u << position))) return report(870, 871);
        return dropPosition(zone, symbol, r, position) != 0 ? report(870, 1) : 0;
    });
}

DWORD BG_SymPosNxt(DWORD library, DWORD symbol, BYTE position) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[sym::kSize];
        if (!readRecord(zone, symbol, kSym, r)) return report(890, 800), DWORD(-1);
        if (position > 3) return report(890, 861), DWORD(-1);
        for (int step = 1; step <= 4; ++step) {
            const int next = (position + step) % 4;
            if (r[sym::kActive] & (1u << next)) return DWORD(next);
        }
        return report(890, 891), DWORD(-1);
    });
}

DWORD BG_SymPosNbr(DWORD library, DWORD symbol) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[sym::kSize];
        if (!readRecord(zone, symbol, kSym, r)) return report(900, 800), 0;
        return DWORD(__builtin_popcount(r[sym::kActive] & 0x0F));
    });
}

} // extern "C"
