// Symbols and generic symbols: a generic symbol owns a very-compact block, a name and a
// label; a symbol places it with its own transformation (a private generic symbol, with an
// empty name, holds the placement in its block instead). Symbols copy, transform, draw and
// free through the operation tables; a generic symbol goes with its last symbol.
#include <cstdio>
#include <cstring>

#include "generic_names.h"
#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

namespace sketch {
namespace {

constexpr int kSymGraphRectAt = kSymGraphRect;

struct Generic {
    WORD block = 0;
    char name[kNameLimit] = {};
    WORD label = 0;
};

bool readGeneric(WORD zone, DWORD id, Generic& g) {
    BYTE record[kSygRecordSize];
    if (idType(id) != kSyg || DM_RECSwp(zone, id, 0, record) != 0) return false;
    g.block = getU16(record + kSygGraphics);
    std::memcpy(g.name, record + kSygName, kNameLimit - 1);
    g.label = getU16(record + kSygLabel);
    return true;
}

// The generic symbol of a symbol and its definition; false after a trace.
bool genericOf(WORD zone, DWORD symbol, DWORD* generic, Generic& g) {
    return DM_RELInv(zone, symbol, kRelSygSym, generic) == 0 && *generic && readGeneric(zone, *generic, g);
}

void uniteGraph(RECT* repaint, const BYTE* image) {
    if (repaint) unite(*repaint, getRect(image + kSymGraphRectAt));
}

} // namespace

int IG_SymgMakeUName(WORD, BYTE* header, char name[kNameLimit]) {
    DWORD counter = getU32(header + hdr::kObjectCounter);
    std::snprintf(name, kNameLimit, "__Sketch2__%ld", long(counter));
    putU32(header + hdr::kObjectCounter, counter + 1);
    return 0;
}

int IG_SymgCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, WORD block, DWORD* id) {
    *id = 0;
    if (checkNameAndLabel(3005, name, label) != 0) return 1;
    char chosen[kNameLimit] = {};
    if (name) std::strcpy(chosen, name);
    else IG_SymgMakeUName(zone, header, chosen);
    if (chosen[0]) {
        DWORD found = 0;
        if (!findByName(zone, kFieldSygName, chosen, &found)) return report(3005, 1);
        if (found) {
            Generic g;
            if (!readGeneric(zone, found, g)) return report(3005, 1);
            if (!block || (g.block && IG_VCptIdentical(g.block, block) == 1)) {
                *id = found;
                return -1;
            }
            // Another graphic under the same name gets a name of its own.
            IG_SymgMakeUName(zone, header, chosen);
        }
    }
    if (!block) return report(3005, 1);
    WORD copy = IG_VCptCopy(block);
    if (!copy) return report(3005, 1);
    SG_UnlockSeg(copy);
    DWORD created = 0;
    if (DM_RECCre(zone, kSyg, &created) != 0) {
        IG_VCptFree(&copy);
        return report(3005, 1);
    }
    BYTE record[kSygRecordSize] = {};
    putU16(record + kSygGraphics, copy);
    std::strcpy(reinterpret_cast<char*>(record + kSygName), chosen);
    putU16(record + kSygLabel, addLabel(header, label));
    if (DM_RECSwp(zone, created, 1, record) != 0) {
        ST_ModStrTab(getU16(header + hdr::kStringTable), getU16(record + kSygLabel), -1);
        IG_VCptFree(&copy);
        DM_RECDel(zone, created, TRUE);
        return report(3005, 1);
    }
    *id = created;
    return 0;
}

DWORD IG_SymgDupIfNeed(WORD sourceZone, BYTE* sourceHeader, DWORD generic, WORD targetZone, BYTE* targetHeader) {
    Generic g;
    if (!readGeneric(sourceZone, generic, g)) return report(3010, 1), 0;
    if (sourceZone == targetZone && g.name[0]) return generic;
    char label[kLabelLimit] = {};
    ST_GetStrTab(getU16(sourceHeader + hdr::kStringTable), g.label, kLabelLimit, label);
    DWORD id = 0;
    int result = IG_SymgCreate(targetZone, targetHeader, g.name, label, g.block, &id);
    if (g.block) SG_UnlockSeg(g.block);
    if (result != 0 && result != -1) return report(3010, 1), 0;
    return id;
}

