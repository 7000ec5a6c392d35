// The two fixed lists of a folio (selection and STANDARD) as far as the sheet's core needs
// them: putting an entity into the STANDARD, its single member, deleting its entities,
// emptying the selection, and deleting an entity with its attributes.
#include "strtab/strtab.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Sets or clears a first-flag bit of an entity.
void setFlag(WORD folio, DWORD entity, BYTE bit, bool on) {
    if (BYTE* r = record(folio, entity)) r[ent::kFlags] = on ? BYTE(r[ent::kFlags] | bit) : BYTE(r[ent::kFlags] & ~bit);
}

} // namespace

int putInStandard(WORD folio, DWORD entity) {
    const DWORD object = iFL_FolGetObj(folio, entity);
    if (!object || DM_RELAdd(folio, kRelLstObj, kStandardId, object) != 0) return 1;
    unsettleEntity(folio, entity);
    setFlag(folio, entity, ent::kStandard, true);
    return 0;
}

DWORD standardSingleEntity(WORD folio) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members) || members.size() != 1) return 0;
    return entityOf(folio, members[0]);
}

int deleteEntityWithAttributes(WORD folio, DWORD entity) {
    const BYTE* h = header(folio);
    const int table = h ? u16(h + fol::kStrTab) : 0;
    auto releaseStrings = [&](DWORD attribute) {
        if (const BYTE* r = record(folio, attribute)) {
            releaseString(table, u16(r + att::kName));
            if ((r[att::kType] & 0x0F) == 1) releaseString(table, u16(r + att::kValue));
        }
    };
    if (typeOf(entity) == kAtt) {
        releaseStrings(entity);
        return iFL_FolRecDel(folio, entity);
    }
    const DWORD object = iFL_FolGetObj(folio, entity);
    std::vector<DWORD> attributes;
    if (!object || !related(folio, object, kRelObjAtt, attributes)) return 1;
    for (DWORD a : attributes) {
        releaseStrings(a);
        if (iFL_FolRecDel(folio, a) != 0) return 1;
    }
    return iFL_FolRecDel(folio, entity);
}

int deleteStandard(WORD folio) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return 1;
    int failed = DM_RELZer(folio, kStandardId, kRelLstObj);
    for (DWORD object : members) {
        // An attribute of a member went with its owner.
        if (!DM_RECExi(folio, object)) continue;
        if (DWORD entity = entityOf(folio, object)) failed |= deleteEntityWithAttributes(folio, entity);
    }
    return failed;
}

int emptySelection(WORD folio, RECT* redraw) {
    std::vector<DWORD> members;
    if (!related(folio, kSelectionId, kRelLstObj, members)) return 1;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        if (BYTE* r = entity ? record(folio, entity) : nullptr) {
            r[ent::kFlags] &= BYTE(~ent::kSelected);
            if (typeOf(entity) == kAtt) MSG_Debug("   ...ATT(%d) d\xe9-s\xe9lectionn\xe9\n", int(occurrenceOf(entity)));
            RECT rect = entityRect(r);
            RC_Maximize(&rect, redraw);
        }
    }
    return DM_RELZer(folio, kSelectionId, kRelLstObj);
}

} // namespace sheetset
