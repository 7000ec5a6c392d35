// The selection exports: selecting and deselecting objects, by point with cycling and by
// rectangle, searching, counting and enumerating the selection, and its rectangles.
#include <vector>

#include "data_model.h"
#include "export_support.h"
#include "object_types.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "texts.h"

using namespace sketch;

namespace {

void invalidate(WORD drawing, const BYTE* header, HWND window, const RECT& area) {
    if (window && !rectIsEmpty(area)) IG_PaintInvalRect(drawing, header, window, &area);
}

// The last object of the selection list, 0 when empty.
DWORD lastSelected(WORD drawing) {
    std::vector<DWORD> ids;
    return selectedObjects(drawing, ids) && !ids.empty() ? ids.back() : 0;
}

int byRect(WORD drawing, HWND window, const RECT* area, int operation, DWORD mask, const char* name) {
    DrawingAccess d(drawing);
    RECT repaint{};
    if (!d || !area) return exportFailed(name);
    if (mask == DWORD(-1)) mask = layerMaskOf(drawing, getU32(d.header() + hdr::kCurrentLayer)) &
                                  getU32(d.header() + hdr::kVisibleMask);
    if (IG_ListSelByRect(drawing, d.header(), operation, mask, area, &repaint) != 0) return exportFailed(name);
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

} // namespace

extern "C" {

int EG_SelectObject(WORD drawing, HWND window, DWORD id) {
    DrawingAccess d(drawing);
    if (!d || !isLiveObject(drawing, id)) return exportFailed("EG_SelectObject");
    DWORD layer = 0;
    if (DM_RELInv(drawing, id, kChainLayer, &layer) != 0 || !layer) return exportFailed("EG_SelectObject");
    DWORD mask = layerMaskOf(drawing, layer);
    if (!(mask & getU32(d.header() + hdr::kVisibleMask)) ||
        (!mode4(d.header()) && layer != getU32(d.header() + hdr::kCurrentLayer)))
        return exportFailed("EG_SelectObject");
    RECT repaint{};
    if (IG_ListSelPutObj(drawing, d.header(), id, &repaint) != 0) return exportFailed("EG_SelectObject");
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

int EG_UnselectObject(WORD drawing, HWND window, DWORD id) {
    DrawingAccess d(drawing);
    RECT repaint{};
    if (!d || !isLiveObject(drawing, id) || IG_ListSelRemObj(drawing, d.header(), id, TRUE, &repaint) != 0)
        return exportFailed("EG_UnselectObject");
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

int EG_EmptySelection(WORD drawing, HWND window) {
    DrawingAccess d(drawing);
    if (!d || IG_ListSelRemove(drawing, d.header(), window, nullptr) != 0) return exportFailed("EG_EmptySelection");
    return 1;
}

DWORD EG_PopSingleSelection(WORD drawing, HWND window) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_PopSingleSelection");
    DWORD last = lastSelected(drawing);
    RECT repaint{};
    if (last && IG_ListSelRemObj(drawing, d.header(), last, TRUE, &repaint) != 0)
        return exportFailed("EG_PopSingleSelection");
    invalidate(drawing, d.header(), window, repaint);
    return last;
}

DWORD EG_SearchSingleObject(WORD drawing, POINT* point, RECT* rect) {
    if (rect) *rect = RECT{};
    DrawingAccess d(drawing);
    if (!d || !point) return exportFailed("EG_SearchSingleObject");
    DWORD found = lastSelected(drawing);
    if (!found || !IG_DataIsPtInObj(drawing, d.header(), found, point))
        found = IG_DataObjLocate(drawing, d.header(), getU32(d.header() + hdr::kVisibleMask), point, 0);
    BYTE image[kObjectBufferSize];
    if (found && rect && readRecord(drawing, found, image)) *rect = getRect(image + kHeadRect);
    return found;
}

DWORD EG_SearchSingleSelection(WORD drawing, HWND window, POINT* point) {
    DrawingAccess d(drawing);
    if (!d || !point) return exportFailed("EG_SearchSingleSelection");
    DWORD kept = lastSelected(drawing);
    if (kept && !IG_DataIsPtInObj(drawing, d.header(), kept, point)) kept = 0;
    DWORD candidate = 0;
    if (IG_ListSelPtTest(drawing, d.header(), 0, point, nullptr, nullptr, &candidate) != 0)
        return exportFailed("EG_SearchSingleSelection");
    if (!candidate) return 0;
    RECT repaint{};
    if ((kept && IG_ListSelRemObj(drawing, d.header(), kept, TRUE, &repaint) != 0) ||
        IG_ListSelPutObj(drawing, d.header(), candidate, &repaint) != 0)
        return exportFailed("EG_SearchSingleSelection");
    invalidate(drawing, d.header(), window, repaint);
    return candidate;
}

DWORD EG_SearchSingleSelectionCalc(WORD drawing, HWND window, POINT* point) {
    DrawingAccess d(drawing);
    if (!d || !point) return exportFailed("EG_SearchSingleSelectionCalc");
    DWORD kept = lastSelected(drawing);
    if (kept && !IG_DataIsPtInObj(drawing, d.header(), kept, point)) kept = 0;
    DWORD mask = layerMaskOf(drawing, getU32(d.header() + hdr::kCurrentLayer)) & getU32(d.header() + hdr::kVisibleMask);
    DWORD found = IG_DataObjLocate(drawing, d.header(), mask, point, kept);
    if (!found) return 0;
    RECT repaint{};
    if ((kept && IG_ListSelRemObj(drawing, d.header(), kept, TRUE, &repaint) != 0) ||
        IG_ListSelPutObj(drawing, d.header(), found, &repaint) != 0)
        return exportFailed("EG_SearchSingleSelectionCalc");
    invalidate(drawing, d.header(), window, repaint);
    return found;
}

DWORD EG_UnselectSingleSelection(WORD drawing, HWND window, POINT* point) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !point || !selectedObjects(drawing, ids)) return exportFailed("EG_UnselectSingleSelection");
    for (DWORD id : ids) {
        if (!IG_DataIsPtInObj(drawing, d.header(), id, point)) continue;
        RECT repaint{};
        if (IG_ListSelRemObj(drawing, d.header(), id, TRUE, &repaint) != 0)
            return exportFailed("EG_UnselectSingleSelection");
        invalidate(drawing, d.header(), window, repaint);
        return id;
    }
    return 0;
}

int EG_SearchGlobalSelection(WORD drawing, HWND window, const RECT* area) {
    return byRect(drawing, window, area, 1, 0, "EG_SearchGlobalSelection");
}

int EG_SearchGlobalSelectionCalc(WORD drawing, HWND window, const RECT* area) {
    return byRect(drawing, window, area, 1, DWORD(-1), "EG_SearchGlobalSelectionCalc");
}

int EG_UnselectGlobalSelection(WORD drawing, HWND window, const RECT* area) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_UnselectSelectObject");
    DWORD visible = getU32(d.header() + hdr::kVisibleMask);
    RECT repaint{};
    if (!area || IG_ListSelByRect(drawing, d.header(), 2, visible, area, &repaint) != 0)
        return exportFailed("EG_UnselectSelectObject");
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

int EG_MakeStandardSelection(WORD drawing, HWND window) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_MakeStandardSelection");
    RECT repaint{};
    for (DWORD id : ids) {
        if (idType(id) == kSym) {
            if (IG_ListSelAllAtt(drawing, d.header(), id, &repaint) != 0) return exportFailed("EG_MakeStandardSelection");
        } else if (DWORD owner = IG_TxtIsAnAttr(drawing, id); owner && !IG_ListSel_IsObj(drawing, d.header(), owner)) {
            if (IG_ListSelRemObj(drawing, d.header(), id, TRUE, &repaint) != 0)
                return exportFailed("EG_MakeStandardSelection");
        }
    }
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

int EG_IsSelectionEmpty(WORD drawing) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_IsSelectionEmpty"), 1;
    return ids.empty() ? 1 : 0;
}

