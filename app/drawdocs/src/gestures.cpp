// The three mouse gestures every graphic document offers: select (click, rubber band or
// drag of the selection), resize by a handle, and the drag of a ghost drawing. They only
// track the pointer and draw the feedback; the change of the drawing comes afterwards.
// Every figure is drawn with the inverting raster operation, so drawing it again removes it.
#include "drawdocs/doc_base.h"

#include "framework/monitor_app.h"
#include "gdi_tools.h"
#include "gesture_codes.h"

#include <bpres_drawdocs_ids.h>

#include <cstdlib>

namespace {

using gesture_codes::kControlKey;
using gesture_codes::kNoHandle;

constexpr int kShiftKey = 4;

void DrawRubberBand(HDC hdc, POINT from, POINT to) {
    SelectedTools tools(hdc, CreatePen(PS_DOT, 1, RGB(128, 128, 128)), HollowBrush(), true);
    Rectangle(hdc, from.x, from.y, to.x, to.y);
}

// The logical half-size of a handle: 3 device pixels on each axis.
SIZE HandleHalfSize(HDC hdc) {
    POINT corners[2] = {{0, 0}, {3, 3}};
    DPtoLP(hdc, corners, 2);
    return SIZE{std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

// The handles of a frame in the order they are tested: corners 1, 3, 8, 6, then the
// middles 4, 5, 2, 7; each with its code.
struct Handle {
    int code;
    POINT at;
};

int HandlesOf(const RECT& r, BOOL withMiddle, Handle out[8]) {
    const LONG midX = (r.left + r.right) / 2;
    const LONG midY = (r.top + r.bottom) / 2;
    out[0] = {1, {r.left, r.top}};
    out[1] = {3, {r.right, r.top}};
    out[2] = {8, {r.right, r.bottom}};
    out[3] = {6, {r.left, r.bottom}};
    if (!withMiddle)
        return 4;
    out[4] = {4, {r.left, midY}};
    out[5] = {5, {r.right, midY}};
    out[6] = {2, {midX, r.top}};
    out[7] = {7, {midX, r.bottom}};
    return 8;
}

void DrawHandles(HDC hdc, const RECT& frame, BOOL withMiddle) {
    Handle handles[8];
    const int count = HandlesOf(frame, withMiddle, handles);
    const SIZE half = HandleHalfSize(hdc);
    SelectedTools tools(hdc, HPEN(GetStockObject(BLACK_PEN)), HBRUSH(GetStockObject(BLACK_BRUSH)), false);
    for (int i = 0; i < count; ++i) {
        const POINT p = handles[i].at;
        Rectangle(hdc, p.x - half.cx, p.y - half.cy, p.x + half.cx, p.y + half.cy);
    }
}

// The last handle the point hits (its code and position), or kNoHandle.
int HitHandle(HDC hdc, const RECT& frame, BOOL withMiddle, POINT point, POINT* hitAt) {
    Handle handles[8];
    const int count = HandlesOf(frame, withMiddle, handles);
    const SIZE half = HandleHalfSize(hdc);
    int hit = kNoHandle;
    for (int i = 0; i < count; ++i) {
        if (std::abs(point.x - handles[i].at.x) <= half.cx && std::abs(point.y - handles[i].at.y) <= half.cy) {
            hit = handles[i].code;
            if (hitAt != nullptr)
                *hitAt = handles[i].at;
        }
    }
    return hit;
}

HCURSOR HandleCursor(int handle) {
    UINT id = 0;
    switch (handle) {
    case 1:
    case 8: id = IDC_DOCBAS_SIZE_FALLING; break;
    case 3:
    case 6: id = IDC_DOCBAS_SIZE_RISING; break;
    case 2:
    case 7: id = IDC_DOCBAS_SIZE_VERTICAL; break;
    case 4:
    case 5: id = IDC_DOCBAS_SIZE_HORIZONTAL; break;
    default: return LoadCursor(nullptr, IDC_ARROW);
    }
    return LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR), MAKEINTRESOURCE(id));
}

bool ControlDown() { return (BaoEtatControle() & kControlKey) != 0; }

// The copy or move cursor for the drag, handed to the monitor: answers the one it replaces.
HCURSOR ShowDragCursor() {
    const char* name = ControlDown() ? "docbas_copy" : "docbas_move";
    return BaoChangeCurseur(LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name));
}