int IG_SymgDelete(WORD zone, BYTE* header, DWORD id, BOOL force, RECT* repaint) {
    if (idType(id) != kSyg) return report(3015, 1);
    DWORD symbol = 0;
    if (DM_RELDir(zone, id, kRelSygSym, &symbol) != 0) return report(3015, 1);
    if (symbol && !force) return -1;
    for (int left = DM_RECNbr(zone, kSym); symbol && left >= 0; --left) {
        if (IG_DataObjDelete(zone, header, symbol, FALSE, repaint) != 0) return report(3015, 1);
        if (!DM_RECExi(zone, id)) return 0; // its last symbol took it along
        if (DM_RELDir(zone, id, kRelSygSym, &symbol) != 0) return report(3015, 1);
    }
    Generic g;
    if (!readGeneric(zone, id, g)) return report(3015, 1);
    if (g.label) ST_ModStrTab(getU16(header + hdr::kStringTable), g.label, -1);
    if (g.block) IG_VCptFree(&g.block);
    return DM_RECDel(zone, id, TRUE) ? report(3015, 1) : 0;
}

int IG_SymbInitData(WORD zone, BYTE*, DWORD id) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kSym || !readRecord(zone, id, image)) return report(3200, 1);
    writeTransform(image + kSymPlacement, EgTransform{});
    putU32(image + kSymCharacteristic, 0);
    putRect(image + kSymGraphRectAt, RECT{});
    return writeRecord(zone, id, image) ? 0 : report(3200, 1);
}

DWORD IG_SymbCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, const POINT* at, double xScale, double yScale,
                    short angle, WORD block) {
    if (angle % 900 != 0) return report(3205, 3206, angle / 10, angle % 10), 0;
    auto fail = [&](UINT message) {
        if (name && name[0]) return report(3205, 3207, name), DWORD(0);
        return report(3205, message), DWORD(0);
    };
    DWORD generic = 0;
    int made = IG_SymgCreate(zone, header, name, label, block, &generic);
    if (made != 0 && made != -1) return fail(1);
    Generic g;
    if (!readGeneric(zone, generic, g) || !g.block) return fail(1);
    EgTransform placement;
    placement.xScale = xScale, placement.yScale = yScale, placement.angle = angle;
    placement.dx = at ? at->x : 0, placement.dy = at ? at->y : 0;
    RECT rect{};
    IG_VCptInflate(g.block, nullptr, 0, &rect, nullptr);
    const bool isPrivate = g.name[0] == 0;
    if (isPrivate) {
        // The block itself takes the whole placement; the symbol keeps the identity.
        if (IG_VCptTransform(g.block, &placement, nullptr, nullptr, nullptr, nullptr) != 0) return fail(1);
        IG_VCptInflate(g.block, nullptr, 0, &rect, nullptr);
        placement = EgTransform{};
    } else {
        POINT offset{placement.dx, placement.dy};
        int quarters = ((angle / 900) % 4 + 4) % 4;
        QO_RcTransform(xScale, yScale, quarters, &offset, &rect);
        QO_RcCorrect(&rect);
    }
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kSym, &rect, &id) != 0) return SG_UnlockSeg(g.block), fail(1);
    BYTE image[kObjectBufferSize];
    RECT graphic{};
    bool ok = readRecord(zone, id, image) &&
              IG_VCptTranRcGra(g.block, isPrivate ? nullptr : &placement, &graphic) == 0;
    SG_UnlockSeg(g.block);
    if (ok) {
        writeTransform(image + kSymPlacement, placement);
        putRect(image + kSymGraphRectAt, graphic);
        ok = writeRecord(zone, id, image) && DM_RELAdd(zone, kRelSygSym, generic, id) == 0;
    }
    if (!ok) {
        IG_DataObjDelete(zone, header, id, TRUE, nullptr);
        return fail(1);
    }
    return id;
}

int IG_SymbCopy(WORD sourceZone, BYTE* sourceHeader, DWORD sourceId, const EgTransform* transform, WORD targetZone,
                BYTE* targetHeader, DWORD targetId) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != kSym || !copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, kSymRecordSize))
        return report(3210, 1);
    DWORD generic = 0;
    if (DM_RELInv(sourceZone, sourceId, kRelSygSym, &generic) != 0 || !generic) return report(3210, 1);
    DWORD target = IG_SymgDupIfNeed(sourceZone, sourceHeader, generic, targetZone, targetHeader);
    if (!target || DM_RELAdd(targetZone, kRelSygSym, target, targetId) != 0) return report(3210, 1);
    if (transform && IG_SymbTransform(targetZone, targetHeader, targetId, transform, nullptr) != 0)
        return report(3210, 1);
    return 0;
}

