// Copying objects of one drawing into another (or into itself) and transforming the
// objects of a drawing in place. Attribute texts are copied after the symbols, so that a
// copied text can be tied to the copy of its symbol.
#include <unordered_map>
#include <vector>

#include "object_types.h"
#include "objects.h"
#include "selection.h"
#include "transform_undo.h"

namespace sketch {

int IG_DataAppend(WORD sourceZone, BYTE* sourceHeader, DWORD layerMask, BOOL selectedOnly, BOOL attributesAlone,
                  const EgTransform* transform, WORD targetZone, BYTE* targetHeader, BOOL select, BOOL explode) {
    struct Item {
        DWORD id;
        DWORD owner; // symbol of an attribute text, 0 otherwise
    };
    std::vector<Item> items;
    RECT united{};
    BYTE image[kObjectBufferSize];
    bool walked = forEachObject(sourceZone, layerMask, [&](DWORD, DWORD id) {
        if (!readRecord(sourceZone, id, image)) return false;
        if (selectedOnly && !isSelected(image)) return true;
        DWORD owner = idType(id) == kTxt ? IG_TxtIsAnAttr(sourceZone, id) : 0;
        if (owner && selectedOnly && !attributesAlone) {
            BYTE symbol[kObjectBufferSize];
            if (!readRecord(sourceZone, owner, symbol)) return false;
            if (!isSelected(symbol)) return true;
        }
        items.push_back({id, owner});
        unite(united, getRect(image + kHeadRect));
        return true;
    });
    if (!walked) return report(1770, 1);
    if (IG_DataValidWork(targetZone, targetHeader, transform, &united, 0, nullptr, 0, 0, FALSE) != 0)
        return report(1770, 1);
    if (selectedOnly && select && sourceZone == targetZone && IG_ListSelRemove(targetZone, targetHeader, nullptr, nullptr))
        return report(1770, 1);

    std::unordered_map<DWORD, DWORD> symbolCopies;
    std::vector<DWORD> copies;
    auto undo = [&] {
        for (DWORD copy : copies) IG_DataObjDelete(targetZone, targetHeader, copy, FALSE, nullptr);
        IG_ListAffMakRct(targetZone, targetHeader, 0xFFFFFFFF, nullptr, nullptr);
        IG_ListSelMakRct(targetZone, targetHeader, 0xFFFFFFFF, nullptr, nullptr);
        return report(1770, 1);
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Item& item : items) {
            bool attribute = item.owner != 0;
            if (attribute != (pass == 1)) continue;
            DWORD copy = 0;
            if (IG_DataObjDuplic(sourceZone, sourceHeader, item.id, transform, targetZone, targetHeader, select,
                                 explode, &copy) != 0)
                return undo();
            if (!copy) continue;
            copies.push_back(copy);
            if (idType(item.id) == kSym) symbolCopies[item.id] = copy;
            auto symbol = attribute ? symbolCopies.find(item.owner) : symbolCopies.end();
            if (symbol != symbolCopies.end() && DM_RELCre(targetZone, kRelSymTxt, symbol->second, copy) != 0)
                return undo();
        }
    }
    return 0;
}

int transformObjects(WORD zone, BYTE* header, DWORD layerMask, BOOL selectedOnly, const EgTransform* transform,
                     RECT* repaint, TransformUndo& undo) {
    if (IG_DataValidWork(zone, header, transform, nullptr, zone, header, 0, layerMask, selectedOnly) != 0) return 1;
    BYTE image[kObjectBufferSize];
    // Only texts follow an angle that is not a quarter turn: when another object would
    // refuse it, nothing is tried at all.
    if (transform && transform->angle % 900 != 0) {
        bool refused = false;
        bool walked = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
            if (idType(id) == kTxt) return true;
            if (selectedOnly) {
                if (!readRecord(zone, id, image)) return false;
                if (!isSelected(image)) return true;
            }
            refused = true;
            return false;
        });
        if (refused || !walked) return 1;
    }
    bool done = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        if (selectedOnly) {
            if (!readRecord(zone, id, image)) return false;
            if (!isSelected(image)) return true;
        }
        return undo.keep(id, transform) && IG_DataObjTransf(zone, header, id, transform, FALSE, repaint) == 0;
    });
    if (!done || IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
        IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0)
        return 1;
    return 0;
}

int IG_DataTransform(WORD zone, BYTE* header, DWORD layerMask, BOOL selectedOnly, const EgTransform* transform,
                     RECT* repaint) {
    // All or nothing: a failure part way puts back the objects already transformed.
    TransformUndo undo(zone, header);
    if (transformObjects(zone, header, layerMask, selectedOnly, transform, repaint, undo) != 0) {
        undo.restore(header);
        return report(1780, 1);
    }
    return 0;
}

} // namespace sketch
