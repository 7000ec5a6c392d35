// The sheet document's life, painting, file, layer switches and the copies of both layers
// it hands out (a drawing, a metafile).
#include "drawdocs/doc_folio.h"

#include "folio_support.h"

#include <sketch/sketch.h>
#include <toolbelt/toolbelt.h>
#include <tracer/tracer.h>

#include <algorithm>
#include <cstring>

using namespace folio_support;

std::string folio_support::LibraryPath(const char* path) {
    if (path == nullptr)
        return std::string();
    if (path[0] == '/')
        return std::string(path);
    std::string joined(std::strlen(path) + 1, '\0');
    QO_catdir(joined.data(), path);
    joined.resize(std::strlen(joined.c_str()));
    return joined;
}

CDocFolio::CDocFolio()
    : m_wFolio(FL_FolCreate(0, 0)), m_bLogicVisible(TRUE), m_bLogicActive(TRUE), m_wStandardState(0),
      m_nDrawCallbacks(0), m_nEditCallbacks(0) {
    if (m_wFolio != 0) {
        FL_FolSetSketch(m_wFolio, m_hSketch, TRUE);
        FL_EdtSetMode(m_wFolio, 1);
        folio_callbacks::RegisterOwner(m_wFolio, this);
    }
}

// The sheet lets go of the drawing first, so that deleting it leaves the drawing to the
// drawing-engine document, which frees it.
CDocFolio::~CDocFolio() {
    if (m_wFolio != 0) {
        folio_callbacks::UnregisterOwner(m_wFolio);
        FL_FolSetSketch(m_wFolio, 0, FALSE);
        FL_FolDelete(m_wFolio, TRUE);
    }
    m_wFolio = 0;
}

BOOL CDocFolio::Paint(HDC hdc, RECT* area, LPARAM pageWord) {
    CDocSketch::Paint(hdc, area, pageWord);
    if (m_bLogicVisible && m_wFolio != 0) {
        RECT clip = m_rectWork;
        if (area != nullptr) {
            POINT corners[2] = {{area->left, area->top}, {area->right, area->bottom}};
            DPtoLP(hdc, corners, 2);
            clip = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        }
        FL_GraReDrawRect(hdc, m_wFolio, 0, &clip);
    }
    return TRUE;
}

// The engine's work area and the document's are set together, so that the rectangle the
// caller receives is the one the drawing works in.
BOOL CDocFolio::New(RECT* work, char* title) {
    MSG_Debug("D\xE9" "but New");
    RECT rect = kNewSheetWork;
    if (EG_ChangeWorkArea(m_hSketch, &rect))
        CDocBas::SetRectWork(&rect);
    if (work != nullptr)
        *work = *GetRectWork();
    if (title != nullptr)
        std::strcpy(title, "Nouveau folio");
    return TRUE;
}

BOOL CDocFolio::GetTitleBlockSymbol(WORD folio, DWORD* library, DWORD* symbol) const {
    *library = FL_FolGetSymlib(folio);
    *symbol = 0;
    return FL_FolGetFdp(folio, nullptr, nullptr, nullptr, symbol) == 0 ? TRUE : FALSE;
}

void CDocFolio::AdoptFolio(WORD folio) {
    if (m_wFolio != 0) {
        folio_callbacks::UnregisterOwner(m_wFolio);
        FL_FolDelete(m_wFolio, TRUE);
    }
    FreeUndo();
    FreeGhost();
    m_wFolio = folio;
    m_hSketch = WORD(FL_FolGetSketch(folio));
    folio_callbacks::RegisterOwner(m_wFolio, this);
    InstallCallbacks();
}

// A read sheet is taken only with its drawing and, when the caller asks for the work
// rectangle, only when its title block gives one: a failure leaves the document as it was.
BOOL CDocFolio::ReadFolio(HFILE file, const std::function<bool(WORD folio)>& workStep) {
    const WORD folio = FL_FolFicRst(nullptr, file, TRUE, nullptr, nullptr);
    if (folio == 0)
        return FALSE;
    if (FL_FolGetSketch(folio) == 0 || !workStep(folio)) {
        FL_FolDelete(folio, TRUE);
        return FALSE;
    }
    AdoptFolio(folio);
    return TRUE;
}

// The work rectangle a sheet without a title block is given: its file does not hold one,
// and a new sheet's contents are drawn in this one. A read sheet whose contents (its
// entities and its drawing's objects) lie outside the caller's rectangle is given it, grown
// to hold them, so that what was drawn on a new sheet shows once the sheet is read again.
bool CDocFolio::HoldsContents(WORD folio, const RECT& area, RECT* extent) {
    bool held = true;
    auto take = [&](const RECT& r) {
        const LONG left = std::min(r.left, r.right), right = std::max(r.left, r.right);
        const LONG top = std::max(r.top, r.bottom), bottom = std::min(r.top, r.bottom);
        extent->left = std::min(extent->left, left);
        extent->right = std::max(extent->right, right);
        extent->top = std::max(extent->top, top);
        extent->bottom = std::min(extent->bottom, bottom);
        held = held && left >= area.left && right <= area.right && top <= area.top && bottom >= area.bottom;
    };
    DWORD entity = 0;
    for (int n = 0; n < kMaxRecords && (entity = FL_FolRecNxt(folio, kAny, entity)) != 0; ++n) {
        EntityHeader header{};
        if (ReadEntityHeader(folio, entity, &header))
            take(header.rect);
    }
    const WORD drawing = WORD(FL_FolGetSketch(folio));
    RECT drawn = kZeroRect;
    if (EG_IsObjectNull(drawing) == 0 && EG_RetrieveRectEncombre(drawing, &drawn))
        take(drawn);
    return held;
}

