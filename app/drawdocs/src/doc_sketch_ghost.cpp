// The ghost drawing the gestures drag, the work rectangle, the pick tolerance, the decor's
// visible and active switches and the copies of the drawing handed out.
#include "drawdocs/doc_sketch.h"

#include "framework/monitor_app.h"

#include <sketch/sketch.h>

namespace {

const RECT kGhostZeroRect{0, 0, 0, 0};

} // namespace

BOOL CDocSketch::HitSelection(const POINT* point) {
    if (point == nullptr)
        return FALSE;
    POINT p = *point;
    RECT rect = kGhostZeroRect;
    DWORD object = EG_SearchSingleObject(m_hSketch, &p, &rect);
    return object != 0 && EG_IsObjectSelected(m_hSketch, object) ? TRUE : FALSE;
}

// The ghost is the selection as a compact model whose coordinates are relative to the
// reference point.
LONG CDocSketch::BuildSelectionGhost(const POINT* reference) {
    FreeGhost();
    if (!EG_IsObjectNull(m_hSketch) && !IsSelectionEmpty()) {
        m_hGhost = EG_CreateCompactModel(m_hSketch, 3);
        if (m_hGhost != 0 && reference != nullptr) {
            POINT offset{-reference->x, -reference->y};
            EG_ModifyCompactModel(m_hGhost, &offset, 1.0, 0);
        }
    }
    BaoSetAjustementGrille(1);
    return m_hGhost;
}

void CDocSketch::BuildCornerGhost() {
    RECT rect = kGhostZeroRect;
    GetSelectionRect(&rect);
    POINT corner{rect.left, rect.bottom};
    BuildSelectionGhost(&corner);
}

void CDocSketch::GetGhostExtent(RECT* out) {
    if (out == nullptr)
        return;
    *out = kGhostZeroRect;
    if (m_hGhost != 0)
        EG_GetRectCompact(m_hGhost, out);
}

LONG CDocSketch::GetSelectionRect(RECT* out) {
    if (out == nullptr)
        return 0;
    *out = kGhostZeroRect;
    if (IsSelectionEmpty())
        return 0;
    return EG_RetrieveRectSelect(m_hSketch, out);
}

LONG CDocSketch::GetResizeFrame(RECT* out) { return GetSelectionRect(out); }

LONG CDocSketch::DestroyGhost() {
    FreeGhost();
    BaoSetAjustementGrille(0);
    return TRUE;
}

LONG CDocSketch::DrawGhostAt(HDC hdc, const POINT* point) {
    if (point == nullptr)
        return FALSE;
    POINT at = *point;
    AdjustPoint(&at);
    if (m_hSketch == 0 || m_hGhost == 0)
        return FALSE;
    return EG_DrawCalcCompactModel(m_hGhost, hdc, DWORD(-1), &at, 1.0, 0, TRUE);
}

BOOL CDocSketch::SetCompact(WORD drawing) {
    if (drawing == 0)
        return FALSE;
    FreeGhost();
    m_hGhost = drawing;
    return TRUE;
}

void CDocSketch::SetProximity(int value) { EG_ChangeProximity(m_hSketch, BYTE(value)); }

BOOL CDocSketch::WriteSelection(LPARAM, LPARAM) { return TRUE; }

BOOL CDocSketch::ReadGhost(LPARAM) { return TRUE; }

WORD CDocSketch::GetGraphisme() { return EG_CopySketch(m_hSketch); }

BOOL CDocSketch::ImportQGS(LONG) {
    FreeGhost();
    return TRUE;
}

BOOL CDocSketch::ExportQGS(LONG, BOOL flat) {
    WORD model = flat ? EG_CreateFlatCompactModel(m_hSketch, nullptr, 0, FALSE) : EG_CreateCompactModel(m_hSketch, 0);
    if (model == 0)
        return FALSE;
    EG_FreeSketch(model);
    return TRUE;
}

double CDocSketch::ToDisplayUnit(double value) { return value; }

BOOL CDocSketch::SetDecorVisible(BOOL visible, CPointArray* area) {
    visible = visible ? TRUE : FALSE;
    if (m_bVisible && visible)
        return TRUE;
    if (visible != m_bVisible && area != nullptr)
        area->PushRect(m_rectWork, 0);
    if (!visible) {
        EmptySelection(nullptr);
        m_bActive = FALSE;
    }
    m_bVisible = visible;
    return TRUE;
}

BOOL CDocSketch::SetDecorActive(BOOL active, CPointArray* area) {
    active = active ? TRUE : FALSE;
    if (active && !m_bVisible)
        SetDecorVisible(TRUE, area);
    else if (!active && m_bVisible)
        EmptySelection(area);
    m_bActive = active;
    return TRUE;
}
