// Entities and their objects: creation with a unique identifier, deletion, the object of
// an entity, duplication within a folio or into another, the attribute of an owner by
// name, and the relation walks every operation is written with.
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "sheetset_internal.h"

namespace sheetset {

bool related(WORD folio, DWORD source, WORD relation, std::vector<DWORD>& out) {
    out.clear();
    int count = 0;
    if (DM_RELAll(folio, source, relation, 0, &count, nullptr) != 0) return false;
    out.resize(size_t(count));
    int again = 0;
    if (count && DM_RELAll(folio, source, relation, count, &again, out.data()) != 0) return false;
    out.resize(size_t(std::min(count, again)));
    return true;
}

DWORD firstRelated(WORD folio, DWORD source, WORD relation) {
    DWORD first = 0;
    return DM_RELDir(folio, source, relation, &first) == 0 ? first : 0;
}

DWORD inverse(WORD folio, DWORD destination, WORD relation) {
    DWORD source = 0;
    return DM_RELInv(folio, destination, relation, &source) == 0 ? source : 0;
}

bool recordsOf(WORD folio, WORD type, std::vector<DWORD>& out) {
    out.clear();
    const int count = DM_RECNbr(folio, type);
    if (count < 0) return false;
    out.reserve(size_t(count));
    DWORD id = 0;
    for (int left = count; left > 0; --left) {
        if (DM_RECNxt(folio, type, id, &id) != 0) return false;
        if (!id) break;
        out.push_back(id);
    }
    return true;
}

int iFL_FolGetRel(int type) {
    switch (type) {
    case kAtt: return kRelAttObj;
    case kSym: return kRelSymObj;
    case kPtc: return kRelPtcObj;
    case kSeg: return kRelSegObj;
    case kBou: return kRelBouObj;
    case kGrp: return kRelGrpObj;
    case kObj: case kFol: case kLst: case kSig: return 0;
    default: return report(1500, 1501), -1;
    }
}

int iFL_FolRecCre(WORD folio, int type, DWORD uid, DWORD* out) {
    if (out) *out = 0;
    const int relation = iFL_FolGetRel(type);
    if (relation < 0) return report(1505, 1);
    DWORD entity = 0, object = 0;
    auto undo = [&] {
        if (object) DM_RECDel(folio, object, TRUE);
        if (entity) DM_RECDel(folio, entity, TRUE);
        return report(1505, 1);
    };
    if (DM_RECCre(folio, WORD(type), &entity) != 0) return undo();
    if (relation) {
        if (DM_RECCre(folio, kObj, &object) != 0 || DM_RELAdd(folio, WORD(relation), entity, object) != 0)
            return undo();
        if (!uid) {
            BYTE* h = header(folio);
            if (!h) return undo();
            uid = u32(h + fol::kKeyVal) + 1;
            put32(h + fol::kKeyVal, uid);
        }
        if (DM_RECSwp(folio, object, 1, &uid) != 0) return undo();
    }
    if (type >= kAtt && type <= kGrp) {
        BYTE* r = record(folio, entity);
        if (!r) return undo();
        r[ent::kFlags] = 0, r[ent::kFlags2] = 0;
        if (type == kGrp) put16(r + grp::kCompact, 0);
    }
    unsettleEntity(folio, entity);
    if (out) *out = entity;
    return 0;
}

DWORD identifiersGiven(WORD folio) {
    const BYTE* h = header(folio);
    return h ? u32(h + fol::kKeyVal) : 0;
}

void setIdentifiersGiven(WORD folio, DWORD given) {
    if (BYTE* h = header(folio)) put32(h + fol::kKeyVal, given);
}

int iFL_FolRecDel(WORD folio, DWORD id) {
    const int type = typeOf(id);
    if (type < kAtt || type > kSig) return report(1510, 1511);
    forgetEntity(folio, id);
    const int relation = iFL_FolGetRel(type);
    if (relation) {
        DWORD object = firstRelated(folio, id, WORD(relation));
        if (object && DM_RECDel(folio, object, TRUE) != 0) return report(1510, 1);
    }
    if (type == kGrp) {
        if (BYTE* r = record(folio, id)) {
            releaseCompact(folio, u16(r + grp::kCompact));
            put16(r + grp::kCompact, 0);
        }
    }
    return DM_RECDel(folio, id, TRUE) != 0 ? report(1510, 1) : 0;
}

DWORD iFL_FolGetObj(WORD folio, DWORD entity) {
    const int relation = iFL_FolGetRel(typeOf(entity));
    if (relation < 0) return report(1580, 1), 0;
    if (relation == 0) return report(1580, 1582), 0;
    DWORD object = 0;
    if (DM_RELDir(folio, entity, WORD(relation), &object) != 0) return report(1580, 1), 0;
    return object ? object : (report(1580, 1582), 0);
}

int iFL_FolDuplicObj(WORD source, DWORD entity, WORD target, DWORD* out) {
    if (out) *out = 0;
    const int type = typeOf(entity);
    if (type < kAtt || type > kGrp) return report(1570, 1521);
    DWORD uid = 0;
    if (source == target) {
        DWORD object = iFL_FolGetObj(source, entity);
        if (!object || DM_RECSwp(source, object, 0, &uid) != 0) return report(1570, 1);
    }
    BYTE image[40] = {};
    if (DM_RECSwp(source, entity, 0, image) != 0) return report(1570, 1);
    DWORD copy = 0;
    if (iFL_FolRecCre(target, type, uid, &copy) != 0) return report(1570, 1);
    auto undo = [&] {
        iFL_FolRecDel(target, copy);
        return report(1570, 1);
    };
    const bool standard = image[ent::kFlags] & ent::kStandard;
    image[ent::kFlags] &= ent::kGrouped;
    int sourceTable = 0, targetTable = 0;
    if (const BYTE* h = header(source)) sourceTable = u16(h + fol::kStrTab);
    if (const BYTE* h = header(target)) targetTable = u16(h + fol::kStrTab);
    if (type == kAtt) {
        char text[80] = "";
        ST_GetStrTab(sourceTable, u16(image + att::kName), 8, text);
        put16(image + att::kName, text[0] ? addString(targetTable, text) : 0);
        if ((image[att::kType] & 0x0F) == 1) {
            text[0] = 0;
            ST_GetStrTab(sourceTable, u16(image + att::kValue), 80, text);
            put16(image + att::kValue, text[0] ? addString(targetTable, text) : 0);
        }
    } else if (type == kSym && source != target && u16(image + sym::kBib)) {
        const WORD occurrence = copyLibrarySymbol(source, u16(image + sym::kBib), target);
        if (!occurrence) return undo();
        put16(image + sym::kBib, occurrence);
    } else if (type == kGrp && u16(image + grp::kCompact)) {
        DWORD compact = EG_VCompactCopy(u16(image + grp::kCompact));
        if (!compact) return undo();
        put16(image + grp::kCompact, compact);
    }
    if (DM_RECSwp(target, copy, 1, image) != 0) return undo();
    if (standard && putInStandard(target, copy) != 0) return undo();
    if (out) *out = copy;
    return 0;
}

LONG attributeByName(WORD folio, DWORD owner, const char* name) {
    const BYTE* h = header(folio);
    if (!h || !name) return report(1250, 1), -1;
    const int atom = ST_FindStrTab(u16(h + fol::kStrTab), name);
    if (atom <= 0) return 0;
    const DWORD object = iFL_FolGetObj(folio, owner);
    if (!object) return report(1250, 1), -1;
    const WORD value = WORD(atom);
    int count = 0;
    DWORD found = 0;
    if (DM_FLDLor(folio, object, kRelObjAtt, 56, &value, 1, &count, &found) != 0) return report(1250, 1), -1;
    if (count > 1) {
        MSG_Debug("Attribut '%s' multiple\n", name);
        return report(1250, 1), -1;
    }
    return count ? LONG(found) : 0;
}

void drawIdentifier(HDC dc, WORD folio, DWORD value, const BYTE* entity) {
    if (!drawUids || !entity) return;
    const BYTE* h = header(folio);
    if (!h) return;
    char text[16];
    wsprintf(text, "%lx", value);
    POINT at = entityPoint(entity);
    EG_DrawIndirectText(u16(h + fol::kSketch), dc, 2, 0, 10, &at, text, 0);
}

} // namespace sheetset
