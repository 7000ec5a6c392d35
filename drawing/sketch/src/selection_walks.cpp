// The walks of the selection and of the display order: the pick test by point with its
// cycling candidates, selection by rectangle, the next selected or displayed object, the
// attribute texts of a selected symbol, deleting the selection, and moving the selected
// objects to the back or the front of their layers.
#include <vector>

#include "data_model.h"
#include "objects.h"
#include "selection.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

DWORD activeMask(WORD zone, const BYTE* header) {
    const BYTE* layer = static_cast<const BYTE*>(DM_RECAdr(zone, getU32(header + hdr::kCurrentLayer)));
    return layer ? getU32(layer + kCalMask) : 0;
}

} // namespace

DWORD layerMaskOf(WORD zone, DWORD layer) {
    const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(zone, layer));
    return record ? getU32(record + kCalMask) : 0;
}

DWORD restrictedMask(WORD zone, const BYTE* header) {
    return mode4(header) ? getU32(header + hdr::kVisibleMask) : activeMask(zone, header);
}

int IG_ListSelAllAtt(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kSym) return 0;
    DWORD text = 0;
    if (DM_RELDir(zone, id, kRelSymTxt, &text) != 0) return report(4050, 1);
    for (int left = DM_RECNbr(zone, kTxt); text && left >= 0; --left) {
        if (IG_ListSelPutObj(zone, header, text, repaint) != 0) return report(4050, 1);
        if (DM_RELNxt(zone, kRelSymTxt, text, &text) != 0) return report(4050, 1);
    }
    return 0;
}

int IG_ListSelGetNxt(WORD zone, DWORD layerMask, DWORD previous, DWORD* next) {
    *next = 0;
    bool passed = previous == 0;
    bool ok = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        if (!passed) {
            passed = id == previous;
            return true;
        }
        BYTE image[kObjectBufferSize];
        if (!readRecord(zone, id, image)) return false;
        if (!isSelected(image)) return true;
        *next = id;
        return false;
    });
    if (!ok && !*next) return report(4030, 1);
    return 0;
}

// The walk keeps no position of its own: each step starts from where `previous` lies in
// the store now and follows its links (the layer it is chained to, the next object of that
// chain, the next layer of the mask). A step costs the same at any place of the drawing,
// and objects added, deleted or moved between two steps are met as the chains now hold
// them; an object that no longer lies on a layer of the mask ends the walk.
int IG_ListAffGetNxt(WORD zone, BYTE* header, DWORD layerMask, DWORD previous, DWORD* next) {
    *next = 0;
    if (!layerMask) layerMask = getU32(header + hdr::kVisibleMask);
    DWORD layer = 0;
    if (previous) {
        if (!isObjectType(idType(previous)) || !DM_RECExi(zone, previous)) return 0;
        if (DM_RELInv(zone, previous, kChainLayer, &layer) != 0) return report(4205, 1);
        if (!layer || !(layerMaskOf(zone, layer) & layerMask)) return 0;
        if (DM_RELNxt(zone, kChainLayer, previous, next) != 0) return report(4205, 1);
        if (*next) return 0;
    }
    // The first object of the next layer of the mask that holds one; the layers are few
    // and each is visited once.
    for (;;) {
        if (DM_RECNxt(zone, kCal, layer, &layer) != 0) return report(4205, 1);
        if (!layer) return 0;
        if (!(layerMaskOf(zone, layer) & layerMask)) continue;
        if (DM_RELDir(zone, layer, kChainLayer, next) != 0) return report(4205, 1);
        if (*next) return 0;
    }
}

