// The sheet selection beside the engine selection: emptying, deletion, the results of the
// select gestures, the redraw area and rectangles of both, resizing and grouping. The
// sheet part is done first, the engine part by the drawing-engine document.
#include "drawdocs/doc_folio.h"

#include "folio_support.h"

#include <toolbelt/geometry.h>

#include <cstring>

using namespace folio_support;

namespace {

constexpr int kManySelected = 30;
constexpr BYTE kOutOfShiftRectangle = 64;

DWORD EntityAt(WORD folio, POINT point) {
    DWORD entity = 0;
    FL_FolLocByPnt(folio, kAny, &point, &entity);
    return entity;
}

} // namespace

bool CDocFolio::ReadEntityHeader(WORD folio, DWORD entity, EntityHeader* out) {
    BYTE bytes[26] = {};
    if (FL_FolGetEntet(folio, entity, sizeof bytes, bytes) != 0)
        return false;
    std::memcpy(&out->rect, bytes, sizeof out->rect);
    out->flags = bytes[24];
    return true;
}

int CDocFolio::SelectedEntityCount(int* perKind) {
    int count = 0;
    if (m_wFolio == 0 || FL_LstSelGetDef(m_wFolio, &count, perKind) != 0)
        return -1;
    return count;
}

BOOL CDocFolio::IsSelectionEmpty() {
    int perKind[7] = {};
    const int count = SelectedEntityCount(perKind);
    if (count <= 0)
        return CDocSketch::IsSelectionEmpty();
    const int minor = perKind[kAttribute - 1] + perKind[kConnectionPoint - 1] + perKind[kJunction - 1];
    return count == minor ? TRUE : FALSE;
}

BOOL CDocFolio::EmptySelection(CPointArray* area) {
    CDocSketch::EmptySelection(area);
    GetSelectionArea(area);
    FL_LstSelRemove(m_wFolio, nullptr);
    return TRUE;
}

BOOL CDocFolio::DeleteSelection(CPointArray* area) {
    CDocSketch::DeleteSelection(area);
    if (SelectionHasEntities()) {
        FL_LstSelStndrd(m_wFolio, nullptr);
        GetSelectionArea(area);
        FL_LstSelDelete(m_wFolio, 1, nullptr);
        SetModified(TRUE);
    }
    return TRUE;
}

BOOL CDocFolio::GetSelectionArea(CPointArray* area) {
    if (area == nullptr)
        return TRUE;
    CDocSketch::GetSelectionArea(area);
    const int count = SelectedEntityCount();
    if (count <= 0)
        return TRUE;
    if (count >= kManySelected) {
        RECT all = kZeroRect;
        FL_LstGetRct(m_wFolio, 1, &all);
        AddRect(area, all);
        return TRUE;
    }
    DWORD entity = 0;
    for (int i = 0; i < count && (entity = FL_LstSelGetNxt(m_wFolio, entity)) != 0; ++i) {
        EntityHeader header{};
        if (ReadEntityHeader(m_wFolio, entity, &header))
            AddRect(area, header.rect);
    }
    return TRUE;
}

BOOL CDocFolio::HitSelection(const POINT* point) {
    if (point == nullptr)
        return FALSE;
    const DWORD entity = EntityAt(m_wFolio, *point);
    if (entity != 0 && FL_LstIsObjSel(m_wFolio, entity))
        return TRUE;
    return CDocSketch::HitSelection(point);
}

LONG CDocFolio::GetSelectionRect(RECT* out) {
    if (out == nullptr)
        return 0;
    CDocSketch::GetSelectionRect(out);
    if (SelectionHasEntities()) {
        RECT sheet = kZeroRect;
        if (FL_LstGetRct(m_wFolio, 1, &sheet) == 0)
            Unite(out, sheet);
    }
    return IsEmptyRect(*out) ? 0 : 1;
}

LONG CDocFolio::GetResizeFrame(RECT* out) {
    if (out == nullptr)
        return 0;
    CDocSketch::GetResizeFrame(out);
    RECT sheet = kZeroRect;
    if (SelectionHasEntities() && FL_EdtIniRszRct(m_wFolio, &sheet) == 0)
        Unite(out, sheet);
    return IsEmptyRect(*out) ? 0 : 1;
}

void CDocFolio::ToggleEntity(DWORD entity, CPointArray* area) {
    RECT rect = kZeroRect;
    if (FL_LstIsObjSel(m_wFolio, entity))
        FL_LstSelRemObj(m_wFolio, entity, &rect);
    else
        FL_LstSelPutObj(m_wFolio, entity, &rect);
    AddRect(area, rect);
}

