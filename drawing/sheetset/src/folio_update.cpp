// Bringing a folio of an older structure up to the current one: the records carried into
// the current schema, 16-bit entity headers widened, library references and connections
// rebuilt for the oldest versions, and old group graphics read as very-compact drawings.
#include "memguard/memguard.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Widens in place a 16-bit point (4 bytes) into 8 bytes at `to`.
void widenPoint(BYTE* from, BYTE* to) {
    const short p16[2] = {short(u16(from)), short(u16(from + 2))};
    POINT p{};
    QO_Pt16to32(p16, &p);
    storePoint(to, p);
}

void widenRect(BYTE* at) {
    const short r16[4] = {short(u16(at)), short(u16(at + 2)), short(u16(at + 4)), short(u16(at + 6))};
    RECT r{};
    QO_Rc16to32(r16, &r);
    storeRect(at, r);
}

int update16to32(WORD folio, WORD old) {
    MSG_Debug("Sheetset32 : Upgrading data to 32 bits...\n");
    for (WORD type : {kAtt, kSym, kPtc, kBou, kSeg, kGrp}) {
        std::vector<DWORD> ids;
        if (!recordsOf(folio, type, ids)) return 1;
        for (DWORD id : ids) {
            BYTE* r = record(folio, id);
            if (!r) return 1;
            r[ent::kFlags] = r[12], r[ent::kFlags2] = r[13];
            widenPoint(r + 8, r + ent::kPoint);
            widenRect(r + ent::kRect);
            if (type == kSym) {
                const BYTE* o = record(old, id);
                int length = 0, owner = 0;
                if (!o || DM_TypFld(old, 69, &owner, &length) != 0) return 1;
                put16(record(folio, id) + sym::kBib, u16(o + 17));
            }
        }
    }
    BYTE* h = header(folio);
    if (!h) return 1;
    clearCallbacks(h);
    widenRect(h + fol::kZone);
    widenRect(h + fol::kStIni);
    for (int at : {fol::kStVir, fol::kStSil, fol::kStVect}) widenPoint(h + at, h + at);
    return 0;
}

} // namespace

int iFL_FolUpdate(WORD old, int oldMajor, int oldMinor, WORD folio) {
    MSG_Debug("Mise \xe0 jour FOLIO...\n");
    auto refused = [] {
        MSG_Debug("iFL_FolUpdate : Refus\xe9\n");
        return 1;
    };
    if (DM_Update(old, folio, TRUE) != 0) return refused();
    if (oldMajor < kCurrentMajor && update16to32(folio, old) != 0) {
        MSG_Debug("iFL_FolUpdate16to32 : Refus\xe9\n");
        return refused();
    }
    if (oldMajor == 0 || oldMajor == 1) {
        std::vector<DWORD> symbols;
        if (!recordsOf(folio, kSym, symbols)) return refused();
        for (DWORD s : symbols) {
            if (oldMinor < 500) {
                const DWORD libSymbol = inverse(old, s, 130);
                if (BYTE* r = record(folio, s)) put16(r + sym::kBib, occurrenceOf(libSymbol));
            }
            if (oldMinor <= 503) {
                BYTE* r = record(folio, s);
                const BYTE* o = record(old, s);
                if (r && o && u16(r + sym::kBib) == 0) put16(r + sym::kBib, u16(o + 29));
            }
        }
        if (oldMinor < 502 && iFL_FolResetConn(folio) != 0) return refused();
    }
    // Whatever the carrying over left behind (attributes without owner, list flags no list
    // backs) is repaired before the folio is used.
    if (iFL_FolVerify(folio, oldMajor * 1000 + oldMinor, kCurrentMajor * 1000 + kCurrentMinor) != 0)
        return refused();
    return 0;
}

int iFL_FolGrpEgToEg2(WORD* graphic) {
    const int blocks = SG_GetNbrBlk(*graphic), size = SG_GetBlkSiz(*graphic);
    const BYTE* bytes = blocks > 0 && size > 0 ? static_cast<const BYTE*>(SG_GetBlkAdr(*graphic, 1)) : nullptr;
    const size_t length = bytes ? size_t(blocks) * size_t(size) : 0;
    HGLOBAL block = length ? _MEM_Alloc(0x42, length, MEM_HERE) : nullptr;
    if (block) {
        std::memcpy(_MEM_Lock(block, MEM_HERE), bytes, length);
        _MEM_Unlock(block, MEM_HERE);
    }
    SG_DeleteSeg(*graphic);
    *graphic = 0;
    const DWORD compact = block ? EG_ReadMemVCompact(block) : 0;
    if (block) _MEM_Free(block, MEM_HERE);
    if (!compact) return MSG_Debug("iFL_FolGrpEgToEg2 : Failed\n"), 1;
    *graphic = WORD(compact);
    return 0;
}

} // namespace sheetset
