// The core of the selection that every editing operation goes through: the chain from the
// header to the selected objects (in selection order) and the selected flag of each
// object, kept in step; and the rectangles recomputed from them (selection rectangles and
// drawing extents). A compact drawing has no selection: these then do nothing.
#include <vector>

#include "data_model.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

bool setSelectedFlag(WORD zone, DWORD id, bool on) {
    BYTE* record = static_cast<BYTE*>(DM_RECAdr(zone, id));
    if (!record) return false;
    WORD flags = getU16(record + kHeadFlags);
    putU16(record + kHeadFlags, on ? flags | kSelectedFlag : flags & ~kSelectedFlag);
    return true;
}

// Unions of the object and graphic rectangles of `ids`, restricted to the layers of mask.
bool unionsOf(WORD zone, BYTE* header, const std::vector<DWORD>& ids, DWORD mask, RECT& all, RECT& allGraphic,
              RECT& masked, RECT& maskedGraphic) {
    all = allGraphic = masked = maskedGraphic = RECT{};
    const bool everyLayer = mask == 0xFFFFFFFF;
    BYTE image[kObjectBufferSize];
    for (DWORD id : ids) {
        // An object's record is read where it lies, not copied: every drawing has this
        // library's schema (a stream's zone is carried into it), whose record of each
        // object type holds every field read here, and a drawing read from a file unites
        // all its objects. Anything else a chain may name is copied as before.
        const BYTE* record = nullptr;
        if (isObjectType(idType(id))) record = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        else if (readRecord(zone, id, image)) record = image;
        if (!record) return false;
        RECT rect = getRect(record + kHeadRect), graphic{};
        IG_DataGraphRect(zone, header, id, record, nullptr, &graphic);
        toolbelt::maximizeRect(rect, all);
        toolbelt::maximizeRect(graphic, allGraphic);
        if (everyLayer) continue;
        DWORD layer = 0;
        if (DM_RELInv(zone, id, kChainLayer, &layer) != 0) return false;
        const BYTE* l = static_cast<const BYTE*>(DM_RECAdr(zone, layer));
        if (!l || !(getU32(l + kCalMask) & mask)) continue;
        unite(masked, rect);
        unite(maskedGraphic, graphic);
    }
    if (everyLayer) masked = all, maskedGraphic = allGraphic;
    return true;
}

} // namespace

bool selectedObjects(WORD zone, std::vector<DWORD>& ids) {
    ids.clear();
    if (IG_DataIsCompact(zone)) return true;
    int count = 0;
    if (DM_RELAll(zone, kHeaderId, kChainSelection, 0, &count, nullptr) != 0) return false;
    ids.resize(size_t(count));
    if (count && DM_RELAll(zone, kHeaderId, kChainSelection, count, &count, ids.data()) != 0) return false;
    return true;
}

int IG_ListSel_IsObj(WORD zone, const BYTE*, DWORD id) {
    BYTE image[kObjectBufferSize];
    return readRecord(zone, id, image) && isSelected(image) ? 1 : 0;
}

int IG_ListSelPutObj(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (IG_DataIsCompact(zone)) return 0;
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(4000, 1);
    if (isSelected(image)) return 0;
    if (DM_RELAdd(zone, kChainSelection, kHeaderId, id) != 0 || !setSelectedFlag(zone, id, true))
        return report(4000, 1);
    RECT graphic{};
    IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
    uniteInto(repaint, graphic);
    uniteField(header + hdr::kSelectRect, getRect(image + kHeadRect));
    uniteField(header + hdr::kGraphSelectRect, graphic);
    if ((header[hdr::kModes34] & 1) && IG_ListSelAllAtt(zone, header, id, repaint) != 0) return report(4000, 1);
    return 0;
}

int IG_ListSelRemObj(WORD zone, BYTE* header, DWORD id, BOOL recompute, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(4010, 1);
    if (!isSelected(image)) return 0;
    if (!setSelectedFlag(zone, id, false) || DM_RELDel(zone, kHeaderId, kChainSelection, id) != 0)
        return report(4010, 1);
    RECT graphic{};
    IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
    uniteInto(repaint, graphic);
    if (recompute && IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0) return report(4010, 1);
    return 0;
}

int IG_ListSelUnlink(WORD zone, BYTE* header, int operation) {
    std::vector<DWORD> ids;
    if (!selectedObjects(zone, ids)) return report(4015, 1);
    DWORD active = getU32(header + hdr::kCurrentLayer);
    for (DWORD id : ids) {
        if (!(operation & 1)) {
            DWORD layer = 0;
            if (DM_RELInv(zone, id, kChainLayer, &layer) != 0) return report(4015, 1);
            if (layer == active) continue;
        }
        if (!setSelectedFlag(zone, id, false) || DM_RELDel(zone, kHeaderId, kChainSelection, id) != 0)
            return report(4015, 1);
    }
    return IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) ? report(4015, 1) : 0;
}

int IG_ListSelRemove(WORD zone, BYTE* header, HWND window, RECT* repaint) {
    if (IG_DataIsCompact(zone)) return 0;
    RECT old = getRect(header + hdr::kGraphSelectRect);
    uniteInto(repaint, old);
    std::vector<DWORD> ids;
    if (!selectedObjects(zone, ids)) return report(4020, 1);
    for (DWORD id : ids)
        if (!setSelectedFlag(zone, id, false)) return report(4020, 1);
    if (DM_RELZer(zone, kHeaderId, kChainSelection) != 0) return report(4020, 1);
    putRect(header + hdr::kSelectRect, RECT{});
    putRect(header + hdr::kGraphSelectRect, RECT{});
    if (window && !ids.empty()) IG_PaintInvalRect(zone, header, window, &old);
    return 0;
}

int IG_ListSelMakRct(WORD zone, BYTE* header, DWORD layerMask, RECT* objects, RECT* graphic) {
    std::vector<DWORD> ids;
    if (!selectedObjects(zone, ids)) return report(4035, 1);
    RECT all, allGraphic, masked, maskedGraphic;
    if (!unionsOf(zone, header, ids, layerMask, all, allGraphic, masked, maskedGraphic)) return report(4035, 1);
    putRect(header + hdr::kSelectRect, all);
    putRect(header + hdr::kGraphSelectRect, allGraphic);
    if (objects) *objects = masked;
    if (graphic) *graphic = maskedGraphic;
    return 0;
}

int IG_ListAffMakRct(WORD zone, BYTE* header, DWORD layerMask, RECT* objects, RECT* graphic) {
    std::vector<DWORD> ids;
    if (!forEachObject(zone, 0xFFFFFFFF, [&](DWORD, DWORD id) { return ids.push_back(id), true; }))
        return report(4210, 1);
    RECT all, allGraphic, masked, maskedGraphic;
    if (!unionsOf(zone, header, ids, layerMask, all, allGraphic, masked, maskedGraphic)) return report(4210, 1);
    putRect(header + hdr::kExtent, all);
    putRect(header + hdr::kGraphExtent, allGraphic);
    if (objects) *objects = masked;
    if (graphic) *graphic = maskedGraphic;
    return 0;
}

} // namespace sketch