int EG_GetNbSelObj(WORD drawing) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_GetNbSelObj"), -1;
    return int(ids.size());
}

DWORD EG_IsOnlyOneObjectSelected(WORD drawing, WORD type) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_IsOnlyOneObjectSelected");
    if (ids.size() != 1 || (type && idType(ids[0]) != type)) return 0;
    return ids[0];
}

int EG_IsOnlyOneTypeObjectSel(WORD drawing, WORD type, int whenEmpty) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_IsOnlyOneTypeObjectSel");
    if (ids.empty()) return whenEmpty;
    for (DWORD id : ids)
        if (idType(id) != type) return 0;
    return 1;
}

int EG_IsSelectObject(WORD drawing, WORD type) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_IsSelectObject");
    for (DWORD id : ids)
        if (idType(id) == type) return 1;
    return 0;
}

int EG_IsObjectSelected(WORD drawing, DWORD id) {
    DrawingAccess d(drawing);
    if (!d || !isLiveObject(drawing, id)) return exportFailed("EG_IsObjectSelected");
    return IG_ListSel_IsObj(drawing, d.header(), id);
}

DWORD EG_SelectionNext(WORD drawing, DWORD previous) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_SelectionNext");
    if (!previous) return ids.empty() ? 0 : ids.front();
    for (size_t i = 0; i + 1 < ids.size(); ++i)
        if (ids[i] == previous) return ids[i + 1];
    return 0;
}

