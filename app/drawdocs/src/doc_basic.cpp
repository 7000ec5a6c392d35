// CDocBasic: the selection gestures of the drawing-engine document turned into operations on
// lists of engine ids, each passing through a hook before and after the change. The hooks
// answer TRUE here; the framework drawing document fills them.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

namespace {

using sketch_support::OnGrid;

} // namespace

BOOL CDocBasic::OnPreDelete(CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPostDelete(CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPreMove(CDWordArray&, LONG, LONG) { return TRUE; }
BOOL CDocBasic::OnPostMove(CDWordArray&, LONG, LONG, CPointArray*) { return TRUE; }
BOOL CDocBasic::OnPreCopy(CDWordArray&, LONG, LONG) { return TRUE; }
BOOL CDocBasic::OnPostCopy(CDWordArray&, CDWordArray&, LONG, LONG, CPointArray*) { return TRUE; }
BOOL CDocBasic::OnPreSelect(CDWordArray&, CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPostSelect(CDWordArray&, CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPreUnselect(CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPostUnselect(CDWordArray&) { return TRUE; }
BOOL CDocBasic::OnPreAdd(WORD, LONG, LONG, int) { return TRUE; }
BOOL CDocBasic::OnPostAdd(CDWordArray&, LONG, LONG, CPointArray*) { return TRUE; }
BOOL CDocBasic::CrochetSansArgument() { return TRUE; }
BOOL CDocBasic::CrochetUnArgument(LPARAM) { return TRUE; }
void CDocBasic::OnDebutDrag(int, int, POINT) {}
BOOL CDocBasic::AjusterPoint(POINT* point) { return AdjustPoint(point); }
BOOL CDocBasic::GetTableCalques(int*, DWORD) { return TRUE; }

int CDocBasic::GetSelectedIds(CDWordArray& ids) {
    ids.RemoveAll();
    const int count = EG_GetNbSelObj(m_hSketch);
    DWORD object = 0;
    // Bounded by the count, should the engine's walk not end.
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i)
        ids.Add(object);
    return int(ids.GetSize());
}

void CDocBasic::AddIdsArea(const CDWordArray& ids, CPointArray* area) {
    for (int i = 0; i < ids.GetSize(); ++i)
        docmini::AddObjectRect(m_hSketch, ids[i], area);
}

BOOL CDocBasic::SelectionnerIds(CDWordArray& ids, BOOL select) {
    if (select) {
        CDWordArray current;
        GetSelectedIds(current);
        const BOOL answer = OnPreSelect(ids, current);
        if (answer) {
            for (int i = 0; i < ids.GetSize(); ++i)
                EG_SelectObject(m_hSketch, nullptr, ids[i]);
            OnPostSelect(ids, current);
        }
        return answer;
    }
    const BOOL answer = OnPreUnselect(ids);
    for (int i = 0; i < ids.GetSize(); ++i)
        EG_UnselectObject(m_hSketch, nullptr, ids[i]);
    OnPostUnselect(ids);
    return answer;
}

BOOL CDocBasic::EmptySelection(CPointArray* area) {
    CDWordArray before;
    GetSelectedIds(before);
    const BOOL result = CDocSketch::EmptySelection(area);
    if (result)
        OnPostUnselect(before);
    return result;
}

BOOL CDocBasic::DeleteSelection(CPointArray* area) {
    CDWordArray ids;
    GetSelectedIds(ids);
    const BOOL answer = OnPreDelete(ids);
    if (!answer)
        return FALSE;
    for (int i = 0; i < ids.GetSize(); ++i) {
        docmini::AddObjectRect(m_hSketch, ids[i], area);
        EG_DestroyObject(m_hSketch, ids[i]);
    }
    OnPostDelete(ids);
    return answer;
}

BOOL CDocBasic::DeplacerOuCopier(int mode, LONG dx, LONG dy, CPointArray* area) {
    CDWordArray ids;
    GetSelectedIds(ids);
    if (mode == 1 || mode == 2) {
        EG_GetOrSetWorkMode(m_hSketch, 5, 0, nullptr);
        if (OnPreCopy(ids, dx, dy)) {
            const DWORD visible = EG_SetLevel(m_hSketch, nullptr, 0xFFFFFFFFu);
            if (mode == 2) {
                EG_EmptySelection(m_hSketch, nullptr);
                OnPostUnselect(ids);
            }
            for (int i = 0; i < ids.GetSize(); ++i)
                EG_SelectObject(m_hSketch, nullptr, ids[i]);
            EG_TransformSelectObject(m_hSketch, nullptr, 1.0, 1.0, 0, dx, dy, WORD(mode));
            CDWordArray copies;
            GetSelectedIds(copies);
            EG_SetLevel(m_hSketch, nullptr, visible);
            OnPostCopy(copies, ids, dx, dy, area);
            if (mode == 2) {
                CDWordArray none;
                OnPostSelect(copies, none);
            }
        }
    } else if (OnPreMove(ids, dx, dy)) {
        for (int i = 0; i < ids.GetSize(); ++i) {
            docmini::AddObjectRect(m_hSketch, ids[i], area);
            const DWORD moved = EG_TransformObject(m_hSketch, nullptr, ids[i], 1.0, 1.0, 0, dx, dy, FALSE);
            if (moved != 0)
                ids[i] = moved;
            docmini::AddObjectRect(m_hSketch, ids[i], area);
        }
        OnPostMove(ids, dx, dy, area);
    }
    GetSelectionArea(area);
    SetModified(TRUE);
    return TRUE;
}

LONG CDocBasic::DoSelection(int* selectState, const RECT* gesture, CPointArray* area) {
    if (selectState == nullptr || gesture == nullptr)
        return FALSE;
    if (!m_bActive) {
        *selectState = 0;
        return TRUE;
    }
    const POINT pressed{gesture->left, gesture->top};
    const POINT released{gesture->right, gesture->bottom};
    OnDebutDrag(*selectState, 0, pressed);
    RECT box = *gesture;
    QO_RcCorrect(&box);
    const bool degenerate = gesture->left == gesture->right || gesture->top == gesture->bottom;
    auto objectUnder = [&](POINT point) {
        DWORD candidate = 0;
        EG_TestPointForSelection(m_hSketch, 0, &point, nullptr, nullptr, &candidate);
        return candidate;
    };
    auto selectOne = [&](DWORD id) {
        CDWordArray ids;
        ids.Add(id);
        if (SelectionnerIds(ids, TRUE))
            GetSelectionArea(area);
    };
    auto objectsInside = [&](CDWordArray& ids) {
        ids.RemoveAll();
        for (DWORD id = EG_GetNextObject(m_hSketch, 0, 0); id != 0; id = EG_GetNextObject(m_hSketch, 0, id)) {
            RECT r{0, 0, 0, 0};
            EG_GetRectObject(m_hSketch, id, TRUE, &r);
            if (QO_RcRctCntRct(&box, &r))
                ids.Add(id);
        }
    };
    switch (*selectState) {
    case 0:
        // A click on a selected object changes nothing.
        if (!HitSelection(&pressed)) {
            if (!docmini::ShiftDown())
                EmptySelection(area);
            if (const DWORD found = objectUnder(pressed); found != 0) {
                selectOne(found);
                m_bClickSelected = TRUE;
            }
        }
        break;
    case 2:
        if (degenerate) {
            if (!m_bClickSelected) {
                const DWORD found = objectUnder(pressed);
                EmptySelection(area);
                if (found != 0)
                    selectOne(found);
            } else {
                m_bClickSelected = FALSE;
            }
        } else {
            EmptySelection(area);
            CDWordArray ids;
            objectsInside(ids);
            if (ids.GetSize() > 0)
                SelectionnerIds(ids, TRUE);
            GetSelectionArea(area);
        }
        break;
    case 3:
        GetSelectionArea(area);
        if (degenerate) {
            if (!m_bClickSelected) {
                const DWORD found = objectUnder(pressed);
                if (found != 0) {
                    CDWordArray ids;
                    ids.Add(found);
                    SelectionnerIds(ids, !EG_IsObjectSelected(m_hSketch, found));
                }
            } else {
                m_bClickSelected = FALSE;
            }
        } else {
            CDWordArray inside, selected, unselected;
            objectsInside(inside);
            for (int i = 0; i < inside.GetSize(); ++i)
                (EG_IsObjectSelected(m_hSketch, inside[i]) ? selected : unselected).Add(inside[i]);
            if (selected.GetSize() > 0)
                SelectionnerIds(selected, FALSE);
            if (unselected.GetSize() > 0)
                SelectionnerIds(unselected, TRUE);
        }
        GetSelectionArea(area);
        break;
    case 5:
    case 6:
        if (!EG_IsObjectNull(m_hSketch) && !IsSelectionEmpty()) {
            GetSelectionArea(area);
            POINT end = released;
            AjusterPoint(&end);
            LONG dx = end.x - pressed.x;
            LONG dy = end.y - pressed.y;
            if (*selectState == 5) {
                if (end.x != released.x || end.y != released.y) {
                    dx = OnGrid(dx, m_sizeGrid.cx);
                    dy = OnGrid(dy, m_sizeGrid.cy);
                }
                DeplacerOuCopier(0, dx, dy, area);
            } else {
                DeplacerOuCopier(2, dx, dy, area);
            }
            m_bClickSelected = FALSE;
        }
        break;
    default:
        break;
    }
    *selectState = 0;
    SetDocClipRect(nullptr);
    OnDebutDrag(0, 1, released);
    return TRUE;
}
