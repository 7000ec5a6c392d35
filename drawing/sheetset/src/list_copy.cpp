// Copying a list of one folio into the selection or the STANDARD of the same or of another
// folio: every entity duplicated, then the relations between them rebuilt through tables
// that map each source occurrence to its copy. A failed copy removes all it made.
#include "sheetset_internal.h"

namespace sheetset {
namespace {

// Occurrence of the copy of each source occurrence, per record type (0: not copied).
class Correspondence {
public:
    bool size(WORD source) {
        for (WORD type = kAtt; type <= kObj; ++type) {
            DWORD highest = 0;
            if (DM_RECMax(source, type, &highest) != 0) return false;
            tables_[type].assign(size_t(highest) + 1, 0);
        }
        return true;
    }
    void set(DWORD source, DWORD copy) {
        auto& t = tables_[typeOf(source)];
        if (occurrenceOf(source) < t.size()) t[occurrenceOf(source)] = occurrenceOf(copy);
    }
    // The copy of a source record, 0 when it was not copied.
    DWORD copyOf(DWORD source) const {
        const WORD type = typeOf(source);
        if (type < kAtt || type > kObj) return 0;
        const auto& t = tables_[type];
        const WORD occurrence = occurrenceOf(source);
        return occurrence < t.size() && t[occurrence] ? makeId(type, t[occurrence]) : 0;
    }
    // Every (source, copy) pair of a type.
    template <class Visit> bool each(WORD type, Visit visit) const {
        const auto& t = tables_[type];
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i] && !visit(makeId(type, DWORD(i)), makeId(type, t[i]))) return false;
        return true;
    }

private:
    std::vector<WORD> tables_[kObj + 1];
};

struct Relink {
    WORD relation, type;
};
constexpr Relink kEntityParents[] = {{kRelSymPtc, kPtc}, {kRelGrpMem, kObj}, {kChainSegXxx, kBou}, {kRelBouPtc, kPtc}};
constexpr Relink kObjectParents[] = {{kRelObjAtt, kAtt}, {kRelObgSeg, kSeg}, {kRelObdSeg, kSeg}};

// A parent whose source cannot be read fails the copy.
bool sourceParent(WORD source, DWORD child, WORD relation, DWORD* parent) {
    if (DM_RELInv(source, child, relation, parent) == 0) return true;
    MSG_Debug("---IMAGE(SOURCE)=(%d,%d) : Err.RELINV(%d)\n", int(typeOf(child)), int(occurrenceOf(child)),
              int(relation));
    return false;
}

bool relinkEntities(WORD source, WORD target, const Correspondence& map) {
    for (const Relink& r : kEntityParents) {
        const bool ok = map.each(r.type, [&](DWORD from, DWORD copy) {
            DWORD parent = 0;
            if (!sourceParent(source, from, r.relation, &parent)) return false;
            if (!parent) return true;
            DWORD parentCopy = map.copyOf(parent);
            // A copied point joins the symbol or junction of its source in the same folio.
            if (!parentCopy && r.type == kPtc && source == target) parentCopy = parent;
            return !parentCopy || DM_RELAdd(target, r.relation, parentCopy, copy) == 0;
        });
        if (!ok) return false;
    }
    return true;
}

bool relinkToObjects(WORD source, WORD target, const Correspondence& map) {
    for (const Relink& r : kObjectParents) {
        const bool ok = map.each(r.type, [&](DWORD from, DWORD copy) {
            DWORD parentObject = 0;
            if (!sourceParent(source, from, r.relation, &parentObject)) return false;
            const DWORD parent = parentObject ? entityOf(source, parentObject) : 0;
            if (!parent) {
                MSG_Debug("---OBJET(SOURCE)=(%d) : Err.RELINV(FL_SYM_OBJ)\n", int(occurrenceOf(parentObject)));
                MSG_Debug("+++IMAGE(SOURCE)=(%d,%d), Rel(%d)\n", int(typeOf(from)), int(occurrenceOf(from)),
                          int(r.relation));
                return false;
            }
            DWORD parentCopy = map.copyOf(parent);
            if (!parentCopy && r.type == kAtt && source == target) {
                MSG_Debug("ATTRIBUT (%d) copi\xe9 en (%d) avec m\xeame p\xe8re (%d,%d)\n", int(occurrenceOf(from)),
                          int(occurrenceOf(copy)), int(typeOf(parent)), int(occurrenceOf(parent)));
                parentCopy = parent;
            }
            if (!parentCopy) return true;
            const DWORD object = iFL_FolGetObj(target, parentCopy);
            return object && DM_RELAdd(target, r.relation, object, copy) == 0;
        });
        if (!ok) return false;
    }
    return true;
}

// Puts a copy into the destination list.
int enlist(WORD target, DWORD list, DWORD copy) {
    if (list == kStandardId) return FL_LstStdPutObj(target, copy);
    const DWORD object = iFL_FolGetObj(target, copy);
    BYTE* r = object ? record(target, copy) : nullptr;
    if (!r || DM_RELAdd(target, kRelLstObj, kSelectionId, object) != 0) return 1;
    r = record(target, copy);
    r[ent::kFlags] = BYTE((r[ent::kFlags] & ~ent::kStandard) | ent::kSelected);
    return 0;
}

} // namespace

int FL_LstCopyToLst(WORD source, DWORD sourceList, WORD target, DWORD targetList, RECT* redraw) {
    if (targetList != kStandardId && targetList != kSelectionId) {
        report(2115, 2041, int(occurrenceOf(targetList)));
        return 1;
    }
    const int emptied = targetList == kStandardId ? FL_LstStdRemove(target, false, redraw)
                                                  : emptySelection(target, redraw);
    Correspondence map;
    std::vector<DWORD> objects;
    bool ok = emptied == 0 && map.size(source) && related(source, sourceList, kRelLstObj, objects);
    for (size_t i = 0; ok && i < objects.size(); ++i) {
        const DWORD entity = entityOf(source, objects[i]);
        DWORD copy = 0;
        ok = entity && iFL_FolDuplicObj(source, entity, target, &copy) == 0;
        if (!ok) break;
        map.set(entity, copy);
        map.set(objects[i], iFL_FolGetObj(target, copy));
        ok = enlist(target, targetList, copy) == 0;
    }
    ok = ok && relinkEntities(source, target, map) && relinkToObjects(source, target, map);
    if (ok && targetList == kStandardId) {
        const BYTE* s = header(source);
        const bool cables = source == target && sourceList == kSelectionId && s && !(u16(s + fol::kMode) & 4);
        ok = FL_LstStdCreBou(target, cables) == 0;
    }
    if (BYTE* h = ok ? header(target) : nullptr) storePoint(h + fol::kStVect, POINT{0, 0});
    if (ok) return 0;
    // Every copy made goes: the relations the deletions drop go with them.
    for (WORD type = kAtt; type <= kGrp; ++type)
        map.each(type, [&](DWORD, DWORD copy) {
            if (DM_RECExi(target, copy)) iFL_FolRecDel(target, copy);
            return true;
        });
    FL_LstStdRemove(target, false, redraw);
    emptySelection(target, redraw);
    return report(2115, 1);
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_LstSelCopStd(DWORD handle) {
    const WORD folio = WORD(handle);
    RECT scratch{};
    const int failed = deleteStandard(folio) != 0 || FL_LstCopyToLst(folio, kSelectionId, folio, kStandardId, &scratch);
    DM_Unlock(folio);
    return failed ? report(2125, 1) : 0;
}

} // extern "C"