LONG CDocFolio::DoSelection(int* selectState, const RECT* gesture, CPointArray* area) {
    if (selectState == nullptr || gesture == nullptr)
        return FALSE;
    if (!m_bLogicActive)
        return EngineDoSelection(selectState, gesture, area);
    RECT box = *gesture;
    QO_RcCorrect(&box);
    const bool click = gesture->right == gesture->left || gesture->top == gesture->bottom;
    const POINT at{gesture->left, gesture->top};
    switch (*selectState) {
    case 2: {
        if (!click) {
            EmptySelection(area);
            FL_LstSelByRect(m_wFolio, &box, nullptr);
            GetSelectionArea(area);
            return EngineDoSelection(selectState, gesture, area);
        }
        const DWORD entity = EntityAt(m_wFolio, at);
        if (entity == 0)
            return EngineDoSelection(selectState, gesture, area);
        int single = 0;
        if (FL_LstIsObjSel(m_wFolio, entity) && CDocSketch::IsSelectionEmpty() &&
            FL_LstSelIs1Obj(m_wFolio, &single) == 1 && DWORD(single) == entity) {
            *selectState = 0;
            return TRUE;
        }
        EmptySelection(area);
        FL_LstSelPutObj(m_wFolio, entity, nullptr);
        GetSelectionArea(area);
        *selectState = 0;
        return TRUE;
    }
    case 3: {
        if (!click) {
            DWORD entity = 0;
            for (int i = 0; i < kMaxRecords && (entity = FL_FolRecNxt(m_wFolio, kAny, entity)) != 0; ++i) {
                EntityHeader header{};
                if (ReadEntityHeader(m_wFolio, entity, &header) && QO_RcRctCntRct(&box, &header.rect) &&
                    !(header.flags & kOutOfShiftRectangle))
                    ToggleEntity(entity, area);
            }
            return EngineDoSelection(selectState, gesture, area);
        }
        const DWORD entity = EntityAt(m_wFolio, at);
        if (entity == 0)
            return EngineDoSelection(selectState, gesture, area);
        ToggleEntity(entity, area);
        *selectState = 0;
        return TRUE;
    }
    case 5:
    case 6: {
        if (!SelectionHasEntities())
            return EngineDoSelection(selectState, gesture, area);
        GetSelectionArea(area);
        RECT placed = kZeroRect;
        int accepted = 0;
        const int answer = *selectState == 6 ? FL_GraValidCopy(m_wFolio, &placed, &accepted)
                                             : FL_GraValidMove(m_wFolio, 1, &placed, &accepted);
        if (!accepted)
            return FALSE;
        AddRect(area, placed);
        GetSelectionArea(area);
        if (answer == -1) {
            const LONG engine = EngineDoSelection(selectState, gesture, area);
            CDocSketch::EmptySelection(nullptr);
            SetModified(TRUE);
            *selectState = 0;
            return engine;
        }
        SetModified(TRUE);
        return EngineDoSelection(selectState, gesture, area);
    }
    default:
        return EngineDoSelection(selectState, gesture, area);
    }
}

BOOL CDocFolio::ResizeSelection(int* handle, int* withMiddle, const POINT* point, CPointArray* area) {
    if (SelectionHasEntities()) {
        RECT current = kZeroRect;
        FL_EdtGetRszRct(m_wFolio, nullptr, &current);
        int applied = 1;
        FL_EdtStdResize(m_wFolio, &current, &applied);
        if (applied)
            CDocSketch::ResizeSelection(handle, withMiddle, point, area);
        RECT placed = kZeroRect;
        int valid = 0;
        FL_EdtValResize(m_wFolio, &placed, &valid);
        if (valid)
            AddRect(area, placed);
    } else {
        CDocSketch::ResizeSelection(handle, withMiddle, point, area);
    }
    if (handle != nullptr)
        *handle = 16;
    return TRUE;
}

DWORD CDocFolio::GroupSelection(CPointArray* area) {
    if (!SelectionHasEntities())
        return CDocSketch::GroupSelection(area);
    RECT rect = kZeroRect;
    if (FL_LstSel_Group(m_wFolio, TRUE, &rect) == 0)
        return FALSE;
    AddRect(area, rect);
    SetModified(TRUE);
    return TRUE;
}

BOOL CDocFolio::UngroupSelection(CPointArray* area) {
    if (!SelectionHasEntities())
        return CDocSketch::UngroupSelection(area);
    RECT rect = kZeroRect;
    if (FL_LstSelUGroup(m_wFolio, &rect) != 0)
        return FALSE;
    AddRect(area, rect);
    SetModified(TRUE);
    return TRUE;
}
