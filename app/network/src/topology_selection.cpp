// The topology sheet's selection rules: a click or a rubber band takes whole symbols (with
// their connection points and attributes), a "TYPFAM" attribute alone may be taken, moved
// and turned; the queries on the selection and the editing of its "TYPFAM" texts. The free
// drawing keeps the drawing engine's rules.
#include "network/topology_document.h"

#include "topology_support.h"

#include <sheetset/sheetset.h>
#include <sketch/sketch.h>
#include <toolbelt/geometry.h>

#include <cstring>
#include <vector>

using namespace topology_support;

namespace {

constexpr BYTE kQuartSuivant = 0xFF;
constexpr WORD kChampRotation = 59;
constexpr WORD kTypeTexte = 9;

void Ajouter(CPointArray* area, const RECT& rect) {
    if (area != nullptr)
        area->PushRect(rect, 0);
}

DWORD ObjetSous(WORD folio, POINT point) {
    DWORD entity = 0;
    FL_FolLocByPnt(folio, kAny, &point, &entity);
    return entity;
}

// The objects of the sheet selection, in selection order.
std::vector<DWORD> ObjetsSelectionnes(WORD folio) {
    std::vector<DWORD> objects;
    int count = 0;
    if (FL_LstSelGetDef(folio, &count, nullptr) != 0)
        return objects;
    DWORD entity = 0;
    for (int n = 0; n < count && (entity = FL_LstSelGetNxt(folio, entity)) != 0; ++n)
        objects.push_back(entity);
    return objects;
}

} // namespace

BOOL CAsiDocFolio::ViderSelection() { return EmptySelection(nullptr); }

BOOL CAsiDocFolio::IsSelectionSansSymbole() {
    const std::vector<DWORD> objects = ObjetsSelectionnes(m_wFolio);
    for (size_t i = 0; i < objects.size(); ++i) {
        const DWORD kind = FL_FolDWIDtype(objects[i]);
        if (kind >= kAttribute && kind <= kSegment)
            return FALSE;
    }
    return TRUE;
}

BOOL CAsiDocFolio::IsAttributTypfam(DWORD object) {
    if (object == 0 || FL_FolDWIDtype(object) != kAttribute)
        return FALSE;
    char name[16] = {};
    if (FL_FolAttGetBib(m_wFolio, object, name, nullptr, nullptr) != 0)
        return FALSE;
    return std::strcmp(name, kTypfam) == 0 ? TRUE : FALSE;
}

// An object whose chain of owners breaks off (a damaged sheet) is its own owner.
DWORD CAsiDocFolio::GetSymboleProprietaire(DWORD object) {
    DWORD current = object;
    for (int depth = 0; depth < kMaxDepth && current != 0; ++depth) {
        switch (FL_FolDWIDtype(current)) {
        case kSymbol:
            return current;
        case kConnectionPoint: {
            const DWORD symbol = FL_FolRelInv(m_wFolio, current, kRelationPoints);
            return symbol != 0 ? symbol : object;
        }
        case kAttribute:
            current = FL_FolRelInv(m_wFolio, current, kRelationAttributs);
            break;
        case kAny:
            current = FL_FolObjGetIns(m_wFolio, current);
            break;
        default:
            return current;
        }
    }
    return object;
}

DWORD CAsiDocFolio::CibleSelection(DWORD object) {
    return IsAttributTypfam(object) ? object : GetSymboleProprietaire(object);
}

void CAsiDocFolio::DeselectionnerObjet(DWORD object, RECT* area) {
    if (object == 0)
        return;
    if (FL_FolDWIDtype(object) == kSymbol) {
        DWORD point = 0;
        for (int n = 0; n < kMaxWalk && (point = FL_FolRelNxt(m_wFolio, object, kRelationPoints, point)) != 0; ++n)
            if (FL_FolDWIDtype(point) == kConnectionPoint)
                DeselectionnerObjet(point, area);
    }
    if (const DWORD record = FL_FolInsGetObj(m_wFolio, object); record != 0) {
        DWORD attribute = 0;
        for (int n = 0; n < kMaxWalk && (attribute = FL_FolRelNxt(m_wFolio, record, kRelationAttributs, attribute)) != 0;
             ++n)
            FL_LstSelRemObj(m_wFolio, attribute, area);
    }
    FL_LstSelRemObj(m_wFolio, object, area);
}

