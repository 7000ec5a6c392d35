// The client's walk of a folio: records of a type, relations both ways, entities and
// their objects, unique identifiers, entity headers, segment ends and entity rectangles.
#include "sheetset_internal.h"

using namespace sheetset;

extern "C" {

int FL_FolRecGetNbr(DWORD handle, DWORD type) {
    const WORD folio = WORD(handle);
    const int count = DM_RECNbr(folio, WORD(type));
    if (count < 0) return report(1060, 1), -1;
    DM_Unlock(folio);
    return count;
}

DWORD FL_FolRecNxt(DWORD handle, DWORD type, DWORD previous) {
    const WORD folio = WORD(handle);
    DWORD next = 0;
    if (type == kObj) {
        const DWORD from = previous ? iFL_FolGetObj(folio, previous) : 0;
        if (previous && !from) return report(1070, 1), 0;
        if (DM_RECNxt(folio, kObj, from, &next) != 0) return report(1070, 1), 0;
        if (next) next = entityOf(folio, next);
    } else if (DM_RECNxt(folio, WORD(type), previous, &next) != 0) {
        return report(1070, 1), 0;
    }
    DM_Unlock(folio);
    return next;
}

DWORD FL_FolGetHdrDWID(void) { return kHeaderId; }

DWORD FL_FolDWIDtype(DWORD id) { return typeOf(id); }

DWORD FL_FolRelNxt(DWORD handle, DWORD source, DWORD relation, DWORD previous) {
    const WORD folio = WORD(handle);
    DWORD next = 0;
    const int failed = previous ? DM_RELNxt(folio, WORD(relation), previous, &next)
                                : DM_RELDir(folio, source, WORD(relation), &next);
    if (failed) return report(1090, 1), 0;
    DM_Unlock(folio);
    return next;
}

DWORD FL_FolRelInv(DWORD handle, DWORD destination, DWORD relation) {
    const WORD folio = WORD(handle);
    DWORD source = 0;
    if (DM_RELInv(folio, destination, WORD(relation), &source) != 0) return report(1095, 1), 0;
    DM_Unlock(folio);
    return source;
}

DWORD FL_FolInsGetObj(DWORD handle, DWORD entity) {
    const WORD folio = WORD(handle);
    const DWORD object = iFL_FolGetObj(folio, entity);
    if (!object) return report(1325, 1), 0;
    DM_Unlock(folio);
    return object;
}

DWORD FL_FolObjGetIns(DWORD handle, DWORD object) {
    const WORD folio = WORD(handle);
    DWORD entity = 0;
    if (typeOf(object) != kObj || DM_RELInv(folio, object, kRelSymObj, &entity) != 0) return report(1330, 1), 0;
    DM_Unlock(folio);
    return entity;
}

DWORD FL_FolGetUID(DWORD handle, DWORD id) {
    const WORD folio = WORD(handle);
    const DWORD object = typeOf(id) == kObj ? id : iFL_FolGetObj(folio, id);
    DWORD uid = 0;
    if (!object || DM_RECSwp(folio, object, 0, &uid) != 0) return report(1335, 1), 0;
    DM_Unlock(folio);
    return uid;
}

int FL_FolLocateUID(DWORD handle, DWORD uid, DWORD* objectOut, DWORD* entityOut) {
    const WORD folio = WORD(handle);
    if (objectOut) *objectOut = 0;
    if (entityOut) *entityOut = 0;
    std::vector<DWORD> objects;
    if (!recordsOf(folio, kObj, objects)) return fail(1340, 1);
    for (DWORD object : objects) {
        const BYTE* r = record(folio, object);
        if (!r) return fail(1340, 1);
        if (u32(r) != uid) continue;
        if (objectOut) *objectOut = object;
        if (entityOut) *entityOut = entityOf(folio, object);
        DM_Unlock(folio);
        return 0;
    }
    DM_Unlock(folio);
    return -1;
}

int FL_FolGetEntet(DWORD handle, DWORD id, WORD size, void* buffer) {
    const WORD folio = WORD(handle);
    const DWORD entity = asEntity(folio, id);
    const BYTE* r = isEntityType(typeOf(entity)) ? record(folio, entity) : nullptr;
    if (!r || !buffer) return fail(1355, 1);
    std::memcpy(buffer, r, std::min<size_t>(size, ent::kSize));
    DM_Unlock(folio);
    return 0;
}

int FL_FolGetSegExt(DWORD handle, DWORD segment, POINT* first, POINT* second) {
    const WORD folio = WORD(handle);
    if (typeOf(segment) != kSeg) return fail(1080, 1);
    if (iFL_SegGetExt(folio, segment, first, second, nullptr) != 0) return fail(1080, 1);
    DM_Unlock(folio);
    return 0;
}

int FL_FolSetObjRct(DWORD handle, DWORD id, const RECT* rect, RECT* redraw) {
    const WORD folio = WORD(handle);
    const DWORD entity = asEntity(folio, id);
    BYTE* r = isEntityType(typeOf(entity)) ? record(folio, entity) : nullptr;
    if (!r || !rect) return fail(1360, 1);
    const RECT current = entityRect(r);
    if (!RC_Intersect(&current, rect)) return fail(1360, 1361);
    RC_Maximize(&current, redraw);
    RECT corrected = *rect;
    RC_Correct(&corrected);
    unsettleEntity(folio, entity);
    storeRect(r + ent::kRect, corrected);
    RC_Maximize(&corrected, redraw);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
