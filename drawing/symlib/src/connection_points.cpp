// Connection points of a symbol: a point in the symbol's frame, a number unique among
// the symbol's points and a code kept as given. Each may carry attributes.
#include "symlib/symlib.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

constexpr WORD kNumberField = 41;

// The symbol's point with that number: its id, 0 when none, -1 on error (two of them).
long pointNumbered(WORD zone, DWORD symbol, BYTE number) {
    DWORD ids[2] = {};
    int count = 0;
    if (DM_FLDLor(zone, symbol, kRelSymPtc, kNumberField, &number, 2, &count, ids) != 0 || count > 1) return -1;
    return count ? long(ids[0]) : 0;
}

bool isSymbol(WORD zone, DWORD id) { return typeOf(id) == kSym && DM_RECExi(zone, id); }

} // namespace

int deletePoint(WORD zone, DWORD point) {
    std::vector<DWORD> attributes;
    if (typeOf(point) != kPtc || !relatedRecords(zone, point, kRelPtcAtt, attributes)) return 1;
    for (DWORD a : attributes)
        if (removeAttribute(zone, a) != 0) return 1;
    return DM_RECDel(zone, point, TRUE) != 0;
}

} // namespace symlib

using namespace symlib;

extern "C" {

DWORD BG_PtcCreate(DWORD library, DWORD symbol, BYTE number, POINT* position, BYTE code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!stringTableOf(zone)) return report(1510, 1), 0;
        if (!isSymbol(zone, symbol)) return report(1510, 800), 0;
        long other = pointNumbered(zone, symbol, number);
        if (other < 0) return report(1510, 1), 0;
        if (other > 0) return report(1510, 1511), 0;
        BYTE r[ptc::kSize] = {};
        storePoint(r + ptc::kPoint, position ? *position : POINT{0, 0});
        r[ptc::kNumber] = number;
        r[ptc::kCode] = code;
        DWORD id = 0;
        if (DM_RECCre(zone, kPtc, &id) != 0) return report(1510, 1), 0;
        if (!writeRecord(zone, id, r) || DM_RELAdd(zone, kRelSymPtc, symbol, id) != 0) {
            DM_RECDel(zone, id, TRUE);
            return report(1510, 1), 0;
        }
        return id;
    });
}

DWORD BG_PtcDelete(DWORD library, DWORD point) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (typeOf(point) != kPtc || !DM_RECExi(zone, point)) return report(1520, 1500);
        return deletePoint(zone, point) != 0 ? report(1520, 1) : 0;
    });
}

DWORD BG_PtcLocate(DWORD library, DWORD symbol, BYTE number) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!isSymbol(zone, symbol)) return report(1530, 800), DWORD(-1);
        long id = pointNumbered(zone, symbol, number);
        return id < 0 ? (report(1530, 1), DWORD(-1)) : DWORD(id);
    });
}

DWORD BG_PtcModify(DWORD library, DWORD point, BYTE* number, POINT* position, BYTE* code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[ptc::kSize];
        if (!readRecord(zone, point, kPtc, r)) return report(1540, 1500);
        if (number && *number != r[ptc::kNumber]) {
            DWORD symbol = 0;
            if (DM_RELInv(zone, point, kRelSymPtc, &symbol) != 0 || !symbol) return report(1540, 1);
            long other = pointNumbered(zone, symbol, *number);
            if (other < 0) return report(1540, 1);
            if (other > 0 && DWORD(other) != point) return report(1540, 1511);
            r[ptc::kNumber] = *number;
        }
        if (position) storePoint(r + ptc::kPoint, *position);
        if (code) r[ptc::kCode] = *code;
        return writeRecord(zone, point, r) ? 0 : report(1540, 1);
    });
}

DWORD BG_PtcGetNxt(DWORD library, DWORD symbol, DWORD previous) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        if (!isSymbol(zone, symbol)) return report(1550, 800), 0;
        DWORD next = 0;
        int failed = previous ? DM_RELNxt(zone, kRelSymPtc, previous, &next)
                              : DM_RELDir(zone, symbol, kRelSymPtc, &next);
        return failed ? (report(1550, 1), 0) : next;
    });
}

DWORD BG_PtcGetDef(DWORD library, DWORD point, BYTE* number, POINT* position, BYTE* code) {
    return onLibrary(library, [&](WORD zone) -> DWORD {
        BYTE r[ptc::kSize];
        if (!readRecord(zone, point, kPtc, r)) return report(1560, 1500);
        if (number) *number = r[ptc::kNumber];
        if (position) *position = loadPoint(r + ptc::kPoint);
        if (code) *code = r[ptc::kCode];
        return 0;
    });
}

} // extern "C"