int IG_ListSelByRect(WORD zone, BYTE* header, int operation, DWORD layerMask, const RECT* area, RECT* repaint) {
    if (operation != 1 && operation != 2) return report(4040, 1716);
    if (IG_DataIsCompact(zone)) return 0;
    if (!layerMask) layerMask = restrictedMask(zone, header);
    std::vector<DWORD> collected;
    RECT graphics{};
    BYTE image[kObjectBufferSize];
    bool ok = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        if (!readRecord(zone, id, image)) return false;
        RECT rect = getRect(image + kHeadRect);
        bool enclosed = QO_RcRctCntRct(area, &rect) != 0;
        bool selected = isSelected(image);
        RECT graphic{};
        if (operation == 1 && enclosed && !selected) {
            IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
            unite(graphics, graphic);
        }
        if (operation == 2 && enclosed && selected) {
            IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
            uniteInto(repaint, graphic);
        }
        if ((operation == 1 && (enclosed || selected)) || (operation == 2 && selected && !enclosed))
            collected.push_back(id);
        return true;
    });
    if (!ok) return report(4040, 1);
    if (operation == 2 && IG_ListSelRemove(zone, header, nullptr, nullptr) != 0) return report(4040, 1);
    for (DWORD id : collected)
        if (IG_ListSelPutObj(zone, header, id, nullptr) != 0) return report(4040, 1);
    if (operation == 1) uniteInto(repaint, graphics);
    return 0;
}

int IG_ListSelPtTest(WORD zone, BYTE* header, DWORD layerMask, const POINT* point, WORD* selectedCount,
                     DWORD* lastSelected, DWORD* candidate) {
    if (!layerMask) layerMask = restrictedMask(zone, header);
    WORD count = 0;
    DWORD last = 0, lastFree = 0, firstFree = 0, firstFreeAfter = 0;
    BYTE image[kObjectBufferSize];
    bool ok = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        if (!IG_DataIsPtInObj(zone, header, id, point)) return true;
        if (!readRecord(zone, id, image)) return false;
        if (isSelected(image)) {
            last = id, ++count;
        } else {
            lastFree = id;
            if (!firstFree) firstFree = id;
            if (count && !firstFreeAfter) firstFreeAfter = id;
        }
        return true;
    });
    if (!ok) return report(4045, 1);
    if (selectedCount) *selectedCount = count;
    if (lastSelected) *lastSelected = last;
    if (candidate) *candidate = !count ? lastFree : firstFreeAfter ? firstFreeAfter : firstFree;
    return 0;
}

int IG_ListSelDelete(WORD zone, BYTE* header, RECT* repaint) {
    std::vector<DWORD> ids;
    if (!selectedObjects(zone, ids)) return report(4025, 1);
    uniteInto(repaint, getRect(header + hdr::kGraphSelectRect));
    if (IG_ListSelRemove(zone, header, nullptr, nullptr) != 0) return report(4025, 1);
    for (DWORD id : ids) {
        if (DM_RECExi(zone, id) && IG_DataObjDelete(zone, header, id, FALSE, nullptr) != 0) return report(4025, 1);
    }
    putRect(header + hdr::kSelectRect, RECT{});
    putRect(header + hdr::kGraphSelectRect, RECT{});
    return IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) ? report(4025, 1) : 0;
}

int IG_ListAffMovSel(WORD zone, BYTE* header, int operation, RECT* repaint) {
    if (operation != 1 && operation != 2) return report(4220, 1716);
    std::vector<DWORD> layers, objects, moved, kept;
    if (!layersOfMask(zone, 0xFFFFFFFF, layers)) return report(4220, 1);
    BYTE image[kObjectBufferSize];
    for (DWORD layer : layers) {
        if (!objectsOfLayer(zone, layer, objects)) return report(4220, 1);
        moved.clear(), kept.clear();
        for (DWORD id : objects) {
            if (!readRecord(zone, id, image)) return report(4220, 1);
            (isSelected(image) ? moved : kept).push_back(id);
        }
        if (moved.empty()) continue;
        // The layer's list is rebuilt: the moved objects keep their relative order.
        if (operation == 1) moved.insert(moved.end(), kept.begin(), kept.end());
        else moved.insert(moved.begin(), kept.begin(), kept.end());
        if (DM_RELZer(zone, layer, kChainLayer) != 0) return report(4220, 1);
        for (DWORD id : moved)
            if (DM_RELAdd(zone, kChainLayer, layer, id) != 0) return report(4220, 1);
    }
    uniteInto(repaint, getRect(header + hdr::kGraphSelectRect));
    return 0;
}

} // namespace sketch
