// The selection of the drawing-engine document: emptying, deleting, display order, the
// quarter turn, grouping, texts and attributes of the selected objects.
#include "sketch_protocol.h"
#include "sketch_support.h"

#include <sketch/sketch.h>

#include <afxwin.h>

namespace {

using sketch_support::kSymbolType;
using sketch_support::kTextType;

constexpr int kTextLength = 250;

} // namespace

BOOL CDocSketch::IsSelectionEmpty() { return EG_IsSelectionEmpty(m_hSketch) ? TRUE : FALSE; }

BOOL CDocSketch::EmptySelection(CPointArray* area) {
    GetSelectionArea(area);
    EG_EmptySelection(m_hSketch, nullptr);
    GetSelectionArea(area);
    return TRUE;
}

BOOL CDocSketch::SelectAll(CPointArray* area) {
    EG_SearchGlobalSelection(m_hSketch, nullptr, &m_rectWork);
    GetSelectionArea(area);
    return TRUE;
}

BOOL CDocSketch::DeleteSelection(CPointArray* area) {
    if (IsSelectionEmpty())
        return TRUE;
    GetSelectionArea(area);
    BeginUndo(IDS_UNDO_DELETE);
    EG_DestroySelectObject(m_hSketch, nullptr);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    return TRUE;
}

BOOL CDocSketch::FrontSelection(CPointArray* area) {
    RunProtocol(IDS_UNDO_FRONT, area, FALSE, [this] { EG_FrontSelectObject(m_hSketch, nullptr); });
    return TRUE;
}

BOOL CDocSketch::BackSelection(CPointArray* area) {
    RunProtocol(IDS_UNDO_BACK, area, FALSE, [this] { EG_BackSelectObject(m_hSketch, nullptr); });
    return TRUE;
}

namespace {

// Whether the selection turned a quarter about its centre stays in the work rectangle.
bool RotationFits(WORD sketch, const RECT& work, POINT* centre) {
    RECT r{};
    EG_RetrieveRectSelect(sketch, &r);
    // Halved in 64 bits, so that rectangles near the coordinate limits do not overflow.
    const long long mx = (static_cast<long long>(r.left) + r.right) / 2;
    const long long my = (static_cast<long long>(r.top) + r.bottom) / 2;
    const long long hw = (static_cast<long long>(r.right) - r.left) / 2;
    const long long hh = (static_cast<long long>(r.top) - r.bottom) / 2;
    if (centre != nullptr)
        *centre = POINT{LONG(mx), LONG(my)};
    return mx + hh <= work.right && mx - hh >= work.left && my + hw <= work.top && my - hw >= work.bottom;
}

} // namespace

BOOL CDocSketch::EnableRotation() {
    if (IsSelectionEmpty())
        return FALSE;
    return RotationFits(m_hSketch, m_rectWork, nullptr) ? TRUE : FALSE;
}

BOOL CDocSketch::RotateSelection(CPointArray* area) {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    POINT centre{};
    if (RotationFits(m_hSketch, m_rectWork, &centre))
        RunProtocol(IDS_UNDO_ROTATE, area, TRUE, [&] { EG_Rotate90SelectObject(m_hSketch, nullptr, &centre); });
    SetCursor(previous);
    return TRUE;
}

DWORD CDocSketch::GroupSelection(CPointArray* area) {
    DWORD copy = EG_VCompactCreate(m_hSketch, nullptr, 3);
    if (copy == 0)
        return 0;
    BeginUndo(IDS_UNDO_GROUP);
    DeleteSelection(area);
    POINT origin{0, 0};
    DWORD group = EG_CreateSymbol(m_hSketch, nullptr, WORD(copy), "", &origin, 1.0, 0, TRUE, 0, "libell\xE9");
    EG_VCompactFree(&copy);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    return group;
}

BOOL CDocSketch::UngroupSelection(CPointArray* area) {
    DWORD copy = EG_VCompactCreate(m_hSketch, nullptr, 3);
    if (copy == 0)
        return TRUE;
    BeginUndo(IDS_UNDO_UNGROUP);
    DeleteSelection(area);
    POINT origin{0, 0};
    EG_VCompactAppendSketch(m_hSketch, copy, &origin, 1.0, 1.0, 0, TRUE, nullptr);
    EG_VCompactFree(&copy);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    return TRUE;
}

BOOL CDocSketch::SelSketchMoreThan2() { return EG_GetNbSelObj(m_hSketch) > 1 ? TRUE : FALSE; }

BOOL CDocSketch::SelSketchHasOnlyGroups() {
    return EG_IsOnlyOneTypeObjectSel(m_hSketch, kSymbolType, 0) ? TRUE : FALSE;
}

