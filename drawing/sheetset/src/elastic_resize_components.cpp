// The start of an elastic resize: every member of the STANDARD saved as it is, and its
// symbols, junctions and connection points gathered into connected components, one per
// axis, merged along the wiring: the ends of a horizontal wire move together vertically,
// those of a vertical one horizontally, and a junction moves with the points it carries.
#include <unordered_map>

#include "sketch/sketch.h"
#include "elastic_resize.h"

namespace sheetset::resize {
namespace {

constexpr WORD kAxes[] = {kRelXMembers, kRelYMembers};

// A saved record for `entity` (0: a component) holding a copy of its header.
int createSaved(WORD folio, DWORD entity, DWORD* out) {
    BYTE head[ent::kSize];
    const BYTE* r = record(folio, entity);
    if (!r) return 1;
    std::memcpy(head, r, sizeof head);
    if (DM_RECCre(folio, kSaved, out) != 0) return 1;
    BYTE* s = record(folio, *out);
    if (!s) return 1;
    std::memcpy(s + saved::kHeader, head, sizeof head);
    put32(s + saved::kEntity, 0);
    put16(s + saved::kGraphic, 0);
    return 0;
}

// The components being built, with their member counts, so that a merge moves the
// smaller component into the larger one.
class Components {
public:
    explicit Components(WORD folio) : folio_(folio) {}

