// The drags over a framework drawing document: the selection moved or copied, a data object
// from another window, pasted objects. At every position the document decides whether the
// ghost may be dropped there (VerifierGhost), drawing the ghost or its outline in XOR mode;
// on the drop the ghost becomes engine objects tied to the dropped data objects.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/sketch_data.h"

#include "framework/drag_drop.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/main_frame.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "framework/trace.h"

#include <bpres_docmini_ids.h>
#include <bpres_views_ids.h>
#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <cstdlib>
#include <new>

namespace {

// The XOR drawing of the selection's ghost assumes one drag at a time: the ghost last
// shown, the last verification's answer and the toggle of the attached ghost.
WORD ghostShown = 0;
BOOL lastResult = TRUE;
BOOL attachedToggle = FALSE;

void SetStatusText(LPCSTR text) {
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()); frame != nullptr && frame->GetSafeHwnd() != nullptr)
        frame->SetMessageBarre(0, text);
}

RECT Ordered(RECT r) {
    QO_RcCorrect(&r);
    return r;
}

} // namespace

// ---- Ghost data ----------------------------------------------------------------------------

void CDocMini::ViderGhostData(BOOL deleteOwned) {
    const bool owned = m_wModeGhost == kGhostColle || m_wModeGhost == kGhostColleUn || m_wModeGhost == kGhostSuppression;
    if (owned && deleteOwned) {
        for (int i = 0; i < m_aGhostData.GetSize(); ++i) {
            auto* object = static_cast<CBasicData*>(m_aGhostData[i]);
            object->SupprimerEnfants(0);
            object->Detacher();
            delete object;
        }
    }
    m_wModeGhost = 0;
    m_aGhostData.RemoveAll();
    if (deleteOwned)
        for (int i = 0; i < m_aElementsColles.GetSize(); ++i)
            delete m_aElementsColles[i];
    m_aElementsColles.RemoveAll();
}

BOOL CDocMini::SetGhostData(CBasicData* object) {
    const WORD graphic = object != nullptr ? GetGraphismeDonnee(object) : 0;
    if (graphic == 0)
        return FALSE;
    FreeGhost();
    m_hGhost = graphic;
    ViderGhostData(TRUE);
    m_aGhostData.Add(object);
    m_wModeGhost = kGhostDonnee;
    PreparerDrag(m_aGhostData, TRUE);
    return TRUE;
}

void CDocMini::SetDraggedData(WORD drawing, CBasicData* first, BOOL freeOld) {
    ViderGhostData(FALSE);
    if (freeOld)
        FreeGhost();
    m_hGhost = drawing;
    if (first != nullptr) {
        m_wModeGhost = kGhostGlisse;
        m_aGhostData.Add(first);
        PreparerDrag(m_aGhostData, TRUE);
    }
}

void CDocMini::OnDebutDrag(int, int, POINT point) {
    m_wModeGhost = 0;
    m_ptOrigine = point;
    m_bCtrlDebut = docmini::ControlDown();
    CObArray objects;
    GetDonneesDistinctes(objects, nullptr);
    PreparerDrag(objects, FALSE);
}

BOOL CDocMini::SelectionPoint(LONG x, LONG y, CPointArray* area) {
    POINT at{x, y};
    DWORD under = 0;
    if (m_hSketch != 0 && !HitSelection(&at))
        EG_TestPointForSelection(m_hSketch, 0, &at, nullptr, nullptr, &under);
    if (under == 0 && !HitSelection(&at)) {
        EmptySelection(area);
    } else if (under != 0) {
        EmptySelection(area);
        CDWordArray ids;
        ids.Add(under);
        SelectionnerIds(ids, TRUE);
        GetSelectionArea(area);
    }
    OnDebutDrag(-1, 0, POINT{x, y});
    return TRUE;
}

