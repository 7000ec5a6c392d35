// The standard list: the sheet entities being created, pasted or placed, which follow the
// mouse until they are validated. A grammar keeps the creation mode and passes it to each
// call: 1 and 2 a connection segment, 3 a library symbol, 4 and 5 a "BTNOIR" black box,
// 6 a terminal, 7 and 8 a cable, 9 and 10 a bus bar (the even modes drag a second point).
#include "drawdocs/doc_folio.h"
#include "drawdocs/symbol_palette_pick.h"

#include "folio_support.h"

using namespace folio_support;

namespace {

constexpr BYTE kNextRotation = 255;
const POINT kOrigin{0, 0};
// The byte a symbol was created with (library symbol, black box, cross-reference...): the
// copy of a placed symbol is created with the same.
constexpr WORD kSymbolKindField = 68;

BYTE ConnectionType(WORD folio, DWORD line) {
    BYTE type = 0;
    FL_FolGetBYTE(folio, line, 86, &type);
    return type;
}

} // namespace

void CDocFolio::ClipStandardTo(POINT reference) {
    RECT list = kZeroRect;
    FL_LstGetRct(m_wFolio, 2, &list);
    const RECT clip{m_rectWork.left + reference.x - list.left, m_rectWork.top + reference.y - list.top,
                    m_rectWork.right + reference.x - list.right, m_rectWork.bottom + reference.y - list.bottom};
    SetDocClipRect(&clip);
}

BOOL CDocFolio::DestroyStandard() {
    FL_LstStdDelete(m_wFolio);
    SetDocClipRect(nullptr);
    return TRUE;
}

BOOL CDocFolio::CreateStandardObject(WORD code, WORD* mode, const char* libraryFile) {
    if (mode == nullptr)
        return FALSE;
    *mode = 0;
    m_wStandardState = 0;
    WORD next = 0;
    DWORD created = 0;
    switch (code) {
    case 63488:
    case 63489:
        created = FL_EdtCrePt1Seg(m_wFolio, code == 63488 ? 2 : 1, &kOrigin);
        next = 1;
        break;
    case 63497:
    case 63498:
        created = FL_EdtCrePt1Seg(m_wFolio, 2, &kOrigin);
        next = code == 63497 ? 7 : 9;
        break;
    case 63490: {
        LibraryFile library(LibraryPath(GetSelectedSymbolLibrary().c_str()).c_str());
        char name[16] = {};
        if (!library || BG_SymGetDef(library.handle(), GetSelectedSymbol(), name, nullptr, nullptr, nullptr, nullptr,
                                     nullptr) != 0)
            return FALSE;
        created = FL_EdtCreSym(m_wFolio, library.handle(), name, 0, &kOrigin);
        next = 3;
        break;
    }
    case 63493:
    case 63495: {
        LibraryFile library(libraryFile);
        if (!library)
            return FALSE;
        created = code == 63493 ? FL_EdtCreSym(m_wFolio, library.handle(), "BTNOIR", 1, &kOrigin)
                                : FL_EdtCreSym(m_wFolio, library.handle(), "RENVEN", 2, &kOrigin);
        next = code == 63493 ? 4 : 3;
        break;
    }
    case 63494:
        created = FL_EdtCreBor(m_wFolio, "BTNOIR", 1, &kOrigin);
        next = 6;
        break;
    default:
        return FALSE;
    }
    // A creation the sheet library refused leaves nothing to drag.
    if (created == 0)
        return FALSE;
    ClipStandardTo(kOrigin);
    *mode = next;
    return TRUE;
}

BOOL CDocFolio::PullStandard(WORD* mode) {
    if (mode == nullptr)
        return FALSE;
    const DWORD single = SingleStandard(m_wFolio);
    if (single == 0)
        return FALSE;
    POINT current{};
    GetCurrentPoint(&current);
    switch (*mode) {
    case 2:
    case 8:
    case 10:
        FL_EdtCrePt1Seg(m_wFolio, ConnectionType(m_wFolio, single), &current);
        *mode = *mode == 2 ? 1 : *mode == 8 ? 7 : 9;
        return TRUE;
    case 5:
        FL_EdtStdDelete(m_wFolio);
        FL_EdtCreSym(m_wFolio, 0, "BTNOIR", 1, &current);
        *mode = 4;
        return TRUE;
    default:
        *mode = 0;
        return FALSE;
    }
}

BOOL CDocFolio::ValidateNewStandard(CPointArray* area) {
    GetSelectionArea(area);
    RECT placed = kZeroRect;
    int accepted = 0;
    if (FL_EdtValid_New(m_wFolio, &placed, &accepted) != 0 || !accepted)
        return FALSE;
    AddRect(area, placed);
    SetModified(TRUE);
    GetSelectionArea(area);
    return TRUE;
}

