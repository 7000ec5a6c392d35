// What the select and resize gestures leave behind, applied to the drawing: selection by
// click or rectangle, the Shift toggle, the move or copy of a dragged selection, and the
// resize of the selection by a handle. Each reports the area to repaint.
#include "drawdocs/doc_sketch.h"
#include "gesture_codes.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>
#include <tracer/tracer.h>

#include <afxwin.h>

namespace {

using gesture_codes::kNoHandle;
using sketch_support::OnGrid;

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

} // namespace

// The object under the point replaces the selection; answers whether there was one.
BOOL CDocSketch::SelectAtPoint(POINT point, BOOL emptyFirst, CPointArray* area) {
    DWORD candidate = 0;
    EG_TestPointForSelection(m_hSketch, 0, &point, nullptr, nullptr, &candidate);
    if (emptyFirst)
        EmptySelection(area);
    if (candidate == 0)
        return FALSE;
    EG_SelectObject(m_hSketch, nullptr, candidate);
    GetSelectionArea(area);
    return TRUE;
}

void CDocSketch::ToggleAtPoint(POINT point, CPointArray* area) {
    RECT rect{0, 0, 0, 0};
    DWORD object = EG_SearchSingleObject(m_hSketch, &point, &rect);
    if (object != 0 && EG_IsObjectSelected(m_hSketch, object)) {
        EG_UnselectObject(m_hSketch, nullptr, object);
    } else {
        DWORD candidate = 0;
        EG_TestPointForSelection(m_hSketch, 0, &point, nullptr, nullptr, &candidate);
        if (candidate == 0)
            return;
        object = candidate;
        EG_GetRectObject(m_hSketch, object, TRUE, &rect);
        EG_SelectObject(m_hSketch, nullptr, object);
    }
    if (area != nullptr)
        area->PushRect(rect, WORD(EG_GetCalcObj(m_hSketch, object)));
}

void CDocSketch::ToggleInside(const RECT& box, CPointArray* area) {
    int workMode3 = 0;
    EG_GetOrSetWorkMode(m_hSketch, 3, 0, &workMode3);
    // Bounded by the drawing's own walk; each object is visited once.
    for (DWORD object = EG_GetNextObject(m_hSketch, DWORD(-1), 0); object != 0;
         object = EG_GetNextObject(m_hSketch, DWORD(-1), object)) {
        RECT rect{0, 0, 0, 0};
        EG_GetRectObject(m_hSketch, object, TRUE, &rect);
        if (!QO_RcRctCntRct(&box, &rect))
            continue;
        if (EG_IsObjectSelected(m_hSketch, object))
            EG_UnselectObject(m_hSketch, nullptr, object);
        else
            EG_SelectObject(m_hSketch, nullptr, object);
        if (area != nullptr)
            area->PushRect(rect, WORD(EG_GetCalcObj(m_hSketch, object)));
    }
    EG_GetOrSetWorkMode(m_hSketch, 3, workMode3, nullptr);
}

LONG CDocSketch::MoveOrCopyDragged(int state, POINT pressed, POINT released, CPointArray* area) {
    if (EG_IsObjectNull(m_hSketch) || IsSelectionEmpty())
        return TRUE;
    GetSelectionArea(area);
    POINT destination = released;
    AdjustPoint(&destination);
    MSG_Debug("Destination : (%d,%d)\n", int(destination.x), int(destination.y));
    LONG result = TRUE;
    if (state == 5) {
        LONG dx = destination.x - pressed.x;
        LONG dy = destination.y - pressed.y;
        if (destination.x != released.x || destination.y != released.y) {
            dx = OnGrid(dx, m_sizeGrid.cx);
            dy = OnGrid(dy, m_sizeGrid.cy);
        }
        BeginUndo(IDS_UNDO_MOVE);
        EG_TransformSelectObject(m_hSketch, nullptr, 1.0, 1.0, 0, dx, dy, 0);
    } else {
        BeginUndo(IDS_UNDO_COPY);
        result = EG_TransformSelectObject(m_hSketch, nullptr, 1.0, 1.0, 0, destination.x - pressed.x,
                                          destination.y - pressed.y, 2);
    }
    SetModified(TRUE);
    GetSelectionArea(area);
    EndUndo(TRUE, area);
    return result;
}

LONG CDocSketch::DoSelection(int* selectState, const RECT* gesture, CPointArray* area) {
    if (selectState == nullptr || gesture == nullptr)
        return FALSE;
    if (!m_bActive) {
        *selectState = 0;
        return TRUE;
    }
    const POINT pressed{gesture->left, gesture->top};
    const POINT released{gesture->right, gesture->bottom};
    RECT box = *gesture;
    QO_RcCorrect(&box);
    const bool click = gesture->left == gesture->right || gesture->top == gesture->bottom;
    LONG result = TRUE;
    switch (*selectState) {
    case 0:
        if (!HitSelection(&pressed) && SelectAtPoint(pressed, !ShiftDown(), area))
            m_bClickSelected = TRUE;
        break;
    case 2:
        if (click) {
            if (m_bClickSelected)
                m_bClickSelected = FALSE;
            else
                SelectAtPoint(pressed, TRUE, area);
        } else {
            GetSelectionArea(area);
            EG_EmptySelection(m_hSketch, nullptr);
            EG_SearchGlobalSelection(m_hSketch, nullptr, &box);
            GetSelectionArea(area);
        }
        break;
    case 3:
        if (click) {
            if (m_bClickSelected)
                m_bClickSelected = FALSE;
            else
                ToggleAtPoint(pressed, area);
        } else {
            ToggleInside(box, area);
        }
        break;
    case 5:
    case 6:
        result = MoveOrCopyDragged(*selectState, pressed, released, area);
        break;
    default:
        break;
    }
    *selectState = 0;
    SetDocClipRect(nullptr);
    return result;
}

BOOL CDocSketch::ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) {
    if (handle == nullptr || withMiddle == nullptr || point == nullptr)
        return FALSE;
    const RECT old = m_rectResize;
    if (*handle != kNoHandle && !IsSelectionEmpty()) {
        GetSelectionArea(area);
        POINT p = *point;
        POINT fixed{0, 0};
        RECT frame = old;
        ComputeResizeRect(&p, &old, *handle, *withMiddle, &fixed, &frame, TRUE);
        if (QO_RcRctCntRct(&m_rectWork, &frame)) {
            double sx = 1.0;
            double sy = 1.0;
            const LONG w0 = old.right - old.left;
            const LONG h0 = old.top - old.bottom;
            if ((w0 != 0 && h0 != 0) || *withMiddle) {
                if (w0 != 0)
                    sx = double(frame.right - frame.left) / double(w0);
                if (h0 != 0)
                    sy = double(frame.top - frame.bottom) / double(h0);
            }
            if (!*withMiddle)
                sy = sx;
            int workMode1 = 0;
            EG_GetOrSetWorkMode(m_hSketch, 1, 0, &workMode1);
            BeginUndo(IDS_UNDO_RESIZE);
            EG_TransformSelectObject(m_hSketch, nullptr, 1.0, 1.0, 0, -fixed.x, -fixed.y, 0);
            EG_TransformSelectObject(m_hSketch, nullptr, sx, sy, 0, fixed.x, fixed.y, 0);
            EG_GetOrSetWorkMode(m_hSketch, 1, workMode1, nullptr);
            GetSelectionArea(area);
            SetModified(TRUE);
            EndUndo(TRUE, area);
        }
    }
    *handle = 0;
    return TRUE;
}