int CDocMini::PreparerGhostColle(const CObArray& objects) {
    PreparerDrag(objects, TRUE);
    delete m_pFinderGhost;
    m_pFinderGhost = new (std::nothrow) CRectFinder;
    if (m_pFinderGhost == nullptr)
        return 0;
    return m_pFinderGhost->Collect(m_hGhost, 0, 0, 0, 0, 0xFFFFFFFFu);
}

// ---- Preparation -------------------------------------------------------------------------

WORD CDocMini::CompactDesIds(const CDWordArray& ids, const POINT* origin) {
    const WORD drawing = GetSketch(0);
    if (ids.GetSize() == 0 || drawing == 0)
        return 0;
    CDWordArray saved;
    DWORD object = 0;
    const int count = EG_GetNbSelObj(drawing);
    for (int i = 0; i < count && (object = EG_SelectionNext(drawing, object)) != 0; ++i)
        saved.Add(object);
    EG_EmptySelection(drawing, nullptr);
    for (int i = 0; i < ids.GetSize(); ++i)
        EG_SelectObject(drawing, nullptr, ids[i]);
    WORD compact = EG_CreateCompactModel(drawing, 3);
    if (compact != 0 && origin != nullptr) {
        POINT offset{-origin->x, -origin->y};
        EG_ModifyCompactModel(compact, &offset, 1.0, 0);
    }
    EG_EmptySelection(drawing, nullptr);
    for (int i = 0; i < saved.GetSize(); ++i)
        EG_SelectObject(drawing, nullptr, saved[i]);
    return compact;
}

BOOL CDocMini::PreparerDrag(const CObArray&, BOOL fromGhost) {
    RECT limits = m_rcPage;
    RECT useful;
    GetZoneUtile(&useful);
    RECT ghost{0, 0, 0, 0};
    const bool hasGhostRect = m_hGhost != 0 && EG_GetRectCompact(m_hGhost, &ghost);
    if (hasGhostRect && (std::labs(ghost.right - ghost.left) > std::labs(useful.right - useful.left) ||
                         std::labs(ghost.top - ghost.bottom) > std::labs(useful.top - useful.bottom))) {
        CString text;
        text.LoadString(IDS_DOCMINI_GHOST_TROP_GRAND);
        SetStatusText(text);
    }
    const SIZE grid = GetGrid();
    if (grid.cx > 0) {
        limits.left = ((limits.left - 1) / grid.cx + 1) * grid.cx;
        limits.right = (limits.right / grid.cx) * grid.cx;
    }
    if (grid.cy > 0) {
        limits.top = ((limits.top + 1) / grid.cy - 1) * grid.cy;
        limits.bottom = (limits.bottom / grid.cy) * grid.cy;
    }
    RECT extent{0, 0, 0, 0};
    const bool hasExtent = fromGhost ? hasGhostRect && (extent = ghost, true)
                                     : GetSketch(0) != 0 && EG_RetrieveRectSelect(GetSketch(0), &extent) != 0;
    if (hasExtent) {
        limits.left -= extent.left;
        limits.top -= extent.top;
        limits.right -= extent.right;
        limits.bottom -= extent.bottom;
        if (!fromGhost)
            OffsetRect(&limits, m_ptOrigine.x, m_ptOrigine.y);
    }
    FreeGhostDrawings();
    delete m_pFinderAttaches;
    m_pFinderAttaches = nullptr;
    limits = Ordered(limits);
    m_wEtatVerif = 0;
    // The extracts borrow the owning finder's items: they go before it is collected again.
    delete m_pFinderDeplaces;
    m_pFinderDeplaces = nullptr;
    delete m_pFinderCopies;
    m_pFinderCopies = nullptr;
    const RECT page = Ordered(m_rcPage);
    m_finder.Collect(GetSketch(0), page.left, page.top, page.right, page.bottom, GetMasqueCalques(fromGhost ? 2 : 3));
    if (!fromGhost) {
        CDWordArray selected;
        GetSelectedIds(selected);
        CDWordArray moved;
        moved.Copy(selected);
        if (EtendreIds(5, moved, nullptr) > 0) {
            m_hGhostDeplace = CompactDesIds(moved, &m_ptOrigine);
            m_pFinderDeplaces = m_finder.ExtractByIds(moved, 1);
        }
        CDWordArray attached;
        attached.Copy(selected);
        EtendreIds(3, attached, nullptr);
        CDWordArray others;
        for (int i = 0; i < attached.GetSize(); ++i) {
            bool among = false;
            for (int j = 0; j < moved.GetSize() && !among; ++j)
                among = moved[j] == attached[i];
            if (!among)
                others.Add(attached[i]);
        }
        if (others.GetSize() > 0) {
            m_hGhostAttaches = CompactDesIds(others, nullptr);
            m_pFinderAttaches = m_finder.ExtractByIds(others, 1);
        }
        CDWordArray copied;
        copied.Copy(selected);
        if (EtendreIds(6, copied, nullptr) > 0) {
            m_hGhostCopie = CompactDesIds(copied, &m_ptOrigine);
            m_pFinderCopies = m_finder.ExtractByIds(copied, 2);
        }
    }
    m_rcLimites = limits;
    return TRUE;
}

