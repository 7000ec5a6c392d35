// The decor's own operations behind its names: the common attributes and text attributes
// of the selection, the drawing's text attributes and character sizes, layers, and the
// pictures read from files with their scale factors.
#include "sketch_protocol.h"

#include "framework/monitor_app.h"
#include "sketch_support.h"

#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

namespace {

using sketch_support::kSymbolType;
using sketch_support::kTextType;

// The style groups of a text, compared and applied group by group.
constexpr DWORD kCompareGroups[] = {0x7, 0x18, 0x100, 0x200, 0x400, 0x800, 0x3000, 0x700000};
constexpr DWORD kApplyGroups[] = {0x18, 0x100, 0x800, 0x400, 0x200, 0x700000, 0x800000, 0x7, 0x3000};

WORD TypeOf(DWORD object) { return WORD(EG_GetObjectType(object) & 0xFFFF); }

bool FactorAccepted(double value) { return value >= 0.001 && value <= 100.0; }

} // namespace

BOOL CDocSketch::GetSelectionAttributes(int* lineColour, int* lineType, int* fillColour, int* fillPattern) {
    if (lineColour == nullptr || lineType == nullptr || fillColour == nullptr || fillPattern == nullptr)
        return FALSE;
    bool first = true;
    const int count = EG_GetNbSelObj(m_hSketch);
    DWORD object = 0;
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i) {
        if (IsUnnamedSymbol(m_hSketch, object)) {
            *lineColour = *lineType = *fillColour = *fillPattern = -1;
            return TRUE;
        }
        const WORD type = TypeOf(object);
        if (type == kTextType || type == kSymbolType)
            continue;
        BYTE type8 = 0, colour8 = 0, fillType8 = 0, fillColour8 = 0;
        EG_GetObjectAttributes(m_hSketch, object, &type8, &colour8, &fillType8, &fillColour8);
        const bool surface = EG_IsSurfaceObject(type) != 0;
        if (first) {
            *lineColour = colour8;
            *lineType = type8;
            if (surface) {
                *fillColour = fillColour8;
                *fillPattern = fillType8;
            }
            first = false;
            continue;
        }
        if (*lineColour != colour8)
            *lineColour = -1;
        if (*lineType != type8)
            *lineType = -1;
        if (surface) {
            if (*fillColour != fillColour8)
                *fillColour = -1;
            if (*fillPattern != fillType8)
                *fillPattern = -1;
        }
    }
    return TRUE;
}

BOOL CDocSketch::GetTextAttributes(int* colour, int* style, int* rotation) {
    if (colour == nullptr || style == nullptr || rotation == nullptr)
        return FALSE;
    *colour = EG_RetrieveColorText(m_hSketch);
    *style = int(EG_RetrieveStyleText(m_hSketch));
    *rotation = int(WORD(EG_RetrieveRotationText(m_hSketch)));
    return TRUE;
}

BOOL CDocSketch::SetTextAttributes(int colour, int style, int rotation) {
    EG_ChangeColorText(m_hSketch, BYTE(colour));
    EG_ChangeStyleText(m_hSketch, DWORD(style));
    EG_ChangeRotationText(m_hSketch, short(rotation));
    return TRUE;
}

BOOL CDocSketch::GetCharSizes(BYTE* sizes) {
    if (sizes == nullptr)
        return FALSE;
    EG_RetrieveSizeChar(m_hSketch, sizes);
    return TRUE;
}

BOOL CDocSketch::SetCharSizes(const BYTE* sizes) {
    if (sizes == nullptr)
        return FALSE;
    EG_ChangeSizeChar(m_hSketch, sizes);
    return TRUE;
}

BOOL CDocSketch::GetSelectionTextAttributes(int* colour, int* style, int* rotation, int* styleMask,
                                            int* sameRotation) {
    if (colour == nullptr || style == nullptr || rotation == nullptr || styleMask == nullptr || sameRotation == nullptr)
        return FALSE;
    if (!IsTextSelected())
        return FALSE;
    *sameRotation = 1;
    *styleMask = -1;
    bool first = true;
    DWORD firstStyle = 0;
    BYTE firstColour = 0;
    short firstAngle = 0;
    const int count = EG_GetNbSelObj(m_hSketch);
    DWORD object = 0;
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i) {
        if (TypeOf(object) != kTextType)
            continue;
        DWORD textStyle = 0;
        BYTE textColour = 0;
        LONG height = 0;
        float expansion = 0;
        short angle = 0;
        EG_GetTextAttributes(m_hSketch, object, &textStyle, &textColour, &height, &expansion, &angle);
        if (first) {
            firstStyle = textStyle;
            firstColour = textColour;
            firstAngle = angle;
            *colour = textColour;
            *style = int(textStyle);
            *rotation = angle / 10;
            first = false;
        } else {
            if (textColour != firstColour)
                *colour = 0;
            if (!(*sameRotation == 1 && angle == firstAngle))
                *sameRotation = 0;
            for (DWORD group : kCompareGroups)
                if ((textStyle & group) != (firstStyle & group))
                    *styleMask &= ~int(group);
        }
        if ((firstStyle & 0x800000) != 0)
            *styleMask &= ~0x800000;
    }
    return TRUE;
}