BOOL CDocFolio::PushStandard(LONG x, LONG y, WORD* mode, CPointArray* area, LONG* result) {
    if (result != nullptr)
        *result = 1;
    // No creation is under way when the standard list is empty or the sheet library says so.
    int count = 0;
    int perKind[7] = {};
    if (FL_LstStdGetDef(m_wFolio, &count, perKind) != 0 || count == 0 || FL_EdtStdNewMov(m_wFolio, nullptr) != 0) {
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    if (mode == nullptr)
        return FALSE;
    POINT point{x, y};
    AdjustPoint(&point);
    m_wStandardState = 0;
    switch (*mode) {
    case 1:
        FL_EdtCrePt2Seg(m_wFolio, &point);
        *mode = 2;
        return TRUE;
    case 7:
        FL_EdtCrePt2Cab(m_wFolio, &point, 4);
        *mode = 8;
        return TRUE;
    case 9:
        FL_EdtCrePt2Jdb(m_wFolio, &point);
        *mode = 10;
        return TRUE;
    case 4:
        *mode = 5;
        return TRUE;
    case 2:
    case 8:
    case 10: {
        const BYTE type = ConnectionType(m_wFolio, SingleStandard(m_wFolio));
        POINT end{};
        FL_EdtGetPt2Seg(m_wFolio, &end);
        GetSelectionArea(area);
        RECT placed = kZeroRect;
        int accepted = 0;
        if (FL_EdtValid_New(m_wFolio, &placed, &accepted) > 0 || !accepted)
            return FALSE;
        AddRect(area, placed);
        GetSelectionArea(area);
        SetModified(TRUE);
        FL_EdtCrePt1Seg(m_wFolio, type, &end);
        if (*mode == 2)
            FL_EdtCrePt2Seg(m_wFolio, &end);
        else
            *mode = *mode == 8 ? 7 : 9;
        return TRUE;
    }
    case 3: {
        const DWORD symbol = SingleStandard(m_wFolio);
        char name[16] = {};
        BYTE kind = 0;
        if (symbol == 0 || FL_FolSymGetBib(m_wFolio, symbol, name, nullptr, nullptr) != 0)
            return FALSE;
        FL_FolGetBYTE(m_wFolio, symbol, kSymbolKindField, &kind);
        if (!ValidateNewStandard(area))
            return FALSE;
        FL_EdtCreSym(m_wFolio, 0, name, kind, &point);
        // The copy stands at the click point, which the sheet library keeps as the list's
        // position: the clip rectangle is taken from there.
        ClipStandardTo(point);
        return TRUE;
    }
    case 5:
        if (!ValidateNewStandard(area))
            return FALSE;
        FL_EdtCreSym(m_wFolio, 0, "BTNOIR", 1, &kOrigin);
        *mode = 4;
        return TRUE;
    case 6:
        if (!ValidateNewStandard(area))
            return FALSE;
        return FL_EdtCreBor(m_wFolio, "BTNOIR", 1, &kOrigin) != 0 ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

BOOL CDocFolio::DrawStandard(WORD mode, HDC hdc) {
    POINT current{};
    GetCurrentPoint(&current);
    switch (mode) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
        FL_EdtStdNewMov(m_wFolio, &current);
        FL_GraDrawStdNew(hdc, m_wFolio, kStandardDrawing);
        if (mode == 3 && (m_wStandardState & kRotationPending)) {
            BYTE step = kNextRotation;
            FL_EdtRotSym(m_wFolio, SingleStandard(m_wFolio), &step, nullptr);
            ClipStandardTo(current);
            m_wStandardState &= WORD(~kRotationPending);
            return TRUE;
        }
        break;
    case 2:
    case 5:
    case 8:
    case 10:
        FL_EdtStdNewRsz(m_wFolio, &current);
        FL_GraDrawStdNew(hdc, m_wFolio, kStandardDrawing);
        if (mode == 8 && (m_wStandardState & kRotationPending))
            FL_EdtCrePt2Cab(m_wFolio, nullptr, 127);
        break;
    default:
        return FALSE;
    }
    m_wStandardState &= WORD(~kRotationPending);
    return TRUE;
}

BOOL CDocFolio::RotateStandard() {
    if (SingleStandard(m_wFolio) != 0)
        m_wStandardState |= kRotationPending;
    return TRUE;
}

BOOL CDocFolio::FindSelectedSymbol(DWORD* symbol) {
    if (symbol == nullptr)
        return FALSE;
    *symbol = 0;
    int count = 0;
    int perKind[7] = {};
    if (FL_LstSelGetDef(m_wFolio, &count, perKind) != 0 || perKind[kSymbol - 1] != 1)
        return FALSE;
    DWORD entity = 0;
    for (int i = 0; i < count && (entity = FL_LstSelGetNxt(m_wFolio, entity)) != 0; ++i) {
        if (FL_FolDWIDtype(entity) == kSymbol) {
            *symbol = entity;
            return TRUE;
        }
    }
    return FALSE;
}
