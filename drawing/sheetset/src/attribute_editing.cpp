// The attribute editing exports: an attribute created on a folio entity (from its owner's
// library definition when it has one), its style and rotation changed, and deleted unless
// its library makes it mandatory.
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr BYTE kDisplayable = 4;

bool isAttribute(WORD folio, DWORD id) { return typeOf(id) == kAtt && DM_RECExi(folio, id); }

// The owner of a new attribute: in EDIBIB mode 0 is the symbol in edition and any other
// owner must be a connection point; otherwise a live entity that has an object.
int ownerOf(WORD folio, const BYTE* h, DWORD given, DWORD* owner) {
    *owner = given;
    if (inEdibib(h)) {
        if (!given) return iFL_EdsGetSymEdi(folio, false, owner, nullptr) != 0 || !*owner;
        if (typeOf(given) != kPtc) {
            MSG_Debug("Le p\xe8re de l'attribut n'est pas un PTC\n");
            return 1;
        }
    }
    const WORD type = typeOf(*owner);
    return type < kSym || type > kGrp || !DM_RECExi(folio, *owner) ? 1501 : 0;
}

LONG createOnOwner(WORD folio, DWORD given, const char* name, BYTE type, RECT* redraw) {
    const BYTE* h = header(folio);
    if (!h) return report(3020, 1), 0;
    const bool edibib = inEdibib(h);
    DWORD owner = 0;
    if (const int status = ownerOf(folio, h, given, &owner)) return report(3020, status), 0;
    if (!name || !name[0] || std::strlen(name) >= 8) return report(3020, 1257), 0;
    const LONG existing = attributeByName(folio, owner, name);
    if (existing < 0) return report(3020, 1), 0;
    if (existing) return -1;
    DWORD element = 0, placement = 0;
    BYTE position = 0;
    if (const int status = libraryElementOf(folio, owner, &element, &position)) return report(3020, status), 0;
    const WORD library = u16(header(folio) + fol::kSymlib);
    if (edibib && iFL_EdsCreBibAtt(folio, element, name, POINT{0, 0}, nullptr) != 0) return report(3020, 1), 0;
    if (element) {
        placement = BG_AttPosLocate(library, element, name, 0, position);
        if (placement == DWORD(-1)) return report(3020, 1), 0;
    }
    DWORD attribute = 0;
    if (iFL_EdtCreAttribute(folio, owner, placement, type, name, edibib, redraw, &attribute) != 0)
        return report(3020, 1), 0;
    return LONG(attribute);
}

int deleteAttribute(WORD folio, DWORD attribute, RECT* redraw) {
    const BYTE* h = header(folio);
    if (!h) return report(3030, 1);
    if (!isAttribute(folio, attribute)) return report(3030, 3031);
    const bool edibib = inEdibib(h);
    DWORD placement = 0;
    if (attributePlacement(folio, attribute, &placement) != 0) return report(3030, 1);
    BYTE bits = 0;
    if (placement && BG_AttPosGetDef(u16(h + fol::kSymlib), placement, nullptr, nullptr, nullptr, &bits, nullptr,
                                     nullptr, nullptr) != 0)
        return report(3030, 1);
    if ((bits & kMandatory) && !edibib) return report(3030, 3032);
    // Only an attribute whose library shows it has a look to redraw.
    if (placement && (bits & kDisplayable) && redraw) {
        const RECT rect = entityRect(record(folio, attribute));
        RC_Maximize(&rect, redraw);
    }
    if (deleteEntityWithAttributes(folio, attribute) != 0) return report(3030, 1);
    if (edibib && iFL_EdsSynchron(folio, nullptr) != 0) return report(3030, 1);
    return 0;
}

int changeStyle(WORD folio, DWORD attribute, const DWORD* style, const BYTE* rotation, RECT* redraw) {
    if (!header(folio)) return report(3025, 1);
    if (!isAttribute(folio, attribute)) return report(3025, 1501);
    if (rotation && (*rotation & 0x0F) > 3) return report(3025, 3026);
    AttributeChange change;
    change.style = style, change.rotation = rotation;
    if (modifyAttribute(folio, attribute, change, redraw) != 0) return report(3025, 1);
    if (inEdibib(header(folio)) && iFL_EdsSynchron(folio, redraw) != 0) return report(3025, 1);
    return 0;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

LONG FL_EdtCreAtt(DWORD handle, DWORD owner, LPCSTR name, BYTE type, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    const DWORD given = identifiersGiven(folio);
    const LONG attribute = kept.ready() ? createOnOwner(folio, owner, name, type, redraw) : (report(3020, 1), 0);
    if (!attribute) kept.restore(), setIdentifiersGiven(folio, given);
    DM_Unlock(folio);
    return attribute;
}

int FL_EdtModAtt(DWORD handle, DWORD attribute, const DWORD* style, const BYTE* rotation, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    const int status = kept.ready() ? changeStyle(folio, attribute, style, rotation, redraw) : report(3025, 1);
    if (status) kept.restore();
    DM_Unlock(folio);
    return status;
}

int FL_EdtDelAtt(DWORD handle, DWORD attribute, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    const int status = kept.ready() ? deleteAttribute(folio, attribute, redraw) : report(3030, 1);
    if (status) kept.restore();
    DM_Unlock(folio);
    return status;
}

} // extern "C"