BOOL CDocMini::AjusterPoint(POINT* point) {
    if (point == nullptr)
        return FALSE;
    point->y = std::max(m_rcLimites.bottom, std::min(point->y, m_rcLimites.top));
    if (m_bVerticalSeul && m_pFinderAttaches != nullptr)
        point->x = m_ptOrigine.x;
    else
        point->x = std::max(m_rcLimites.left, std::min(point->x, m_rcLimites.right));
    return AdjustPoint(point);
}

// ---- Hooks for derived documents ------------------------------------------------------------

BOOL CDocMini::GetRectGhost(WORD drawing, RECT* rect, int) {
    if (drawing == 0 || rect == nullptr)
        return FALSE;
    return EG_GetRectCompact(drawing, rect) != 0;
}
BOOL CDocMini::AjusterGhost(int, int, POINT*, CDWordArray&) { return TRUE; }
BOOL CDocMini::AccepterChevauchement(int, int, LONG, LONG, const RECT*, CDWordArray&) { return TRUE; }
DWORD CDocMini::GetMasqueCalques(int) { return 0; }
void CDocMini::GetElementsExclus(CRectFinder*, CMapPtrToPtr&) {}

int CDocMini::FindOverlappingIds(int kind, const RECT* rect, CDWordArray& ids, DWORD exclude) {
    ids.RemoveAll();
    if (GetMasqueCalques(kind) == 0 || rect == nullptr)
        return -1;
    const RECT r = Ordered(*rect);
    return m_finder.FindOverlapping(r.left, r.top, r.right, r.bottom, ids, exclude);
}

int CDocMini::FindAtPointIds(int kind, LONG x, LONG y, CDWordArray& ids, DWORD exclude) {
    ids.RemoveAll();
    if (GetMasqueCalques(kind) == 0)
        return -1;
    return m_finder.FindAtPoint(x, y, ids, exclude);
}

BOOL CDocMini::OnPreAdd(WORD, LONG x, LONG y, int) {
    POINT point{x, y};
    return VerifierGhost(&point, TRUE);
}

// ---- Verification ------------------------------------------------------------------------

