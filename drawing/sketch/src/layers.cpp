// Layer records: a drawing has up to 32 layers, each an EGCAL record whose occurrence is
// the layer number and whose mask is the single bit 1 << (n - 1). They are found by mask,
// created on demand, carried over between drawings and deleted.
#include <bit>
#include <cstdio>
#include <vector>

#include "data_model.h"
#include "objects.h"
#include "selection.h"

namespace sketch {

int IG_CalcLocate(WORD zone, DWORD mask, BOOL create, DWORD* layer) {
    if (layer) *layer = 0;
    if (!isSingleBit(mask)) return report(1515, 1);
    DWORD id = 0;
    for (;;) {
        if (DM_RECNxt(zone, kCal, id, &id) != 0) return report(1515, 1);
        if (!id) break;
        const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!record) return report(1515, 1);
        if (getU32(record + kCalMask) == mask) {
            if (layer) *layer = id;
            return 0;
        }
    }
    if (create && IG_CalcCreateNew(zone, mask, nullptr, layer) > 0) return report(1515, 1);
    return 0;
}

int IG_CalcCreateNew(WORD zone, DWORD mask, const char* name, DWORD* layer) {
    if (name && std::strlen(name) >= 40) return report(1500, 1502);
    // A mask without a bit names no layer; refuse it before looking for its lowest bit.
    if (!mask) return report(1500, 1);
    int n = 1 + std::countr_zero(mask);
    DWORD existing = 0;
    if (IG_CalcLocate(zone, mask, FALSE, &existing) != 0) return report(1500, 1);
    if (existing) {
        if (layer) *layer = existing;
        return -1;
    }
    DWORD id = 0;
    int created = 0;
    if (DM_RECCrf(zone, kCal, n, &id, &created) != 0) return report(1500, 1);
    if (!created) {
        MSG_Debug("Une occurrence de calque %d existe d\xe9j\xe0 ?\n", n);
        return report(1500, 1);
    }
    BYTE* record = static_cast<BYTE*>(DM_RECAdr(zone, id));
    if (!record) return report(1500, 1);
    std::memset(record, 0, kLayerSize);
    if (name)
        std::strcpy(reinterpret_cast<char*>(record + kCalName), name);
    else
        std::snprintf(reinterpret_cast<char*>(record + kCalName), 40, "CALQUE%d", n);
    putU32(record + kCalMask, mask);
    if (layer) *layer = id;
    return 0;
}

int IG_CalcCopIfNeed(WORD sourceZone, DWORD sourceLayer, WORD targetZone, DWORD* targetLayer) {
    if (sourceZone == targetZone) {
        *targetLayer = sourceLayer;
        return 0;
    }
    const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(sourceZone, sourceLayer));
    if (!record) return report(1505, 1);
    char name[40];
    std::memcpy(name, record + kCalName, 39);
    name[39] = 0;
    if (IG_CalcCreateNew(targetZone, getU32(record + kCalMask), name, targetLayer) > 0) return report(1505, 1);
    return 0;
}

int IG_CalcDelete(WORD zone, DWORD layer, BOOL withObjects, RECT* repaint) {
    BYTE* header = headerOf(zone);
    if (!header) return report(1510, 1);
    std::vector<DWORD> objects;
    if (!objectsOfLayer(zone, layer, objects)) return report(1510, 1);
    if (!objects.empty() && !withObjects) return report(1510, 1511);
    for (DWORD id : objects)
        if (IG_DataObjDelete(zone, header, id, FALSE, repaint) != 0) return report(1510, 1);
    if (DM_RECDel(zone, layer, TRUE) != 0) return report(1510, 1);
    if (getU32(header + hdr::kCurrentLayer) == layer) {
        DWORD first = 0;
        if (DM_RECNxt(zone, kCal, 0, &first) != 0) return report(1510, 1);
        putU32(header + hdr::kCurrentLayer, first);
    }
    if (IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
        IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0)
        return report(1510, 1);
    return 0;
}

} // namespace sketch
