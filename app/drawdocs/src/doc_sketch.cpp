#include "drawdocs/doc_sketch.h"

#include "framework/monitor_app.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <cstring>

namespace {

// Bits 0, 1 and 20 of the engine's text style for new texts.
constexpr DWORD kNewTextStyle = 1048579;
constexpr UINT kUndoTextLength = 256;

const RECT kSketchZeroRect{0, 0, 0, 0};

} // namespace

CDocSketch::CDocSketch()
    : m_hSketch(EG_InitSketch()), m_hUndo(0), m_hGhost(0), m_nUndoLevel(0), m_nUndoStringId(0), m_bVisible(TRUE),
      m_bActive(TRUE), m_bTextFlag(TRUE), m_nArrowKind(0), m_nArrowSize(100), m_fCotesFactor(1.0f),
      m_dFactorWmf(10.0), m_dFactorBmp(10.0) {
    if (m_hSketch != 0) {
        EG_GetOrSetWorkMode(m_hSketch, 1, 1, nullptr);
        EG_GetOrSetWorkMode(m_hSketch, 2, 0, nullptr);
        EG_GetOrSetWorkMode(m_hSketch, 5, 1, nullptr);
        EG_GetOrSetWorkMode(m_hSketch, 4, 1, nullptr);
        EG_ChangeStyleText(m_hSketch, kNewTextStyle);
    }
}

CDocSketch::~CDocSketch() {
    if (m_hSketch != 0)
        EG_FreeSketch(m_hSketch);
    FreeGhost();
    FreeUndo();
}

void CDocSketch::FreeGhost() {
    if (m_hGhost != 0)
        EG_FreeSketch(m_hGhost);
    m_hGhost = 0;
}

void CDocSketch::FreeUndo() {
    if (m_hUndo != 0)
        EG_FreeSketch(m_hUndo);
    m_hUndo = 0;
}

BOOL CDocSketch::Paint(HDC hdc, RECT* area, LPARAM) {
    if (!m_bVisible)
        return TRUE;
    POINT origin{};
    SIZE extent{};
    GetWindowOrgEx(hdc, &origin);
    GetWindowExtEx(hdc, &extent);
    EG_SetWindowOrg(m_hSketch, origin.x, origin.y);
    EG_SetWindowExt(m_hSketch, extent.cx, extent.cy);
    GetViewportOrgEx(hdc, &origin);
    GetViewportExtEx(hdc, &extent);
    EG_SetViewportOrg(m_hSketch, origin.x, origin.y);
    EG_SetViewportExt(m_hSketch, extent.cx, extent.cy);
    EG_RestoreScreen(m_hSketch, hdc, area);
    return TRUE;
}

BOOL CDocSketch::New(RECT* work, char* title) {
    RECT rect{-15000, 11000, 15000, -11000};
    SetRectWork(&rect);
    if (work != nullptr)
        *work = rect;
    if (title != nullptr)
        std::strcpy(title, "Nouveau d\xE9" "cor");
    return TRUE;
}

// Reading keeps the document's drawing when the file holds none; writing answers what the
// engine answered, so a caller never takes a failed write for a saved drawing.
BOOL CDocSketch::SerializeFile(HFILE file, int mode, RECT* work) {
    if (mode == 0) {
        WORD read = EG_ReadFileSketch(file);
        if (read == 0)
            return FALSE;
        EG_ChangeCptToEtd(read);
        RECT contents = kSketchZeroRect;
        RECT area = kSketchZeroRect;
        EG_GetRectCompact(read, &contents);
        EG_RetrieveWorkArea(read, &area);
        if (!QO_RcRctCntRct(&area, &contents))
            area = contents;
        if (m_hSketch != 0)
            EG_FreeSketch(m_hSketch);
        m_hSketch = read;
        if (work != nullptr)
            *work = area;
        SetRectWork(&area);
        EG_EmptySelection(m_hSketch, nullptr);
        return TRUE;
    }
    if (mode != 1 && mode != 2)
        return FALSE;
    EmptySelection(nullptr);
    if (mode == 1)
        EG_PackMemSketch(m_hSketch);
    return EG_WriteFileSketch(m_hSketch, file) != 0 ? TRUE : FALSE;
}