BOOL CDocSketch::IsTextSelected() { return EG_IsSelectObject(m_hSketch, kTextType) ? TRUE : FALSE; }

// A group: a symbol whose generic definition has no name.
BOOL IsUnnamedSymbol(WORD drawing, DWORD object) {
    if ((EG_GetObjectType(object) & 0xFFFF) != kSymbolType)
        return FALSE;
    DWORD generic = EG_SymbolGetGeneric(drawing, object);
    if (generic == 0)
        return FALSE;
    char name[41] = {};
    char label[81] = {};
    WORD block = 0;
    return EG_GetGenericSymDef(drawing, generic, &block, name, label) && name[0] == '\0';
}

BOOL CDocSketch::IsShapeSelected() {
    for (WORD type : {WORD(4), WORD(5), WORD(7), WORD(8), WORD(6)})
        if (EG_IsSelectObject(m_hSketch, type))
            return TRUE;
    if (!EG_IsSelectObject(m_hSketch, kSymbolType))
        return FALSE;
    int count = EG_GetNbSelObj(m_hSketch);
    DWORD object = 0;
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i)
        if (IsUnnamedSymbol(m_hSketch, object))
            return TRUE;
    return FALSE;
}

BOOL CDocSketch::GetSelectedText(char* out) {
    DWORD first = EG_SelectionNext(m_hSketch, 0);
    if (out == nullptr || first == 0 || (EG_GetObjectType(first) & 0xFFFF) != kTextType)
        return FALSE;
    EG_GetTextValue(m_hSketch, first, kTextLength, out);
    return TRUE;
}

BOOL CDocSketch::GetNextTextInSelection(DWORD* object, char* out) {
    if (object == nullptr)
        return FALSE;
    int count = EG_GetNbSelObj(m_hSketch);
    for (int i = 0; i <= count; ++i) {
        *object = EG_SelectionNext(m_hSketch, *object);
        if (*object == 0)
            return FALSE;
        if ((EG_GetObjectType(*object) & 0xFFFF) == kTextType) {
            if (out != nullptr)
                EG_GetTextValue(m_hSketch, *object, kTextLength, out);
            return TRUE;
        }
    }
    *object = 0;
    return FALSE;
}

BOOL CDocSketch::ModifySelectedText(const char* text, CPointArray* area) {
    if (text == nullptr)
        return FALSE;
    RunProtocol(IDS_UNDO_MODIFY, area, TRUE, [&] {
        EG_ModifyTextValue(m_hSketch, nullptr, EG_SelectionNext(m_hSketch, 0), text);
    });
    return TRUE;
}

BOOL CDocSketch::ModifyTextInSelection(DWORD object, const char* text, CPointArray* area) {
    if (text == nullptr || (EG_GetObjectType(object) & 0xFFFF) != kTextType)
        return FALSE;
    RunProtocol(IDS_UNDO_MODIFY, area, TRUE, [&] { EG_ModifyTextValue(m_hSketch, nullptr, object, text); });
    return TRUE;
}

BOOL CDocSketch::GetGlobalAttributes(int* lineType, int* lineColour, int* fillPattern, int* fillColour) {
    if (lineType != nullptr)
        *lineType = EG_RetrieveTypeTrait(m_hSketch) & 0xFF;
    if (lineColour != nullptr)
        *lineColour = EG_RetrieveColorTrait(m_hSketch) & 0xFF;
    if (fillPattern != nullptr)
        *fillPattern = EG_RetrieveTypeBrush(m_hSketch) & 0xFF;
    if (fillColour != nullptr)
        *fillColour = EG_RetrieveColorBrush(m_hSketch) & 0xFF;
    return TRUE;
}

BOOL CDocSketch::SetGlobalAttributes(int lineType, int lineColour, int fillPattern, int fillColour) {
    EG_ChangeTypeTrait(m_hSketch, BYTE(lineType));
    EG_ChangeColorTrait(m_hSketch, BYTE(lineColour));
    EG_ChangeTypeBrush(m_hSketch, BYTE(fillPattern));
    EG_ChangeColorBrush(m_hSketch, BYTE(fillColour));
    return TRUE;
}

BOOL CDocSketch::SetSelAttributes(int lineColour, int lineType, int fillColour, int fillPattern, CPointArray* area) {
    RunProtocol(IDS_UNDO_MODIFY, area, TRUE, [&] {
        const std::pair<WORD, int> changes[] = {{10, lineColour}, {3, lineType}, {1, fillColour}, {2, fillPattern}};
        for (const auto& [code, value] : changes)
            if (value != -1)
                EG_ModifySelection(m_hSketch, nullptr, code, BYTE(value), 0, 0);
    });
    return TRUE;
}
