// The drawing on the clipboard and in metafiles: copying puts the selection there in the
// engine's own format and as a metafile picture; pasting makes the clipboard's contents
// the ghost drawing the user drags and drops; metafile export writes the drawing or the
// selection to a file or to the clipboard. The caller opens and closes the clipboard.
#include "drawdocs/doc_sketch.h"

#include "clipboard_picture.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <afxwin.h>

namespace clipboard_picture {

RECT ToHimetric(HDC hdc, RECT rect, bool toOrigin) {
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    LPtoDP(hdc, corners, 2);
    RECT device{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    InflateRect(&device, 1, 1);
    if (toOrigin)
        OffsetRect(&device, -device.left, -device.top);
    corners[0] = POINT{device.left, device.top};
    corners[1] = POINT{device.right, device.bottom};
    const int previous = SetMapMode(hdc, MM_HIMETRIC);
    DPtoLP(hdc, corners, 2);
    SetMapMode(hdc, previous);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void GiveMetafilePicture(HMETAFILE metafile, LONG xExtent, LONG yExtent, bool emptyFirst) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(METAFILEPICT));
    if (block == nullptr) {
        DeleteMetaFile(metafile);
        return;
    }
    auto* picture = static_cast<METAFILEPICT*>(GlobalLock(block));
    if (picture == nullptr) {
        GlobalFree(block);
        DeleteMetaFile(metafile);
        return;
    }
    picture->mm = MM_ANISOTROPIC;
    picture->xExt = xExtent;
    picture->yExt = yExtent;
    picture->hMF = metafile;
    GlobalUnlock(block);
    if (emptyFirst)
        EmptyClipboard();
    if (SetClipboardData(CF_METAFILEPICT, block) == nullptr) {
        GlobalFree(block);
        DeleteMetaFile(metafile);
    }
}

} // namespace clipboard_picture

namespace {

using namespace clipboard_picture;

const RECT kClipboardZeroRect{0, 0, 0, 0};

// A compact model of one picture of the clipboard, scaled by the factor; 0 when the
// clipboard holds none of that format.
WORD PictureFromClipboard(UINT format, double factor) {
    if (!IsClipboardFormatAvailable(format))
        return 0;
    return EG_InitCompactModelBmp(nullptr, int(format), factor);
}

} // namespace

BOOL CDocSketch::IsClipboardEmpty() {
    if (EG_GetClipboardData() != nullptr || IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP))
        return FALSE;
    return IsClipboardFormatAvailable(CF_METAFILEPICT) ? FALSE : TRUE;
}

BOOL CDocSketch::CopySelection(HDC hdc) {
    if (m_hSketch == 0 || EG_IsObjectNull(m_hSketch))
        return TRUE;
    WORD model = EG_CreateCompactModel(m_hSketch, 1);
    if (model == 0)
        return TRUE;
    EG_ChangeCptToEtd(model);
    RECT rect = kClipboardZeroRect;
    EG_GetRectCompact(model, &rect);
    POINT offset{-rect.left, -rect.top};
    EG_ModifyCompactModel(model, &offset, 1.0, 0);
    EG_GetRectCompact(model, &rect);

    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EmptyClipboard();
    HGLOBAL block = EG_WriteMemSketch(model);
    if (block != nullptr && !EG_SetClipboardData(&block))
        GlobalFree(block);

    HDC meta = CreateMetaFile(nullptr);
    HMETAFILE metafile = nullptr;
    if (meta != nullptr) {
        RECT margin = rect;
        QO_RcInflate(&margin, 20);
        SetWindowOrgEx(meta, margin.left, margin.top, nullptr);
        SetWindowExtEx(meta, margin.right - margin.left, margin.bottom - margin.top, nullptr);
        EG_DrawMetaFichier(model, meta, DWORD(-1), nullptr);
        metafile = CloseMetaFile(meta);
    }
    if (metafile != nullptr) {
        const RECT extent = ToHimetric(hdc, rect, false);
        GiveMetafilePicture(metafile, extent.right - extent.left, extent.top - extent.bottom, false);
    }
    SetCursor(previous);
    EG_FreeSketch(model);
    return TRUE;
}