BOOL CDocMini::VerifierGhost(POINT* point, BOOL) {
    if (point == nullptr)
        return FALSE;
    BOOL fits = TRUE;
    if (m_hGhost != 0) {
        RECT g{0, 0, 0, 0};
        RECT useful;
        // The whole format stands for the useful area when no plan gave one, as for the drag.
        GetZoneUtile(&useful);
        if (!EG_GetRectCompact(m_hGhost, &g))
            return FALSE;
        if (useful.right - useful.left <= g.right - g.left)
            return FALSE;
        if (std::labs(useful.top - useful.bottom) <= std::labs(g.top - g.bottom))
            return FALSE;
    }
    const bool ctrl = docmini::ControlDown();
    bool changed = false;
    const bool reusable = (m_wEtatVerif & 1) != 0;
    if (reusable) {
        changed = ctrl != ((m_wEtatVerif & 4) != 0);
        if (point->x == m_ptDernierTest.x && point->y == m_ptDernierTest.y) {
            *point = m_ptDernierAjuste;
            fits = (m_wEtatVerif & 2) != 0;
            m_wEtatVerif = WORD((changed ? 0 : 1) + (fits ? 2 : 0) + (ctrl ? 4 : 0));
            return fits;
        }
    }
    m_ptDernierTest = *point;
    int kind;
    POINT offset;
    CRectFinder* items = nullptr;
    CRectFinder* attachedItems = nullptr;
    bool single = false;
    if (m_wModeGhost == kGhostColle) {
        kind = 1;
        offset = *point;
        items = m_pFinderGhost;
    } else if (m_wModeGhost == kGhostGlisse || m_wModeGhost == kGhostDonnee || m_wModeGhost == kGhostColleUn) {
        kind = 2;
        offset = *point;
        single = true;
    } else {
        kind = ctrl ? 4 : 3;
        offset = POINT{point->x - m_ptOrigine.x, point->y - m_ptOrigine.y};
        if (m_bVerticalSeul || ctrl) {
            items = m_pFinderCopies;
        } else {
            items = m_pFinderDeplaces;
            attachedItems = m_pFinderAttaches;
        }
    }
    if (m_hGhostAttaches != 0 && !ctrl) {
        RECT a{0, 0, 0, 0};
        RECT m{0, 0, 0, 0};
        const WORD moving = m_hGhostDeplace != 0 ? m_hGhostDeplace : m_hGhost;
        if (EG_GetRectCompact(m_hGhostAttaches, &a) && moving != 0 && EG_GetRectCompact(moving, &m)) {
            OffsetRect(&m, 0, point->y);
            m_wEtatVerif = 0;
            if (m.top >= a.bottom && m.bottom <= a.top)
                return FALSE;
        }
    }
    CDWordArray ids;
    FindAtPointIds(kind, point->x, point->y, ids, 0);
    const POINT tested = *point;
    if (kind != 2) {
        int widest = 0;
        LONG widestWidth = 0;
        for (int i = 0; items != nullptr && i < items->GetCount(); ++i) {
            RECT r;
            items->GetRect(i, &r);
            if (r.right - r.left > widestWidth) {
                widestWidth = r.right - r.left;
                widest = i;
            }
        }
        fits = AjusterGhost(kind, widest, point, ids);
    }
    if (reusable && point->x == m_ptDernierAjuste.x && point->y == m_ptDernierAjuste.y && fits) {
        fits = (m_wEtatVerif & 2) != 0;
        m_wEtatVerif = WORD((changed ? 0 : 1) + (fits ? 2 : 0) + (ctrl ? 4 : 0));
        return fits;
    }
    const POINT delta{point->x - tested.x, point->y - tested.y};
    m_ptDernierAjuste = *point;
    if (fits) {
        WORD tested_ghost = ctrl ? m_hGhostCopie : m_hGhostDeplace;
        if (tested_ghost == 0)
            tested_ghost = m_hGhost;
        RECT r{0, 0, 0, 0};
        const BOOL gotRect = GetRectGhost(tested_ghost, &r, kind);
        fits = gotRect;
        if (gotRect)
            OffsetRect(&r, point->x, point->y);
        if (single) {
            if (fits && FindOverlappingIds(kind, &r, ids, 0) > 0)
                fits = AccepterChevauchement(kind, 0, point->x, point->y, &r, ids);
            if (!gotRect)
                framework::Trace("!!!\tCDocMini::VerifierGhost - erreur EG_GetRectCompact(hGraf)\n");
        } else if (items != nullptr) {
            const RECT area = Ordered(r);
            CRectFinder* blocking = gotRect ? m_finder.Extract(area.left, area.top, area.right, area.bottom, TRUE, -1)
                                            : &m_finder;
            if (blocking != nullptr) {
                fits = TRUE;
                CMapPtrToPtr excluded;
                GetElementsExclus(items, excluded);
                for (int i = 0; fits && i < items->GetCount(); ++i) {
                    CRectItem* item = items->GetItem(i);
                    void* unused = nullptr;
                    if (excluded.Lookup(item, unused))
                        continue;
                    RECT moved = item->m_rect;
                    OffsetRect(&moved, offset.x + delta.x, offset.y + delta.y);
                    if (blocking->FindOverlapping(moved.left, moved.top, moved.right, moved.bottom, ids,
                                                  ctrl ? 0 : 2) > 0)
                        fits = AccepterChevauchement(kind, i, point->x, point->y, &moved, ids);
                }
                if (blocking != &m_finder)
                    delete blocking;
            }
        }
        if (fits && attachedItems != nullptr) {
            RECT a{0, 0, 0, 0};
            CRectFinder* blocking = &m_finder;
            if (m_hGhostAttaches != 0 && EG_GetRectCompact(m_hGhostAttaches, &a)) {
                a = Ordered(a);
                blocking = m_finder.Extract(a.left, a.top, a.right, a.bottom, TRUE, -1);
            }
            if (blocking != nullptr) {
                fits = TRUE;
                for (int i = 0; fits && i < attachedItems->GetCount(); ++i) {
                    RECT moved = attachedItems->GetItem(i)->m_rect;
                    OffsetRect(&moved, offset.x, 0);
                    if (blocking->FindOverlapping(moved.left, moved.top, moved.right, moved.bottom, ids, 2) > 0)
                        fits = AccepterChevauchement(kind, i, point->x, point->y, &moved, ids);
                }
                if (blocking != &m_finder)
                    delete blocking;
            }
        }
    }
    m_wEtatVerif = WORD((changed ? 0 : 1) + (fits ? 2 : 0) + (ctrl ? 4 : 0));
    return fits;
}

