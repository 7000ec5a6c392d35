// The sheet on the clipboard, in selection files and as the dragged ghost: copies carry a
// grid-snapped reference point; pasted or read sheet entities wait in the standard list
// until the ghost is placed with the sheet library's validation.
#include "drawdocs/doc_folio.h"

#include "clipboard_picture.h"
#include "folio_support.h"

#include "framework/monitor_app.h"

#include <foundation/file_aside.h>
#include <sketch/sketch.h>
#include <toolbelt/geometry.h>
#include <tracer/tracer.h>

#include <string>

using namespace folio_support;

namespace {

constexpr WORD kFromClipboard = 4;
constexpr LONG kControlCopy = 8;
constexpr DWORD kResizeDrawing = 27;

} // namespace

POINT CDocFolio::SnappedSelectionCentre() {
    RECT rect = kZeroRect;
    GetSelectionRect(&rect);
    POINT centre{};
    QO_RcCenter(&rect, &centre);
    const SIZE grid = GetGrid();
    if (grid.cx != 0)
        centre.x = centre.x / grid.cx * grid.cx;
    if (grid.cy != 0)
        centre.y = centre.y / grid.cy * grid.cy;
    return centre;
}

BOOL CDocFolio::IsClipboardEmpty() {
    if (FL_ClipToFol(1, FALSE, nullptr) != 0)
        return FALSE;
    return CDocSketch::IsClipboardEmpty();
}

