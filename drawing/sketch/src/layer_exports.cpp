// The layer exports: visible layers, the active layer, and the selected objects moved to
// the back or the front of their layers.
#include <vector>

#include "data_model.h"
#include "export_support.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"

using namespace sketch;

namespace {

int moveSelection(WORD drawing, HWND window, int operation, const char* name) {
    DrawingAccess d(drawing);
    RECT repaint{};
    if (!d || IG_ListAffMovSel(drawing, d.header(), operation, &repaint) != 0) return exportFailed(name);
    setModified(d.header());
    if (window && !rectIsEmpty(repaint)) IG_PaintInvalRect(drawing, d.header(), window, &repaint);
    return 1;
}

} // namespace

extern "C" {

DWORD EG_SetLevel(WORD drawing, HWND window, DWORD mask) {
    DrawingAccess d(drawing);
    if (!d || !mask) return exportFailed("EG_SetLevel");
    BYTE* header = d.header();
    DWORD old = getU32(header + hdr::kVisibleMask);
    DWORD visible = mask | layerMaskOf(drawing, getU32(header + hdr::kCurrentLayer));
    putU32(header + hdr::kVisibleMask, visible);
    if (visible == old) return old;
    std::vector<DWORD> layers, objects;
    if (!layersOfMask(drawing, old ^ visible, layers)) return exportFailed("EG_SetLevel");
    bool deselected = false;
    BYTE image[kObjectBufferSize];
    for (DWORD layer : layers) {
        if (!objectsOfLayer(drawing, layer, objects)) return exportFailed("EG_SetLevel");
        for (DWORD id : objects) {
            if (!readRecord(drawing, id, image)) return exportFailed("EG_SetLevel");
            if (isSelected(image)) {
                if (IG_ListSelRemObj(drawing, header, id, FALSE, nullptr) != 0) return exportFailed("EG_SetLevel");
                deselected = true;
            }
            if (window) {
                RECT graphic{};
                IG_DataGraphRect(drawing, header, id, image, nullptr, &graphic);
                IG_PaintInvalRect(drawing, header, window, &graphic);
            }
        }
    }
    if (deselected && IG_ListSelMakRct(drawing, header, 0xFFFFFFFF, nullptr, nullptr) != 0)
        return exportFailed("EG_SetLevel");
    return old;
}

DWORD EG_GetLevelView(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_GetLevelView");
    return getU32(d.header() + hdr::kVisibleMask);
}

int EG_ChangeLevelCalc(WORD drawing, DWORD layerMask) {
    auto refuse = [] {
        MSG_Debug("EG_ChangeLevelCalc : Refus\xe9\n");
        return 0;
    };
    DrawingAccess d(drawing);
    if (!d || !isSingleBit(layerMask) || !(layerMask & getU32(d.header() + hdr::kVisibleMask))) return refuse();
    BYTE* header = d.header();
    if (layerMaskOf(drawing, getU32(header + hdr::kCurrentLayer)) == layerMask) return 1;
    std::vector<DWORD> ids;
    if (!(header[hdr::kModes34] & 2) && !IG_DataIsCompact(drawing)) {
        if (!selectedObjects(drawing, ids)) return refuse();
        if (!ids.empty()) {
            MSG_Debug("L'ancien calque actif contient des s\xe9lections\n");
            return refuse();
        }
    }
    DWORD layer = 0;
    if (IG_CalcLocate(drawing, layerMask, TRUE, &layer) != 0 || !layer) return refuse();
    putU32(header + hdr::kCurrentLayer, layer);
    return 1;
}

DWORD EG_RetrieveLevelCalc(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_RetrieveLevelCalc");
    return layerMaskOf(drawing, getU32(d.header() + hdr::kCurrentLayer));
}

int EG_BackSelectObject(WORD drawing, HWND window) { return moveSelection(drawing, window, 1, "EG_BackSelectObject"); }

int EG_FrontSelectObject(WORD drawing, HWND window) {
    return moveSelection(drawing, window, 2, "EG_FrontSelectObject");
}

} // extern "C"