// ---- Undo -------------------------------------------------------------------------------

LONG CDocSketch::BeginUndo(UINT stringId) {
    if (m_nUndoLevel == 0) {
        FreeUndo();
        m_hUndo = EG_CopySketch(m_hSketch);
        if (m_hUndo != 0)
            EG_CopySketchData(m_hSketch, m_hUndo);
        m_nUndoStringId = stringId;
    }
    return ++m_nUndoLevel;
}

LONG CDocSketch::EndUndo(BOOL commit, CPointArray* area) {
    if (m_nUndoLevel == 0)
        return 0;
    if (--m_nUndoLevel > 0)
        return m_nUndoLevel;
    if (!commit) {
        FreeUndo();
        m_nUndoStringId = 0;
    } else if (area != nullptr) {
        m_areaLast.Copy(*area);
    }
    return 0;
}

BOOL CDocSketch::CanUndo() { return m_hUndo != 0 && m_nUndoStringId != 0; }

BOOL CDocSketch::GetUndoString(char* out) {
    if (out == nullptr)
        return FALSE;
    out[0] = '\0';
    if (m_nUndoStringId == 0)
        return TRUE;
    if (LoadString(AfxGetResourceHandle(), m_nUndoStringId, out, kUndoTextLength) <= 0)
        std::strcpy(out, "action");
    return TRUE;
}

// Undo swaps the drawing with its snapshot, so undoing twice redoes.
BOOL CDocSketch::Undo(CPointArray* area) {
    if (!CanUndo())
        return FALSE;
    WORD restored = EG_CopySketch(m_hUndo);
    if (restored == 0)
        return FALSE;
    EG_CopySketchData(m_hUndo, restored);
    BeginUndo(IDS_UNDO_UNDO);
    EG_FreeSketch(m_hSketch);
    m_hSketch = restored;
    if (area != nullptr) {
        if (m_areaLast.GetSize() == 0) {
            area->PushRect(m_rectWork, 0);
        } else {
            const CWordArray& words = m_areaLast.GetFlags();
            for (int i = 0; i + 1 < m_areaLast.GetSize(); i += 2) {
                const POINT* p = m_areaLast.GetData() + i;
                WORD word = i / 2 < words.GetSize() ? words.GetAt(i / 2) : 0;
                area->PushRect(RECT{p[0].x, p[0].y, p[1].x, p[1].y}, word);
            }
        }
    }
    EndUndo(TRUE, area);
    return TRUE;
}

// ---- Redraw area --------------------------------------------------------------------------

// Few objects give their own rectangles; from 30 on, one rectangle of the whole drawing.
BOOL CDocSketch::GetSelectionArea(CPointArray* area) {
    if (area == nullptr)
        return TRUE;
    int count = EG_GetNbSelObj(m_hSketch);
    if (count >= 30) {
        RECT all = kSketchZeroRect;
        EG_RetrieveRectGraphic(m_hSketch, DWORD(-1), 1, &all);
        area->PushRect(all, 0);
        return TRUE;
    }
    // Bounded by the count, should the engine's walk not end.
    DWORD object = 0;
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i) {
        RECT rect = kSketchZeroRect;
        EG_GetRectObject(m_hSketch, object, TRUE, &rect);
        area->PushRect(rect, WORD(EG_GetCalcObj(m_hSketch, object)));
    }
    return TRUE;
}

// The work rectangle must be a proper rectangle that holds every object of the drawing,
// and the engine must take it as its work area.
BOOL CDocSketch::SetRectWork(const RECT* rect) {
    if (rect == nullptr || rect->right <= rect->left || rect->top <= rect->bottom)
        return FALSE;
    RECT extent = kSketchZeroRect;
    if (!EG_IsObjectNull(m_hSketch) && EG_RetrieveRectEncombre(m_hSketch, &extent) &&
        !QO_RcRctCntRct(rect, &extent))
        return FALSE;
    if (!EG_ChangeWorkArea(m_hSketch, rect))
        return FALSE;
    return CDocBas::SetRectWork(rect);
}