BOOL CDocFolio::SerializeFile(HFILE file, int mode, RECT* work) {
    if (mode == 1 || mode == 2)
        return FL_FolFicSav(nullptr, file, m_wFolio, FALSE, nullptr, nullptr) == 0 ? TRUE : FALSE;
    if (mode != 0)
        return FALSE;
    bool haveFormat = false;
    RECT format = kZeroRect;
    auto readFormat = [&](WORD folio) {
        if (work == nullptr)
            return true;
        DWORD library = 0, symbol = 0;
        if (!GetTitleBlockSymbol(folio, &library, &symbol))
            return false;
        if (symbol == 0) {
            RECT grown = kNewSheetWork;
            if (!HoldsContents(folio, *work, &grown)) {
                format = grown;
                haveFormat = true;
            }
            return true;
        }
        LONG x = 0, y = 0;
        if (!ReadLongDefault(library, symbol, "XFORMAT", &x) || !ReadLongDefault(library, symbol, "YFORMAT", &y))
            return false;
        format = RECT{-38, y * 10 + 75, x * 10 + 37, 0};
        haveFormat = true;
        return true;
    };
    if (!ReadFolio(file, readFormat))
        return FALSE;
    if (haveFormat) {
        *work = format;
        SetRectWork(work);
    }
    return TRUE;
}

BOOL CDocFolio::SetLogicVisible(BOOL visible, CPointArray* area) {
    visible = visible ? TRUE : FALSE;
    if (visible != m_bLogicVisible)
        AddRect(area, m_rectWork);
    if (!visible) {
        FL_LstSelRemove(m_wFolio, nullptr);
        m_bLogicActive = FALSE;
    }
    m_bLogicVisible = visible;
    return TRUE;
}

BOOL CDocFolio::SetLogicActive(BOOL active, CPointArray* area) {
    active = active ? TRUE : FALSE;
    if (!active && m_bLogicVisible) {
        RECT removed = kZeroRect;
        FL_LstSelRemove(m_wFolio, &removed);
        AddRect(area, removed);
    } else if (active && !m_bLogicVisible) {
        SetLogicVisible(TRUE, area);
    }
    m_bLogicActive = active;
    return TRUE;
}

WORD CDocFolio::GetGraphisme() {
    const WORD engine = m_hSketch != 0 ? EG_CreateCompactModel(m_hSketch, 0) : 0;
    const WORD sheet = m_wFolio != 0 ? WORD(FL_FolToSketch(m_wFolio, 0)) : 0;
    if (engine == 0 && sheet == 0)
        return 0;
    WORD drawing = EG_InitSketch();
    const POINT origin{0, 0};
    for (WORD compact : {engine, sheet}) {
        if (compact == 0)
            continue;
        if (drawing != 0 && EG_AppendCompactModel(drawing, nullptr, compact, &origin, FALSE) == 0) {
            EG_FreeSketch(drawing);
            drawing = 0;
        }
        EG_FreeSketch(compact);
    }
    return drawing;
}

HMETAFILE CDocFolio::GetMetaFile(int selectionOnly) {
    if (m_wFolio == 0)
        return nullptr;
    const WORD source = selectionOnly ? FL_LstSelCreFol(m_wFolio) : m_wFolio;
    if (source == 0)
        return nullptr;
    RECT frame = m_rectWork;
    if (selectionOnly)
        GetSelectionRect(&frame);
    HMETAFILE metafile = nullptr;
    if (HDC meta = CreateMetaFile(nullptr); meta != nullptr) {
        SetWindowOrgEx(meta, frame.left - 5, frame.top + 5, nullptr);
        SetWindowExtEx(meta, frame.right - frame.left + 15, frame.bottom - frame.top - 15, nullptr);
        if (m_bLogicVisible) {
            RECT work = m_rectWork; // the sheet library empties the rectangle it draws
            FL_GraReDrawRect(meta, source, 1, &work);
        }
        const WORD drawing = WORD(FL_FolGetSketch(source));
        if (m_bVisible && drawing != 0 && !EG_IsObjectNull(drawing)) {
            if (WORD compact = EG_CreateCompactModel(drawing, 0); compact != 0) {
                const POINT origin{0, 0};
                EG_DrawCompactModel(drawing, compact, meta, &origin, 1.0, 0, TRUE);
                EG_FreeSketch(compact);
            }
        }
        metafile = CloseMetaFile(meta);
    }
    if (source != m_wFolio)
        FL_FolDelete(source, TRUE);
    return metafile;
}

BOOL CDocFolio::Undo(CPointArray* area) {
    if (!CDocSketch::Undo(area))
        return FALSE;
    if (m_wFolio != 0)
        FL_FolSetSketch(m_wFolio, m_hSketch, FALSE);
    return TRUE;
}

BOOL CDocFolio::DebugOut() {
    FL_FolPrintAsci(m_wFolio, "DEBUG.OUT", 0);
    return TRUE;
}
