// Repairs after operations that rebuild or move many records: the list flags of the entity
// headers made to agree with the two lists (the STANDARD emptied), and attributes that lost
// their owner deleted. Both only trace what they repaired.
#include "sheetset_internal.h"

namespace sheetset {

int iFL_FolResetList(WORD folio) {
    auto refused = [] {
        MSG_Debug("iFL_FolResetList : Refus\xe9\n");
        return -1;
    };
    std::vector<DWORD> objects;
    if (!recordsOf(folio, kObj, objects)) return refused();
    int selected = 0, standard = 0;
    for (DWORD object : objects) {
        const DWORD entity = entityOf(folio, object);
        BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return refused();
        const BYTE flags = r[ent::kFlags];
        if (!(flags & (ent::kSelected | ent::kStandard))) continue;
        DWORD list = 0;
        if (DM_RELInv(folio, object, kRelLstObj, &list) != 0) return refused();
        if ((flags & ent::kSelected) && list != kSelectionId) r[ent::kFlags] &= BYTE(~ent::kSelected), ++selected;
        if ((flags & ent::kStandard) && list != kStandardId) r[ent::kFlags] &= BYTE(~ent::kStandard), ++standard;
    }
    if (FL_LstStdRemove(folio, false, nullptr) != 0) return refused();
    if (selected || standard)
        MSG_Debug("Menage orphelins : (%d s\xe9lectionn\xe9s, %d standard)\n", selected, standard);
    return selected + standard;
}

int iFL_FolVerify(WORD folio, int /*oldVersion*/, int /*newVersion*/) {
    std::vector<DWORD> attributes;
    if (!recordsOf(folio, kAtt, attributes)) return report(1615, 1);
    int orphans = 0;
    for (DWORD attribute : attributes) {
        DWORD owner = 0;
        if (DM_RELInv(folio, attribute, kRelObjAtt, &owner) != 0) return report(1615, 1);
        if (owner) continue;
        if (iFL_FolRecDel(folio, attribute) != 0) return report(1615, 1);
        ++orphans;
    }
    if (orphans) MSG_Debug("iFL_FolVerify : %d attribut(s) orphelin(s) supprim\xe9s\n", orphans);
    const int cleared = iFL_FolResetList(folio);
    if (cleared < 0) return report(1615, 1);
    if (cleared) MSG_Debug("iFL_FolVerify : %d entit\xe9(s) d\xe9-chain\xe9" "es\n", cleared);
    return 0;
}

} // namespace sheetset