// ---- Ghost drawing ------------------------------------------------------------------------

LONG CDocMini::DrawGhostAt(HDC hdc, const POINT* at) {
    if (at == nullptr)
        return FALSE;
    const bool ctrl = docmini::ControlDown();
    POINT point = *at;
    AjusterPoint(&point);
    BaoSetPointCourant(point.x, point.y);
    WORD ghost;
    if (ghostShown == 0) {
        ghost = ctrl ? m_hGhostCopie : m_hGhostDeplace;
        if (ghost == 0)
            ghost = m_hGhost;
        ghostShown = ghost;
    } else {
        ghost = ghostShown;
        ghostShown = 0;
    }
    BOOL ok = lastResult;
    if (m_hSketch != 0 && ghost != 0) {
        RECT r{0, 0, 0, 0};
        EG_GetRectCompact(ghost, &r);
        OffsetRect(&r, point.x, point.y);
        ok = VerifierGhost(&point, TRUE);
        bool drawGhost;
        if (BOOL(ctrl) == m_bCtrlDebut || ok == lastResult || m_wModeGhost == kGhostColle)
            drawGhost = ok != FALSE;
        else
            drawGhost = lastResult != FALSE;
        const int rop = SetROP2(hdc, R2_NOTXORPEN);
        if (drawGhost) {
            BaoSetPointCourant(point.x, point.y);
            EG_DrawCompactModel(m_hSketch, ghost, hdc, &point, 1.0, 0, TRUE);
        } else {
            EG_DrawIndirectRect(hdc, 6, 0x67, 1, 0x67, &r);
        }
        if (!m_bVerticalSeul && m_hGhostAttaches != 0 && (attachedToggle || !ctrl) && BOOL(ctrl) == m_bCtrlDebut) {
            POINT shift{point.x - m_ptOrigine.x, 0};
            EG_DrawCompactModel(m_hSketch, m_hGhostAttaches, hdc, &shift, 1.0, 0, TRUE);
            attachedToggle = !attachedToggle;
        }
        SetROP2(hdc, rop);
    }
    m_bCtrlDebut = ctrl;
    lastResult = ok;
    return TRUE;
}