BOOL CAsiDocFolio::IsTexteSelectionne() {
    const std::vector<DWORD> objects = ObjetsSelectionnes(m_wFolio);
    for (size_t i = 0; i < objects.size(); ++i)
        if (IsAttributTypfam(objects[i]))
            return TRUE;
    return EG_IsSelectObject(m_hSketch, kTypeTexte) ? TRUE : FALSE;
}

// Turned by a quarter about its centre, the free drawing's selection stays in the work
// rectangle. Halved in 64 bits, so that rectangles near the coordinate limits do not overflow.
BOOL CAsiDocFolio::FreeDrawingRotationFits() const {
    RECT r{};
    EG_RetrieveRectSelect(m_hSketch, &r);
    const long long cx = (static_cast<long long>(r.left) + r.right) / 2;
    const long long cy = (static_cast<long long>(r.top) + r.bottom) / 2;
    const long long w = (static_cast<long long>(r.right) - r.left) / 2;
    const long long h = (static_cast<long long>(r.top) - r.bottom) / 2;
    return cx + h <= m_rectWork.right && cx - h >= m_rectWork.left && cy + w <= m_rectWork.top &&
           cy - w >= m_rectWork.bottom;
}

BOOL CAsiDocFolio::IsRotationPossible() {
    if (!EG_IsSelectionEmpty(m_hSketch) && FreeDrawingRotationFits())
        return TRUE;
    int symbols = 0, texts = 0;
    const std::vector<DWORD> objects = ObjetsSelectionnes(m_wFolio);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (FL_FolDWIDtype(objects[i]) == kSymbol)
            ++symbols;
        else if (IsAttributTypfam(objects[i]))
            ++texts;
        if (symbols > 1 || texts > 1)
            return FALSE;
    }
    return symbols + texts > 0 ? TRUE : FALSE;
}

BOOL CAsiDocFolio::GetTexteSuivantSelection(DWORD* cursor, char* text) {
    if (cursor == nullptr || text == nullptr)
        return FALSE;
    int count = 0;
    if (FL_LstSelGetDef(m_wFolio, &count, nullptr) == 0) {
        DWORD entity = *cursor;
        for (int n = 0; n <= count && (entity = FL_LstSelGetNxt(m_wFolio, entity)) != 0; ++n) {
            char value[256] = {};
            if (IsAttributTypfam(entity) && FL_FolAttGetStr(m_wFolio, nullptr, entity, nullptr, nullptr, value) == 0) {
                std::strcpy(text, value);
                *cursor = entity;
                return TRUE;
            }
        }
    }
    *cursor = 0;
    return FALSE;
}

BOOL CAsiDocFolio::ModifierTexteSelection(DWORD object, const char* text, CPointArray* area) {
    if (text == nullptr || !IsAttributTypfam(object))
        return FALSE;
    GetSelectionArea(area);
    FL_FolAttSetStr(m_wFolio, nullptr, object, text, nullptr);
    GetSelectionArea(area);
    SetModified(TRUE);
    return TRUE;
}