BOOL CDocSketch::ReadClipboard(LPARAM) {
    FreeGhost();
    if (HANDLE engine = EG_GetClipboardData(); engine != nullptr)
        m_hGhost = EG_ReadMemSketch(HGLOBAL(engine));
    if (m_hGhost == 0)
        m_hGhost = PictureFromClipboard(CF_DIB, m_dFactorBmp);
    if (m_hGhost == 0)
        m_hGhost = PictureFromClipboard(CF_BITMAP, m_dFactorBmp);
    if (m_hGhost == 0)
        m_hGhost = PictureFromClipboard(CF_METAFILEPICT, m_dFactorWmf);
    if (m_hGhost == 0)
        return FALSE;
    RECT extent = kClipboardZeroRect;
    EG_GetRectCompact(m_hGhost, &extent);
    // In 64 bits: a hostile block may give extents whose difference overflows 32 bits.
    const long long width = (long long)extent.right - extent.left;
    const long long height = (long long)extent.top - extent.bottom;
    if (width > (long long)m_rectWork.right - m_rectWork.left || height > (long long)m_rectWork.top - m_rectWork.bottom) {
        FreeGhost();
        return FALSE;
    }
    return TRUE;
}

LONG CDocSketch::AddGhost(const POINT* point, CPointArray* area) {
    if (point == nullptr)
        return FALSE;
    POINT at = *point;
    AdjustPoint(&at);
    if (m_hGhost == 0)
        return TRUE;
    GetSelectionArea(area);
    EmptySelection(nullptr);
    BeginUndo(IDS_UNDO_CREATE);
    const LONG result = EG_AppendCompactModel(m_hSketch, nullptr, m_hGhost, &at, 1);
    GetSelectionArea(area);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    FreeGhost();
    return result;
}

HMETAFILE CDocSketch::GetMetaFile(int modelMode) {
    if (m_hSketch == 0 || EG_IsObjectNull(m_hSketch))
        return nullptr;
    WORD model = EG_CreateCompactModel(m_hSketch, WORD(modelMode));
    if (model == 0)
        return nullptr;
    RECT rect = kClipboardZeroRect;
    EG_GetRectCompact(model, &rect);
    if (modelMode != 0) {
        POINT offset{-rect.left, -rect.top};
        EG_ModifyCompactModel(model, &offset, 1.0, 0);
        EG_GetRectCompact(model, &rect);
    }
    HMETAFILE metafile = nullptr;
    if (HDC meta = CreateMetaFile(nullptr); meta != nullptr) {
        const LONG w = rect.right - rect.left;
        const LONG h = rect.top - rect.bottom;
        SetWindowOrgEx(meta, -5, h + 5, nullptr);
        SetWindowExtEx(meta, w + 10, -(h + 10), nullptr);
        POINT offset{LONG(DWORD(w) >> 1), LONG(DWORD(h) >> 1)};
        EG_DrawMetaFichier(model, meta, DWORD(-1), &offset);
        metafile = CloseMetaFile(meta);
    }
    EG_FreeSketch(model);
    return metafile;
}

BOOL CDocSketch::ExportWmf(const char* fileName, int modelMode) {
    if (fileName == nullptr)
        return FALSE;
    HMETAFILE metafile = GetMetaFile(modelMode);
    if (metafile == nullptr)
        return FALSE;
    HMETAFILE copy = CopyMetaFile(metafile, fileName);
    DeleteMetaFile(metafile);
    if (copy == nullptr)
        return FALSE;
    DeleteMetaFile(copy);
    return TRUE;
}

BOOL CDocSketch::ExportWmfToClipboard(HDC hdc) {
    HMETAFILE metafile = GetMetaFile(0);
    if (metafile == nullptr)
        return TRUE;
    const RECT extent = ToHimetric(hdc, m_rectWork, true);
    GiveMetafilePicture(metafile, extent.right - extent.left, extent.top - extent.bottom, true);
    return TRUE;
}