BOOL CDocMini::DessinerGhostData(HDC hdc) {
    POINT point = BaoGetPointCourant();
    AjusterPoint(&point);
    BaoSetPointCourant(point.x, point.y);
    const BOOL ok = VerifierGhost(&point, TRUE);
    if (m_hGhost != 0 && m_hSketch != 0) {
        const int rop = SetROP2(hdc, R2_NOTXORPEN);
        if (ok) {
            EG_DrawCompactModel(m_hSketch, m_hGhost, hdc, &point, 1.0, 0, TRUE);
        } else {
            RECT r{-4, 4, 4, -4};
            RECT g{0, 0, 0, 0};
            if (EG_GetRectCompact(m_hGhost, &g))
                r = g;
            OffsetRect(&r, point.x, point.y);
            EG_DrawIndirectRect(hdc, 5, 10, 1, 0x67, &r);
        }
        SetROP2(hdc, rop);
    }
    return TRUE;
}

// ---- Drop ------------------------------------------------------------------------------------

void CDocMini::CurseurDocument(BOOL restore) {
    if (restore) {
        if (m_hCurseurSauve != nullptr)
            SetCursor(m_hCurseurSauve);
        m_hCurseurSauve = nullptr;
        return;
    }
    HCURSOR cursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_GLISSE_REFUS));
    HCURSOR previous = SetCursor(cursor);
    if (m_hCurseurSauve == nullptr)
        m_hCurseurSauve = previous;
}

BOOL CDocMini::DeposerGhost(LONG x, LONG y, CPointArray* area) {
    const WORD mode = m_aGhostData.GetSize() > 0 ? m_wModeGhost : 0;
    BOOL result = FALSE;
    if (mode == kGhostColle) {
        const SIZE grid = GetGrid();
        RECT g{0, 0, 0, 0};
        if (grid.cy != 0 && m_hGhost != 0 && EG_GetRectCompact(m_hGhost, &g))
            y += (g.top / grid.cy) * grid.cy - g.top;
        AddGhost(x, y, 1, area, 31);
        result = TRUE;
    } else if (mode == kGhostGlisse || mode == kGhostDonnee || mode == kGhostColleUn) {
        POINT point{x, y};
        AjusterPoint(&point);
        if (VerifierGhost(&point, FALSE)) {
            auto* first = static_cast<CBasicData*>(m_aGhostData[0]);
            const int kind = first->EstMultiSymbole(0, nullptr) ? 4 : 3;
            AddGhost(point.x, point.y, kind, area, 31);
            result = TRUE;
        } else {
            SetStatusText("");
        }
    }
    m_hCurseurSauve = nullptr;
    // Owned ghost data the drop did not adopt are deleted, not merely forgotten.
    ViderGhostData(TRUE);
    SetDraggedData(0, nullptr, TRUE);
    return result;
}

