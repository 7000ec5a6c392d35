// The sheet library calls plain functions for the drawing and validation of its entities.
// Each kind has one fixed function here that finds the document owning the sheet it is
// called for and calls that document's operation; a sheet no document owns is drawn by
// the library's default and its entities accepted.
#include "drawdocs/doc_folio.h"

#include "folio_support.h"

#include <unordered_map>

namespace folio_callbacks {
namespace {

std::unordered_map<DWORD, CDocFolio*>& Owners() {
    static std::unordered_map<DWORD, CDocFolio*> owners;
    return owners;
}

using DrawOperation = void (CDocFolio::*)(HDC, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
using ValidateOperation = LONG (CDocFolio::*)(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
using DefaultDrawing = int (*)(HDC, DWORD, DWORD, DWORD);

int DefaultAttribute(HDC dc, DWORD folio, DWORD options, DWORD entity) {
    return FL_GraDefDrawAtt(dc, folio, options, entity, nullptr);
}
int DefaultPoint(HDC dc, DWORD folio, DWORD options, DWORD entity) {
    return FL_GraDefDrawPtc(dc, folio, options, entity, nullptr, nullptr, nullptr, nullptr);
}
int DefaultSegment(HDC dc, DWORD folio, DWORD options, DWORD entity) {
    return FL_GraDefDrawSeg(dc, folio, options, entity, nullptr, nullptr);
}
int DefaultJunction(HDC dc, DWORD folio, DWORD options, DWORD entity) {
    return FL_GraDefDrawBou(dc, folio, options, entity, nullptr, nullptr, nullptr, nullptr);
}

// The sheet library passes nine values; the document's operation takes the first and the
// fourth to ninth.
template <DrawOperation operation, DefaultDrawing fallback>
DWORD RouteDrawing(HDC dc, DWORD folio, DWORD, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                   DWORD reserved) {
    if (CDocFolio* owner = OwnerOf(folio); owner != nullptr)
        (owner->*operation)(dc, library, options, object, entity, uid, reserved);
    else
        fallback(dc, folio, options, entity);
    return 0;
}

template <ValidateOperation operation>
LONG RouteValidation(DWORD folio, DWORD sketch, DWORD library, DWORD entity, DWORD metType, DWORD metEntity) {
    CDocFolio* owner = OwnerOf(folio);
    return owner != nullptr ? (owner->*operation)(folio, sketch, library, entity, metType, metEntity) : 0;
}

} // namespace

void RegisterOwner(WORD folio, CDocFolio* document) { Owners()[folio] = document; }

void UnregisterOwner(WORD folio) { Owners().erase(folio); }

CDocFolio* OwnerOf(DWORD folio) {
    auto found = Owners().find(folio);
    return found != Owners().end() ? found->second : nullptr;
}

FL_DRAWPROC DrawRoute(int kind) {
    switch (kind) {
    case 2: return &RouteDrawing<&CDocFolio::DrawAttribute, &DefaultAttribute>;
    case 3: return &RouteDrawing<&CDocFolio::DrawSymbol, &FL_GraDefDrawSym>;
    case 4: return &RouteDrawing<&CDocFolio::DrawConnectionPoint, &DefaultPoint>;
    case 5: return &RouteDrawing<&CDocFolio::DrawSegment, &DefaultSegment>;
    case 6: return &RouteDrawing<&CDocFolio::DrawJunction, &DefaultJunction>;
    case 7: return &RouteDrawing<&CDocFolio::DrawGroup, &FL_GraDefDrawGrp>;
    default: return nullptr;
    }
}

FL_VALIDPROC EditRoute(int kind) {
    switch (kind) {
    case 3: return &RouteValidation<&CDocFolio::ValidateSymbol>;
    case 4: return &RouteValidation<&CDocFolio::ValidateConnectionPoint>;
    case 5: return &RouteValidation<&CDocFolio::ValidateSegment>;
    case 6: return &RouteValidation<&CDocFolio::ValidateJunction>;
    default: return nullptr;
    }
}

} // namespace folio_callbacks

using namespace folio_callbacks;

namespace {

// Bit of kind k of the drawing mask: 0x01 for attributes (kind 2) ... 0x20 for groups (7);
// of the validation mask: 0x100 for symbols (kind 3) ... 0x800 for junctions (6).
LONG DrawBit(int kind) { return LONG(1) << (kind - 2); }
LONG EditBit(int kind) { return LONG(0x100) << (kind - 3); }

} // namespace

void CDocFolio::InstallCallbacks() {
    if (m_wFolio == 0)
        return;
    for (int kind = 2; kind <= 7; ++kind)
        FL_GraSetCallBak(m_wFolio, kind, (m_nDrawCallbacks & DrawBit(kind)) ? DrawRoute(kind) : nullptr);
    for (int kind = 3; kind <= 6; ++kind)
        FL_EdtSetCallBak(m_wFolio, kind, (m_nEditCallbacks & EditBit(kind)) ? EditRoute(kind) : nullptr);
}

LONG CDocFolio::SetDrawCallbacks(LONG mask) {
    const LONG previous = m_nDrawCallbacks;
    if (mask == -1)
        return previous;
    m_nDrawCallbacks = mask;
    for (int kind = 2; kind <= 7; ++kind)
        FL_GraSetCallBak(m_wFolio, kind, (mask & DrawBit(kind)) ? DrawRoute(kind) : nullptr);
    return previous;
}

LONG CDocFolio::SetEditCallbacks(LONG mask) {
    const LONG previous = m_nEditCallbacks;
    if (mask == -1)
        return previous;
    m_nEditCallbacks = mask;
    for (int kind = 3; kind <= 6; ++kind)
        FL_EdtSetCallBak(m_wFolio, kind, (mask & EditBit(kind)) ? EditRoute(kind) : nullptr);
    return previous;
}

void CDocFolio::DrawAttribute(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawAtt(hdc, m_wFolio, options, entity, nullptr);
}

void CDocFolio::DrawSymbol(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawSym(hdc, m_wFolio, options, entity);
}

void CDocFolio::DrawConnectionPoint(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawPtc(hdc, m_wFolio, options, entity, nullptr, nullptr, nullptr, nullptr);
}

void CDocFolio::DrawSegment(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawSeg(hdc, m_wFolio, options, entity, nullptr, nullptr);
}

void CDocFolio::DrawJunction(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawBou(hdc, m_wFolio, options, entity, nullptr, nullptr, nullptr, nullptr);
}

void CDocFolio::DrawGroup(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    FL_GraDefDrawGrp(hdc, m_wFolio, options, entity);
}

LONG CDocFolio::ValidateSymbol(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 0; }
LONG CDocFolio::ValidateConnectionPoint(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 0; }
LONG CDocFolio::ValidateSegment(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 0; }
LONG CDocFolio::ValidateJunction(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 0; }