int IG_SymbFree(WORD zone, BYTE*, DWORD id, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kSym || !readRecord(zone, id, image)) return report(3220, 1);
    std::vector<DWORD> texts;
    DWORD text = 0;
    if (DM_RELDir(zone, id, kRelSymTxt, &text) != 0) return report(3220, 1);
    for (int left = DM_RECNbr(zone, kTxt); text && left >= 0; --left) {
        texts.push_back(text);
        if (DM_RELNxt(zone, kRelSymTxt, text, &text) != 0) return report(3220, 1);
    }
    // The texts stay as plain texts: they lose their symbol and their generic attribute.
    BYTE* header = headerOf(zone);
    for (DWORD t : texts) {
        DWORD generic = 0;
        if (DM_RELInv(zone, t, kRelAtgTxt, &generic) != 0) return report(3220, 1);
        DM_RELDel(zone, id, kRelSymTxt, t);
        if (generic) {
            DM_RELDel(zone, generic, kRelAtgTxt, t);
            IG_AttgDelete(zone, header, generic, FALSE, nullptr);
        }
    }
    uniteGraph(repaint, image);
    return 0;
}

int IG_SymbDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kSym || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(3225, 1);
    return 0;
}

bool privateGraphicsOf(WORD zone, DWORD symbol, DWORD* generic, WORD* block) {
    Generic g;
    if (!genericOf(zone, symbol, generic, g)) return false;
    *block = g.name[0] ? 0 : g.block;
    return true;
}

bool swapGraphics(WORD zone, DWORD generic, WORD* block) {
    BYTE record[kSygRecordSize];
    if (idType(generic) != kSyg || DM_RECSwp(zone, generic, 0, record) != 0) return false;
    WORD held = getU16(record + kSygGraphics);
    putU16(record + kSygGraphics, *block);
    if (DM_RECSwp(zone, generic, 1, record) != 0) return false;
    *block = held;
    return true;
}

int IG_SymbTransform(WORD zone, BYTE*, DWORD id, const EgTransform* transform, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    DWORD generic = 0;
    Generic g;
    if (idType(id) != kSym || !readRecord(zone, id, image) || !genericOf(zone, id, &generic, g) || !g.block)
        return report(3235, 1);
    uniteGraph(repaint, image);
    RECT rect = getRect(image + kHeadRect);
    if (transform && !transformRect(transform, rect)) return report(3235, 1);
    RECT graphic{};
    int failed;
    if (g.name[0]) {
        EgTransform own = readTransform(image + kSymPlacement), composed = own;
        failed = (transform && !IG_TransfCompose(&own, transform, &composed)) ||
                 IG_VCptTranRcGra(g.block, &composed, &graphic) != 0;
        if (!failed) writeTransform(image + kSymPlacement, composed);
    } else {
        failed = (transform && IG_VCptTransform(g.block, transform, nullptr, nullptr, nullptr, nullptr) != 0) ||
                 IG_VCptTranRcGra(g.block, nullptr, &graphic) != 0;
    }
    SG_UnlockSeg(g.block);
    if (failed) return report(3235, 1);
    putRect(image + kHeadRect, rect);
    putRect(image + kSymGraphRectAt, graphic);
    if (!writeRecord(zone, id, image)) return report(3235, 1);
    uniteGraph(repaint, image);
    return 0;
}

int IG_SymbDraw(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    DWORD generic = 0;
    Generic g;
    if (idType(id) != kSym || !readRecord(zone, id, image) || !genericOf(zone, id, &generic, g) || !g.block)
        return report(3240, 1);
    EgTransform own = readTransform(image + kSymPlacement), placed = own;
    const EgTransform* used = transform;
    if (g.name[0]) {
        if (transform && !IG_TransfCompose(&own, transform, &placed)) return SG_UnlockSeg(g.block), report(3240, 1);
        used = &placed;
    }
    int failed = IG_VCptDraw(dc, metafile, header, g.block, 0xFFFFFFFF, ghost, isSelected(image), nullptr, used);
    SG_UnlockSeg(g.block);
    return failed ? report(3240, 1) : 0;
}

} // namespace sketch