BOOL CDocMini::OnPostAdd(CDWordArray& ids, LONG x, LONG y, CPointArray* area) {
    CBasicData group;
    CDezorodoDoc* framework = CDezorodoDoc::GetActiveDoc();
    CObArray listed;
    if (m_wModeGhost == kGhostColle) {
        for (int i = 0; i < m_aGhostData.GetSize(); ++i)
            group.AjouterEnfant(static_cast<CBasicData*>(m_aGhostData[i]), FALSE);
        for (int i = 0; i < ids.GetSize(); ++i) {
            const DWORD id = ids[i];
            const DWORD old = EG_RetrieveCarac(m_hSketch, id);
            CSketchData* record = nullptr;
            for (int j = 0; j < m_aElementsColles.GetSize() && record == nullptr; ++j) {
                auto* candidate = static_cast<CSketchData*>(m_aElementsColles[j]);
                if (old != 0 && candidate->m_dwCle == old) {
                    record = candidate;
                    m_aElementsColles.RemoveAt(j);
                }
            }
            if (record == nullptr) {
                EG_ModifyCarac(m_hSketch, id, 0);
                continue;
            }
            CBasicData* object = group.GetDataByCle(record->m_dwCleDonnee, TRUE);
            if (object == nullptr) {
                EG_ModifyCarac(m_hSketch, id, 0);
                delete record;
                continue;
            }
            bool met = false;
            for (int j = 0; j < listed.GetSize() && !met; ++j)
                met = listed[j] == object;
            if (!met) {
                object->m_dwCle = id;
                object->EffacerObjetsGraphiques();
                listed.Add(object);
            }
            object->Renumeroter(old, id, FALSE);
            object->AjouterObjetGraphique(id, -1);
            record->m_dwCleDonnee = object->m_dwCle;
            record->m_dwCle = id;
            if (EnregistrerElement(record)) {
                EG_ModifyCarac(m_hSketch, id, id);
            } else {
                EG_ModifyCarac(m_hSketch, id, 0);
                delete record;
            }
        }
        // The pasted objects now belong to the document (or, unlisted, to the ghost data).
        for (int i = 0; i < listed.GetSize(); ++i) {
            auto* object = static_cast<CBasicData*>(listed[i]);
            const DWORD key = object->m_dwCle;
            if (CBasicData* parent = GetGroupeParent(object))
                parent->AjouterEnfant(object, FALSE);
            object->EnfantPlace(object);
            DetacherDonnee(object, TRUE);
            object->m_dwCle = key;
            PlacerDonnee(object, x, y);
            for (int j = 0; j < m_aGhostData.GetSize(); ++j)
                if (m_aGhostData[j] == object)
                    m_aGhostData.RemoveAt(j--);
        }
        for (int i = 0; i < m_aGhostData.GetSize(); ++i)
            static_cast<CBasicData*>(m_aGhostData[i])->Detacher();
    } else if ((m_wModeGhost == kGhostGlisse || m_wModeGhost == kGhostDonnee || m_wModeGhost == kGhostColleUn) &&
               m_aGhostData.GetSize() > 0) {
        auto* object = static_cast<CBasicData*>(m_aGhostData[0]);
        bool refused = false;
        if (m_pDonnees != nullptr && (object == m_pDonnees || object->IsDescendantDe(m_pDonnees))) {
            framework::Trace("!!!\tCDocMini::OnPostAdd - donn\xE9" "e d\xE9j\xE0 implant\xE9" "e\n");
            refused = true;
        } else {
            if (m_wModeGhost == kGhostColleUn)
                DetacherDonnee(object, TRUE);
            if (!AjouterDonnee(object)) {
                framework::Trace("!!!\tCDocMini::OnPostAdd - \xE9" "chec de 'AjouterDonnee'\n");
                refused = true;
            }
        }
        if (refused) {
            // No symbol stays without its data object: the new ones go again.
            DetruireObjets(ids, area);
            ids.RemoveAll();
        } else {
            if (m_wModeGhost == kGhostColleUn)
                for (int j = 0; j < m_aGhostData.GetSize(); ++j)
                    if (m_aGhostData[j] == object)
                        m_aGhostData.RemoveAt(j--);
            listed.Add(object);
            object->m_dwCle = ids.GetSize() > 0 ? ids[0] : 0;
            for (int i = 0; i < ids.GetSize(); ++i)
                LierObjet(ids[i], x, y, object, -1);
            PlacerDonnee(object, x, y);
        }
    }
    if (framework != nullptr && listed.GetSize() > 0) {
        CObArray all;
        for (int i = 0; i < listed.GetSize(); ++i)
            static_cast<CBasicData*>(listed[i])->GetDonneesArbre(all, FALSE, FALSE);
        framework->EnregistrerNomsFonc(all);
        DessinerNomsFonctionnels(listed, area);
    }
    if (m_wModeGhost == kGhostColle)
        NotifierDonnees(2, &listed);
    return TRUE;
}
