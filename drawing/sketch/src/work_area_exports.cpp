// Exports of the drawing's extents, work area, work modes and modified flag.
#include "export_support.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"

using namespace sketch;

extern "C" {

int EG_RetrieveRectEncombre(WORD h, RECT* out) {
    DrawingAccess d(h);
    if (!d || !out) return exportFailed("EG_RetrieveRectEncombre");
    *out = getRect(d.header() + hdr::kExtent);
    return 1;
}

int EG_RetrieveRectGraphic(WORD h, DWORD layerMask, int flag, RECT* out) {
    DrawingAccess d(h);
    if (!d || !out) return exportFailed("EG_RetrieveRectGraphic");
    if (layerMask == 0xFFFFFFFF) {
        *out = getRect(d.header() + (flag ? hdr::kGraphSelectRect : hdr::kGraphExtent));
        return 1;
    }
    int failed = flag ? IG_ListSelMakRct(h, d.header(), layerMask, nullptr, out)
                      : IG_ListAffMakRct(h, d.header(), layerMask, nullptr, out);
    return failed ? exportFailed("EG_RetrieveRectGraphic") : 1;
}

int EG_RetrieveWorkArea(WORD h, RECT* out) {
    DrawingAccess d(h);
    if (!d || !out) return exportFailed("EG_RetrieveWorkArea");
    *out = getRect(d.header() + hdr::kWorkArea);
    return 1;
}

int EG_ChangeWorkArea(WORD h, const RECT* area) {
    DrawingAccess d(h);
    if (!d || !area) return exportFailed("EG_ChangeWorkArea");
    RECT extent = getRect(d.header() + hdr::kExtent);
    bool encloses = extent.top <= area->top && extent.bottom >= area->bottom && extent.left >= area->left &&
                    extent.right <= area->right;
    if (!encloses) return 0;
    RECT stored = *area;
    putRect(d.header() + hdr::kWorkArea, *QO_RcCorrect(&stored));
    return 1;
}

int EG_GetOrSetWorkMode(WORD h, int mode, int value, int* old) {
    if (mode < 1 || mode > 5) {
        MSG_Debug("Mauvais mode\n");
        return exportFailed("EG_GetOrSetWorkMode");
    }
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_GetOrSetWorkMode");
    BYTE* header = d.header();
    struct Place {
        int offset;
        BYTE bit;
    };
    static constexpr Place places[5] = {{hdr::kWorkConstraint, 0xFF}, {hdr::kMode2, 0xFF}, {hdr::kModes34, 1},
                                        {hdr::kModes34, 2},           {hdr::kMode5, 1}};
    const Place& place = places[mode - 1];
    int before = (header[place.offset] & place.bit) ? 1 : 0;
    if (value != -1) {
        bool on = value != 0;
        if (mode == 1 && on && !before) {
            RECT work = getRect(header + hdr::kWorkArea), extent = getRect(header + hdr::kExtent);
            if (!QO_RcRctCntRct(&work, &extent)) return exportFailed("EG_GetOrSetWorkMode");
        }
        if (mode == 1) header[place.offset] = on ? 1 : 0;
        else if (mode == 2) header[place.offset] = 0; // a flag no operation sets: any change clears it
        else header[place.offset] = BYTE(on ? header[place.offset] | place.bit : header[place.offset] & ~place.bit);
        if (mode == 4 && !on && IG_ListSelUnlink(h, header, 0) != 0) return exportFailed("EG_GetOrSetWorkMode");
    }
    if (old) *old = before;
    return 1;
}

int EG_SetModifyFlag(WORD h, int flag) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_SetModifyFlag");
    d.header()[hdr::kModified] = flag ? 1 : 0;
    return 1;
}

int EG_IsModify(WORD h) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_IsModify");
    return d.header()[hdr::kModified] ? 1 : 0;
}

DWORD EG_GetHDRdwid(void) { return kHeaderId; }

int EG_PackMemSketch(WORD h) {
    DrawingAccess d(h);
    // Only the type table shrinks: packing the records would renumber the layers, whose
    // occurrence is their layer number.
    if (!d || DM_TypPck(h) != 0) return exportFailed("EG_PackMemSketch");
    return 1;
}

} // extern "C"