BOOL CDocSketch::SetSelectionTextAttributes(int colour, int style, int rotation, int styleMask, int sameRotation,
                                            CPointArray* area) {
    GetSelectionArea(area);
    BeginUndo(IDS_UNDO_MODIFY);
    if (colour != 0)
        EG_ModifySelection(m_hSketch, nullptr, 4, BYTE(colour), 0, 0);
    if (sameRotation != 0)
        EG_ModifySelection(m_hSketch, nullptr, 9, 0, DWORD(rotation), 0);
    for (DWORD group : kApplyGroups)
        if ((DWORD(styleMask) & group) != 0)
            EG_ModifySelection(m_hSketch, nullptr, 7, 0, group, DWORD(style) & group);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    GetSelectionArea(area);
    return TRUE;
}

// ---- Layers ---------------------------------------------------------------------------------

BOOL CDocSketch::SetActiveLayer(DWORD layer) { return EG_ChangeLevelCalc(m_hSketch, layer) ? TRUE : FALSE; }
DWORD CDocSketch::GetActiveLayer() { return EG_RetrieveLevelCalc(m_hSketch); }

BOOL CDocSketch::SetVisibleLayers(DWORD mask) {
    EG_SetLevel(m_hSketch, nullptr, mask);
    return TRUE;
}

DWORD CDocSketch::GetVisibleLayers() { return EG_GetLevelView(m_hSketch); }

BOOL CDocSketch::SetCalqueOption1(int value) {
    EG_GetOrSetWorkMode(m_hSketch, 4, value, nullptr);
    return TRUE;
}

int CDocSketch::GetCalqueOption1() {
    int value = 0;
    EG_GetOrSetWorkMode(m_hSketch, 4, -1, &value);
    return value;
}

BOOL CDocSketch::SetCalqueOption2(int value) {
    EG_GetOrSetWorkMode(m_hSketch, 5, value == 0 ? 1 : 0, nullptr);
    return TRUE;
}

int CDocSketch::GetCalqueOption2() {
    int value = 0;
    EG_GetOrSetWorkMode(m_hSketch, 5, -1, &value);
    return value == 0 ? 1 : 0;
}

// The visible mask is widened first, so that the active layer never changes to a hidden one.
BOOL CDocSketch::SetLayerInfo(DWORD activeLayer, DWORD visibleMask, int option1, int option2, CPointArray* area) {
    SetVisibleLayers(GetVisibleLayers() | visibleMask);
    SetActiveLayer(activeLayer);
    SetVisibleLayers(visibleMask);
    SetCalqueOption1(option1);
    SetCalqueOption2(option2);
    if (area != nullptr)
        area->PushRect(m_rectWork, 0);
    return TRUE;
}

DWORD CDocSketch::GetSelectionLayers() {
    DWORD layers = 0;
    const int count = EG_GetNbSelObj(m_hSketch);
    DWORD object = 0;
    for (int i = 0; i < count && (object = EG_SelectionNext(m_hSketch, object)) != 0; ++i)
        layers |= EG_GetCalcObj(m_hSketch, object);
    return layers;
}

BOOL CDocSketch::MoveSelectionToLayers(DWORD layer, CPointArray* area) {
    GetSelectionArea(area);
    BeginUndo(IDS_UNDO_LAYER);
    const int result = EG_ModifySelection(m_hSketch, nullptr, 8, 0, layer, 0);
    if ((layer & GetVisibleLayers()) == 0)
        EmptySelection(area);
    else
        GetSelectionArea(area);
    EndUndo(TRUE, area);
    SetModified(TRUE);
    return result;
}

// ---- Pictures -------------------------------------------------------------------------------

BOOL CDocSketch::ReadPicture(const char* fileName, double factor) {
    FreeGhost();
    if (fileName == nullptr)
        return FALSE;
    m_hGhost = EG_InitCompactModelBmp(fileName, 0, factor);
    if (m_hGhost == 0)
        return FALSE;
    BaoSetAjustementGrille(1);
    return TRUE;
}

BOOL CDocSketch::ReadBmp(const char* fileName) { return ReadPicture(fileName, m_dFactorBmp); }
BOOL CDocSketch::ReadWmf(const char* fileName) { return ReadPicture(fileName, m_dFactorWmf); }

BOOL CDocSketch::SetFactorWmf(double factor) {
    if (!FactorAccepted(factor))
        return FALSE;
    m_dFactorWmf = factor;
    return TRUE;
}

BOOL CDocSketch::SetFactorBmp(double factor) {
    if (!FactorAccepted(factor))
        return FALSE;
    m_dFactorBmp = factor;
    return TRUE;
}