void ShowDragMessage(POINT pressed, POINT current) {
    BaoMessageRes(AfxGetResourceHandle(), ControlDown() ? IDS_DOCBAS_DRAG_COPY : IDS_DOCBAS_DRAG_MOVE,
                  int(std::abs(current.x - pressed.x)), int(std::abs(current.y - pressed.y)));
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

} // namespace

// ---- Select ---------------------------------------------------------------------------------

void CDocBas::SelectInit(HDC, int* selectState, LONG) {
    if (selectState != nullptr)
        *selectState = 0;
    m_bClickSelected = FALSE;
    SetDocClipRect(nullptr);
}

void CDocBas::SelectDown(HDC hdc, int* selectState, LONG) {
    if (selectState == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT p{};
    GetCurrentPoint(&p);
    *selectState = 1;
    DrawRubberBand(hdc, p, p);
}

// The clip rectangle that keeps the whole ghost inside the work rectangle.
void CDocBas::ClipToGhost() {
    RECT extent{0, 0, 0, 0};
    GetGhostExtent(&extent);
    RECT clip{m_rectWork.left - extent.left, m_rectWork.top - extent.top, m_rectWork.right - extent.right,
              m_rectWork.bottom - extent.bottom};
    SetDocClipRect(&clip);
}

void CDocBas::SelectGhost(HDC hdc, int* selectState, LONG) {
    if (selectState == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT pressed{};
    POINT current{};
    POINT previous{};
    GetPressedPoint(&pressed);
    GetCurrentPoint(&current);
    GetPreviousPoint(&previous);
    if (*selectState == 4) {
        DrawGhostAt(hdc, &previous);
        DrawGhostAt(hdc, &current);
        ShowDragCursor();
        ShowDragMessage(pressed, current);
        BaoAfficheCurseur();
        return;
    }
    if (*selectState != 1)
        return;
    if (Same(previous, pressed) && !Same(current, previous) && HitSelection(&pressed)) {
        BuildSelectionGhost(&pressed);
        ClipToGhost();
        BaoSetAjustementGrille(1);
        DrawRubberBand(hdc, pressed, previous);
        DrawGhostAt(hdc, &current);
        *selectState = 4;
        m_hCursor = ShowDragCursor();
        ShowDragMessage(pressed, current);
        BaoAfficheCurseur();
        return;
    }
    DrawRubberBand(hdc, pressed, previous);
    DrawRubberBand(hdc, pressed, current);
}

void CDocBas::SelectUp(HDC hdc, int* selectState, LONG) {
    if (selectState == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT pressed{};
    POINT current{};
    GetPressedPoint(&pressed);
    GetCurrentPoint(&current);
    if (*selectState == 4) {
        *selectState = ControlDown() ? 6 : 5;
        DrawGhostAt(hdc, &current);
        DestroyGhost();
        BaoSetAjustementGrille(0);
        BaoChangeCurseur(m_hCursor);
        BaoAfficheCurseur();
        BaoMessage("");
    } else if (*selectState == 1) {
        *selectState = (BaoEtatControle() & kShiftKey) != 0 ? 3 : 2;
        DrawRubberBand(hdc, pressed, current);
    }
}

void CDocBas::RefreshSelectGhost(HDC hdc, int* rebuild, int* selectState, LONG) {
    if (rebuild == nullptr || selectState == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT pressed{};
    POINT current{};
    GetPressedPoint(&pressed);
    GetCurrentPoint(&current);
    if (*selectState == 4)
        DrawGhostAt(hdc, &current);
    else if (*selectState == 1)
        DrawRubberBand(hdc, pressed, current);
    if (*rebuild != 0 && *selectState != 0 && HitSelection(&pressed))
        DestroyGhost();
}

// ---- Resize ---------------------------------------------------------------------------------

void CDocBas::DrawResizeOutline(HDC hdc, POINT point, int handle, BOOL withMiddle) {
    POINT fixed{0, 0};
    RECT frame = m_rectResize;
    ComputeResizeRect(&point, &m_rectResize, handle, withMiddle, &fixed, &frame, TRUE);
    DrawResizeGhost(hdc, withMiddle, &fixed, &m_rectResize, &frame);
}

void CDocBas::ResizeInit(HDC hdc, int* handle, int* withMiddle) {
    if (handle == nullptr || withMiddle == nullptr)
        return;
    InvertingMode mode(hdc);
    GetResizeFrame(&m_rectResize);
    DrawHandles(hdc, m_rectResize, *withMiddle);
    *handle = kNoHandle;
}

void CDocBas::ResizeDown(HDC hdc, int* handle, int* withMiddle) {
    if (handle == nullptr || withMiddle == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT p{};
    GetCurrentPoint(&p);
    m_ptAnchor = p;
    POINT at = p;
    *handle = HitHandle(hdc, m_rectResize, *withMiddle, p, &at);
    if (*handle == kNoHandle)
        return;
    POINT fixed{0, 0};
    RECT frame = m_rectResize;
    ComputeResizeRect(&at, &m_rectResize, *handle, *withMiddle, &fixed, &frame, FALSE);
    BuildCornerGhost();
    DrawResizeGhost(hdc, *withMiddle, &fixed, &m_rectResize, &frame);
}

void CDocBas::ResizeGhost(HDC hdc, int* handle, int* withMiddle) {
    if (handle == nullptr || withMiddle == nullptr)
        return;
    InvertingMode mode(hdc);
    POINT current{};
    GetCurrentPoint(&current);
    if (*handle == kNoHandle) {
        m_hCursor = HandleCursor(HitHandle(hdc, m_rectResize, *withMiddle, current, nullptr));
        BaoChangeCurseur(m_hCursor);
        BaoAfficheCurseur();
        return;
    }
    POINT previous{};
    GetPreviousPoint(&previous);
    DrawResizeOutline(hdc, previous, *handle, *withMiddle);
    DrawResizeOutline(hdc, current, *handle, *withMiddle);
}

void CDocBas::ResizeUp(HDC hdc, int* handle, int* withMiddle) {
    if (handle == nullptr || withMiddle == nullptr || *handle == kNoHandle)
        return;
    InvertingMode mode(hdc);
    POINT current{};
    GetCurrentPoint(&current);
    DrawResizeOutline(hdc, current, *handle, *withMiddle);
    DestroyGhost();
    *handle += kNoHandle;
}

void CDocBas::RefreshResizeGhost(HDC hdc, int* destroy, int* handle, int* withMiddle) {
    if (destroy == nullptr || handle == nullptr || withMiddle == nullptr)
        return;
    InvertingMode mode(hdc);
    GetResizeFrame(&m_rectResize);
    DrawHandles(hdc, m_rectResize, *withMiddle);
    if ((*handle & kNoHandle) == 0) {
        POINT current{};
        GetCurrentPoint(&current);
        DrawResizeOutline(hdc, current, *handle, *withMiddle);
    }
    if (*destroy != 0)
        DestroyGhost();
}

// ---- Ghost drag ---------------------------------------------------------------------------

void CDocBas::DrawGhostInit(HDC) {
    ClipToGhost();
    POINT current{};
    GetCurrentPoint(&current);
    BaoSetPointCourant(current.x, current.y);
}

void CDocBas::DrawGhost(HDC hdc) {
    InvertingMode mode(hdc);
    POINT current{};
    GetCurrentPoint(&current);
    DrawGhostAt(hdc, &current);
}