DWORD EG_GetNextSelObj(WORD drawing, DWORD layerMask, DWORD previous) {
    DrawingAccess d(drawing);
    DWORD next = 0;
    if (!d || (previous && !isLiveObject(drawing, previous)) || IG_ListSelGetNxt(drawing, layerMask, previous, &next) != 0)
        return exportFailed("EG_GetNextSelObj");
    return next;
}

DWORD EG_GetSelectObject(WORD drawing, WORD type, WORD index) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return exportFailed("EG_GetSelectObject");
    for (DWORD id : ids)
        if ((!type || idType(id) == type) && index-- == 0) return id;
    return 0;
}

WORD EG_GetSelContents(WORD drawing, WORD count, WORD* counters) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !selectedObjects(drawing, ids)) return WORD(exportFailed("EG_GetSelContents"));
    if (counters)
        for (WORD i = 0; i < count; ++i) counters[i] = 0;
    for (DWORD id : ids) {
        if (!counters) continue;
        if (idType(id) < count) ++counters[idType(id)];
        if (count && idType(id) == kTxt && IG_TxtIsAnAttr(drawing, id)) ++counters[0];
    }
    return WORD(ids.size());
}

WORD EG_GetSelectionState(WORD drawing, WORD* counters) { return EG_GetSelContents(drawing, 11, counters); }

int EG_RectSelectObject(WORD drawing, WORD type, RECT* out) {
    DrawingAccess d(drawing);
    std::vector<DWORD> ids;
    if (!d || !out || !selectedObjects(drawing, ids)) return exportFailed("EG_RectSelectObject");
    *out = RECT{};
    BYTE image[kObjectBufferSize];
    for (DWORD id : ids) {
        if (idType(id) != type) continue;
        if (!readRecord(drawing, id, image)) return exportFailed("EG_RectSelectObject");
        unite(*out, getRect(image + kHeadRect));
    }
    return 1;
}

int EG_RetrieveRectSelect(WORD drawing, RECT* out) {
    DrawingAccess d(drawing);
    if (!d || !out) return exportFailed("EG_RetrieveRectSelect");
    *out = getRect(d.header() + hdr::kSelectRect);
    return 1;
}

int EG_IsPointInLastSelection(WORD drawing, POINT* point) {
    DrawingAccess d(drawing);
    if (!d || !point) return 0;
    DWORD last = lastSelected(drawing);
    return last && IG_DataIsPtInObj(drawing, d.header(), last, point) ? 1 : 0;
}

int EG_IsPointInObj(WORD drawing, DWORD id, POINT* point) {
    DrawingAccess d(drawing);
    if (!d || !point || !isLiveObject(drawing, id)) return 0;
    return IG_DataIsPtInObj(drawing, d.header(), id, point) ? 1 : 0;
}

int EG_TestPointForSelection(WORD drawing, DWORD layerMask, POINT* point, WORD* selectedCount, DWORD* last,
                             DWORD* candidate) {
    DrawingAccess d(drawing);
    if (!d || !point || IG_ListSelPtTest(drawing, d.header(), layerMask, point, selectedCount, last, candidate) != 0)
        return exportFailed("EG_TestPointForSelection");
    return 1;
}

int EG_DestroySelectObject(WORD drawing, HWND window) {
    DrawingAccess d(drawing);
    RECT repaint{};
    if (!d || IG_ListSelDelete(drawing, d.header(), &repaint) != 0) return exportFailed("EG_DestroySelectObject");
    setModified(d.header());
    invalidate(drawing, d.header(), window, repaint);
    return 1;
}

} // extern "C"