LONG CAsiDocFolio::DoSelection(int* mode, const RECT* gesture, CPointArray* area) {
    if (mode == nullptr || gesture == nullptr)
        return FALSE;
    const int step = *mode;
    if (!m_bLogicActive || (step != 2 && step != 3 && step != 5 && step != 6))
        return FreeDrawingSelection(mode, gesture, area);

    RECT box = *gesture;
    QO_RcCorrect(&box);
    const bool click = box.right == box.left || box.top == box.bottom;
    const POINT at{gesture->left, gesture->top};

    if (step == 5 || step == 6) {
        if (!SelectionHasEntities())
            return FreeDrawingSelection(mode, gesture, area);
        GetSelectionArea(area);
        RECT placed{};
        int valid = 0;
        const int answer = step == 6 ? FL_GraValidCopy(m_wFolio, &placed, &valid)
                                     : FL_GraValidMove(m_wFolio, 1, &placed, &valid);
        if (!valid) {
            *mode = 0;
            return FALSE;
        }
        Ajouter(area, placed);
        GetSelectionArea(area);
        if (answer == -1) {
            const LONG engine = FreeDrawingSelection(mode, gesture, area);
            CDocSketch::EmptySelection(nullptr);
            SetModified(TRUE);
            *mode = 0;
            return engine;
        }
        SetModified(TRUE);
        return FreeDrawingSelection(mode, gesture, area);
    }

    if (!click) {
        if (step == 2)
            EmptySelection(area);
        DWORD object = 0;
        for (int n = 0; n < kMaxWalk && (object = FL_FolRecNxt(m_wFolio, kAny, object)) != 0; ++n) {
            EntityHeader header{};
            if (!ReadEntityHeader(m_wFolio, object, &header) || !QO_RcRctCntRct(&box, &header.rect) ||
                (header.flags & kHorsSelection))
                continue;
            RECT changed{};
            if (step == 2) {
                // A symbol is taken only when the band holds all of it: a connection
                // point or an attribute inside the band does not bring the rest along.
                const DWORD target = CibleSelection(object);
                EntityHeader whole{};
                if (target == object || (ReadEntityHeader(m_wFolio, target, &whole) && QO_RcRctCntRct(&box, &whole.rect)))
                    FL_LstSelPutObj(m_wFolio, target, &changed);
            } else if (GetSymboleProprietaire(object) == object) {
                if (FL_LstIsObjSel(m_wFolio, object))
                    DeselectionnerObjet(object, &changed);
                else
                    FL_LstSelPutObj(m_wFolio, object, &changed);
            }
            Ajouter(area, changed);
        }
        if (step == 2)
            GetSelectionArea(area);
        return FreeDrawingSelection(mode, gesture, area);
    }

    const DWORD object = ObjetSous(m_wFolio, at);
    if (object == 0)
        return FreeDrawingSelection(mode, gesture, area);
    if (step == 2) {
        int single = 0;
        const bool alone = FL_LstIsObjSel(m_wFolio, object) && EG_IsSelectionEmpty(m_hSketch) &&
                           FL_LstSelIs1Obj(m_wFolio, &single) == 1 && DWORD(single) == object;
        if (!alone) {
            EmptySelection(area);
            FL_LstSelPutObj(m_wFolio, CibleSelection(object), nullptr);
            GetSelectionArea(area);
        }
    } else {
        RECT changed{};
        if (FL_LstIsObjSel(m_wFolio, object))
            DeselectionnerObjet(GetSymboleProprietaire(object), &changed);
        else
            FL_LstSelPutObj(m_wFolio, CibleSelection(object), &changed);
        Ajouter(area, changed);
    }
    *mode = 0;
    return TRUE;
}

BOOL CAsiDocFolio::RotateSelection(CPointArray* area) {
    if (!EG_IsSelectionEmpty(m_hSketch))
        return CDocSketch::RotateSelection(area);
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    DWORD symbol = 0, text = 0;
    const std::vector<DWORD> objects = ObjetsSelectionnes(m_wFolio);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (FL_FolDWIDtype(objects[i]) == kSymbol)
            symbol = objects[i];
        else if (IsAttributTypfam(objects[i]))
            text = objects[i];
    }
    BOOL turned = FALSE;
    if (symbol != 0 || text != 0) {
        GetSelectionArea(area);
        RECT changed{};
        if (symbol != 0) {
            BYTE quarter = kQuartSuivant;
            FL_EdtRotSym(m_wFolio, symbol, &quarter, &changed);
        } else {
            BYTE rotation = 0;
            FL_FolGetBYTE(m_wFolio, text, kChampRotation, &rotation);
            rotation = BYTE((rotation + 1) % 4);
            FL_EdtModAtt(m_wFolio, text, nullptr, &rotation, &changed);
        }
        Ajouter(area, changed);
        GetSelectionArea(area);
        SetModified(TRUE);
        turned = TRUE;
    }
    SetCursor(previous);
    return turned;
}