BOOL CDocFolio::CopySelection(HDC hdc) {
    MSG_Debug("CopySelectionToClipboard\n");
    const int count = SelectedEntityCount();
    if (count < 0)
        return FALSE;
    if (count == 0)
        return CDocSketch::CopySelection(hdc);
    const WORD copy = FL_LstSelCreFol(m_wFolio);
    if (copy == 0)
        return TRUE;
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EmptyClipboard();
    const POINT reference = SnappedSelectionCentre();
    FL_FolToClip(copy, &reference, FALSE, nullptr);

    RECT selection = kZeroRect;
    GetSelectionRect(&selection);
    POINT corners[2] = {{selection.left, selection.top}, {selection.right, selection.bottom}};
    LPtoDP(hdc, corners, 2);
    RECT device{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    InflateRect(&device, 1, 1);
    corners[0] = POINT{device.left, device.top};
    corners[1] = POINT{device.right, device.bottom};
    DPtoLP(hdc, corners, 2);
    if (HDC meta = CreateMetaFile(nullptr); meta != nullptr) {
        SetWindowOrgEx(meta, corners[0].x, corners[0].y, nullptr);
        SetWindowExtEx(meta, corners[1].x - corners[0].x, -(corners[0].y - corners[1].y), nullptr);
        const WORD drawing = WORD(FL_FolGetSketch(copy));
        if (!CDocSketch::IsSelectionEmpty() && drawing != 0) {
            if (WORD compact = EG_CreateCompactModel(drawing, 0); compact != 0) {
                const POINT origin{0, 0};
                EG_DrawCompactModel(drawing, compact, meta, &origin, 1.0, 0, TRUE);
                EG_FreeSketch(compact);
            }
        }
        RECT work = m_rectWork; // the sheet library empties the rectangle it draws
        FL_GraReDrawRect(meta, copy, 1, &work);
        if (HMETAFILE metafile = CloseMetaFile(meta); metafile != nullptr) {
            const RECT extent = clipboard_picture::ToHimetric(hdc, selection, true);
            clipboard_picture::GiveMetafilePicture(metafile, extent.right - extent.left, extent.top - extent.bottom,
                                                   false);
        }
    }
    SetCursor(previous);
    FL_FolDelete(copy, TRUE);
    return TRUE;
}

BOOL CDocFolio::ReadClipboard(LPARAM area) {
    MSG_Debug("ReadClipboard\n");
    if (FL_ClipToFol(1, FALSE, nullptr) == 0)
        return CDocSketch::ReadClipboard(area);
    POINT reference{};
    const WORD pasted = WORD(FL_ClipToFol(2, FALSE, &reference));
    if (pasted == 0)
        return FALSE;
    m_wStandardState = kFromClipboard;
    RECT taken = kZeroRect;
    FL_LstStdGetFol(m_wFolio, pasted, &reference, &taken);
    FL_FolDelete(pasted, TRUE);
    CDocSketch::DestroyGhost();
    return TRUE;
}

// The file is written aside and takes its name only when the whole sheet was written.
BOOL CDocFolio::WriteSelection(LPARAM fileName, LPARAM) {
    const char* name = reinterpret_cast<const char*>(fileName);
    if (name == nullptr || *name == '\0')
        return FALSE;
    const WORD copy = FL_LstSelCreFol(m_wFolio);
    if (copy == 0)
        return FALSE;
    const POINT reference = SnappedSelectionCentre();
    const BOOL written = foundation::writeFileAside(name, [&](HFILE file) {
        return FL_FolFicSav(nullptr, file, copy, FALSE, &reference, nullptr) == 0;
    }) ? TRUE : FALSE;
    FL_FolDelete(copy, TRUE);
    return written;
}

BOOL CDocFolio::ReadGhost(LPARAM fileName) {
    const char* name = reinterpret_cast<const char*>(fileName);
    if (name == nullptr)
        return FALSE;
    OFSTRUCT info{};
    HFILE file = OpenFile(name, &info, OF_READ);
    if (file == HFILE_ERROR)
        return FALSE;
    POINT reference{};
    const WORD read = FL_FolFicRst(nullptr, file, FALSE, &reference, nullptr);
    if (read != 0) {
        RECT taken = kZeroRect;
        FL_LstStdGetFol(m_wFolio, read, &reference, &taken);
        FL_FolDelete(read, TRUE);
        CDocSketch::DestroyGhost();
        m_wStandardState = kFromClipboard;
    }
    _lclose(file);
    return read != 0 ? TRUE : FALSE;
}

LONG CDocFolio::AddGhost(const POINT* point, CPointArray* area) {
    MSG_Debug("AddGhost\n");
    if (point == nullptr)
        return FALSE;
    EmptySelection(area);
    POINT at = *point;
    AdjustPoint(&at);
    int count = 0;
    int perKind[7] = {};
    if (FL_LstStdGetDef(m_wFolio, &count, perKind) != 0)
        return FALSE;
    FL_GraStdDeplac(m_wFolio, &at);
    RECT placed = kZeroRect;
    int accepted = 0;
    FL_GraValid_New(m_wFolio, &placed, &accepted);
    if (count == 0)
        m_wStandardState = 0;
    else if (!accepted)
        return FALSE;
    if (!IsAllZero(placed))
        AddRect(area, placed);
    return CDocSketch::AddGhost(&at, area);
}

LONG CDocFolio::BuildSelectionGhost(const POINT* reference) {
    DestroyGhost();
    const LONG ghost = CDocSketch::BuildSelectionGhost(reference);
    if (reference != nullptr)
        FL_GraCreStdCur(m_wFolio, reference);
    BaoSetAjustementGrille(1);
    return ghost;
}

void CDocFolio::BuildCornerGhost() {
    DestroyGhost();
    CDocSketch::BuildCornerGhost();
    if (SelectionHasEntities()) {
        RECT frame = kZeroRect;
        GetResizeFrame(&frame);
        const SIZE grid = GetGrid();
        FL_EdtIniResize(m_wFolio, &frame, grid.cx, grid.cy, nullptr);
    }
}

void CDocFolio::GetGhostExtent(RECT* out) {
    if (out == nullptr)
        return;
    CDocSketch::GetGhostExtent(out);
    RECT standard = kZeroRect;
    POINT position{};
    if (FL_LstGetRct(m_wFolio, 2, &standard) == 0 && FL_EdtStdVirGet(m_wFolio, &position) == 0) {
        const POINT back{-position.x, -position.y};
        QO_RcTranslate(&back, &standard);
        Unite(out, standard);
    }
}

LONG CDocFolio::DestroyGhost() {
    CDocSketch::DestroyGhost();
    m_wStandardState = 0;
    BaoSetAjustementGrille(0);
    return TRUE;
}

LONG CDocFolio::DrawGhostAt(HDC hdc, const POINT* point) {
    const LONG engine = CDocSketch::DrawGhostAt(hdc, point);
    if (point == nullptr)
        return engine;
    POINT at = *point;
    AdjustPoint(&at);
    const bool control = (BaoEtatControle() & kControlCopy) != 0;
    const bool copyForm = (m_wStandardState & kFromClipboard) != 0 || control;
    if (copyForm)
        FL_GraStdCopMov(m_wFolio, &at);
    else
        FL_GraStdDeplac(m_wFolio, &at);
    if (m_wStandardState & kRotationPending) {
        const DWORD single = SingleStandard(m_wFolio);
        if (single != 0 && FL_FolDWIDtype(single) == kSymbol) {
            auto draw = control ? &FL_GraDrawStdNew : &FL_GraDrawStdMov;
            draw(hdc, m_wFolio, kStandardDrawing);
            BYTE step = 255;
            FL_EdtRotSym(m_wFolio, single, &step, nullptr);
            draw(hdc, m_wFolio, kStandardDrawing);
        }
        m_wStandardState &= WORD(~kRotationPending);
    }
    if (copyForm)
        FL_GraDrawStdNew(hdc, m_wFolio, kStandardDrawing);
    else
        FL_GraDrawStdMov(hdc, m_wFolio, kStandardDrawing);
    return engine;
}

void CDocFolio::DrawResizeGhost(HDC hdc, BOOL withMiddle, const POINT* fixed, const RECT* oldRect,
                                const RECT* newRect) {
    CDocSketch::DrawResizeGhost(hdc, withMiddle, fixed, oldRect, newRect);
    if (newRect != nullptr && SelectionHasEntities()) {
        RECT rect = *newRect;
        int applied = 0;
        FL_EdtStdResize(m_wFolio, &rect, &applied);
        FL_GraDrawStdMov(hdc, m_wFolio, kResizeDrawing);
    }
}