    // A component pair around an entity's header, holding `object`.
    int create(DWORD headerOf, DWORD object) {
        for (WORD relation : kAxes) {
            DWORD component = 0;
            if (createSaved(folio_, headerOf, &component) != 0 || add(component, relation, object) != 0) return 1;
        }
        return 0;
    }
    // Puts `object` into the components of `owner`'s object.
    int join(DWORD ownerObject, DWORD object) {
        for (WORD relation : kAxes) {
            const DWORD component = inverse(folio_, ownerObject, relation);
            if (!component || add(component, relation, object) != 0) return 1;
        }
        return 0;
    }
    // Merges the components of two objects along one axis (an object without component is
    // left alone).
    int merge(DWORD a, DWORD b, WORD relation) {
        DWORD first = inverse(folio_, a, relation), second = inverse(folio_, b, relation);
        if (!first || !second || first == second) return 0;
        if (size_[second] > size_[first]) std::swap(first, second);
        size_[first] += size_[second];
        size_.erase(second);
        return iFL_RszUniCmpCon(folio_, first, relation, &second);
    }

private:
    int add(DWORD component, WORD relation, DWORD object) {
        if (DM_RELAdd(folio_, relation, component, object) != 0) return 1;
        ++size_[component];
        return 0;
    }
    WORD folio_;
    std::unordered_map<DWORD, size_t> size_;
};

DWORD objectAtEnd(WORD folio, DWORD segment, WORD relation) { return inverse(folio, segment, relation); }

// Saves one member of the STANDARD; a group keeps a copy of its graphic.
int saveEntity(WORD folio, DWORD entity) {
    DWORD id = 0;
    if (createSaved(folio, entity, &id) != 0) return 1;
    put32(record(folio, id) + saved::kEntity, entity);
    if (typeOf(entity) != kGrp) return 0;
    const WORD graphic = u16(record(folio, entity) + grp::kCompact);
    if (!graphic) return 0;
    const DWORD copy = EG_VCompactCopy(graphic);
    if (!copy) return 1;
    put16(record(folio, id) + saved::kGraphic, copy);
    return 0;
}

// Whether a connection point moves with its symbol: the points of an ordinary symbol do,
// those of a black box, of a free terminal or of a symbol left out of the STANDARD have
// their own components.
bool movesWithOwner(WORD folio, DWORD point, DWORD* ownerObject) {
    const DWORD owner = inverse(folio, point, kRelSymPtc);
    const BYTE* r = owner ? record(folio, owner) : nullptr;
    if (!r || !(r[ent::kFlags] & ent::kStandard) || r[sym::kFamily] == 1) return false;
    *ownerObject = iFL_FolGetObj(folio, owner);
    return *ownerObject != 0;
}

int mergeAlongSegment(WORD folio, Components& components, DWORD segment) {
    const BYTE* r = record(folio, segment);
    if (!r) return 1;
    if (r[seg::kR90] & seg::kCableBits) return 0; // a cable stretches: it binds nothing
    const WORD relation = (r[seg::kR90] & 7) == 0 ? kRelYMembers : kRelXMembers;
    const DWORD first = objectAtEnd(folio, segment, kRelObgSeg);
    if (!first) return 0;
    std::vector<DWORD> others{objectAtEnd(folio, segment, kRelObdSeg)}, chained;
    if (!related(folio, segment, kChainSegXxx, chained)) return 1;
    for (DWORD junction : chained) others.push_back(iFL_FolGetObj(folio, junction));
    for (DWORD other : others)
        if (other && components.merge(first, other, relation) != 0) return 1;
    return 0;
}

int mergeAtJunction(WORD folio, Components& components, DWORD junction) {
    const DWORD object = iFL_FolGetObj(folio, junction);
    std::vector<DWORD> points;
    if (!object || !related(folio, junction, kRelBouPtc, points)) return 1;
    for (DWORD point : points) {
        const DWORD pointObject = iFL_FolGetObj(folio, point);
        if (!pointObject) return 1;
        for (WORD relation : kAxes)
            if (components.merge(object, pointObject, relation) != 0) return 1;
    }
    return 0;
}

} // namespace

int iFL_RszUniCmpCon(WORD folio, DWORD first, WORD relation, DWORD* second) {
    if (first == *second) return 0;
    BYTE* a = record(folio, first);
    const BYTE* b = a ? record(folio, *second) : nullptr;
    if (!b) return report(4885, 1);
    const RECT ra = entityRect(a), rb = entityRect(b);
    storeRect(a + ent::kRect, RECT{std::min(ra.left, rb.left), std::max(ra.top, rb.top), std::max(ra.right, rb.right),
                                   std::min(ra.bottom, rb.bottom)});
    if (DM_RELUni(folio, relation, first, *second) != 0 || DM_RECDel(folio, *second, TRUE) != 0)
        return report(4885, 1);
    *second = 0;
    return 0;
}

int iFL_RszSaveStandard(WORD folio) {
    std::vector<DWORD> objects;
    if (!related(folio, kStandardId, kRelLstObj, objects)) return 1;
    std::vector<DWORD> entities;
    for (DWORD object : objects) {
        const DWORD entity = entityOf(folio, object);
        if (!entity) return 1;
        if (typeOf(entity) >= kSym && typeOf(entity) <= kGrp) entities.push_back(entity);
    }
    Components components(folio);
    for (DWORD entity : entities) {
        if (saveEntity(folio, entity) != 0) return 1;
        if (typeOf(entity) == kSym && components.create(entity, iFL_FolGetObj(folio, entity)) != 0) return 1;
    }
    // The points once every symbol has its components, whatever the list order.
    for (DWORD entity : entities) {
        if (typeOf(entity) != kPtc) continue;
        const DWORD object = iFL_FolGetObj(folio, entity);
        DWORD ownerObject = 0;
        if (!object) return 1;
        const int failed = movesWithOwner(folio, entity, &ownerObject) ? components.join(ownerObject, object)
                                                                      : components.create(entity, object);
        if (failed) return 1;
    }
    // A junction's components merge with its points' at once: the records merged away are
    // used again, so the zone holds few more components than the result has. The partition
    // and the union rectangles do not depend on the order of the merges.
    for (DWORD entity : entities)
        if (typeOf(entity) == kBou && (components.create(entity, iFL_FolGetObj(folio, entity)) != 0 ||
                                       mergeAtJunction(folio, components, entity) != 0))
            return 1;
    for (DWORD entity : entities)
        if (typeOf(entity) == kSeg && mergeAlongSegment(folio, components, entity) != 0) return 1;
    return 0;
}

} // namespace sheetset::resize
