// Validation of the STANDARD against its folio: the folio entities near it are gathered
// into the cutting-object table (which insertion reuses), every member is checked by the
// rule of its type, the symbols last, and a valid STANDARD is then put to the client's
// validation callbacks. Also the table itself, and the two questions the rules share: is
// a connection point a terminal, and what is a symbol's logical rectangle.
#include <new>

#include "validation_rules.h"

namespace sheetset {
namespace {

constexpr size_t kInitialCapacity = 100, kGrowth = 50;

size_t& capacity() {
    static size_t entries = kInitialCapacity;
    return entries;
}

} // namespace

void initCuttingObjects() {
    cuttingObjects().reserve(kInitialCapacity);
    MSG_Debug("Sheetset : INIT table objets coupants (%d)\n", int(kInitialCapacity));
}

int iFL_SvaCutAdd(WORD, DWORD entity) {
    validation::forgetTableIndex();
    auto& table = cuttingObjects();
    try {
        while (table.size() >= capacity()) {
            capacity() += kGrowth;
            table.reserve(capacity());
            MSG_Debug("Sheetset : RESIZE table objets coupants (%d)\n", int(capacity()));
        }
        table.push_back(entity);
    } catch (const std::bad_alloc&) {
        return report(5500, 5501);
    }
    return 0;
}

int iFL_SvaCutDel(WORD folio, size_t index) {
    auto& table = cuttingObjects();
    if (index >= table.size()) return report(5505, 1);
    validation::forgetTableIndex();
    if (const DWORD entity = table[index]; entity && iFL_FolRecDel(folio, entity) != 0) return report(5505, 1);
    table[index] = 0;
    return 0;
}

int iFL_SvaCutCre(WORD folio, WORD type, const RECT& area, int code) {
    std::vector<DWORD> ids;
    if (!entitiesMeeting(folio, type, area, ids)) return report(5510, 1);
    for (DWORD id : ids) {
        const BYTE* r = id == kFrameId ? nullptr : record(folio, id);
        if (!r || inStandard(r)) continue;
        if ((code & validation::kMoveBit) && (r[ent::kFlags] & ent::kSelected)) continue;
        const RECT rect = entityRect(r);
        if (RC_Intersect(&rect, &area) && iFL_SvaCutAdd(folio, id) != 0) return report(5510, 1);
    }
    return 0;
}

int iFL_SvaPtcIsBtn(WORD folio, DWORD point, bool* terminal, DWORD* symbol) {
    const BYTE* h = header(folio);
    if (!h || typeOf(point) != kPtc || !DM_RECExi(folio, point)) return report(5515, 1);
    const DWORD owner = inverse(folio, point, kRelSymPtc);
    if (symbol) *symbol = owner;
    *terminal = !inEdibib(h) && (!owner || record(folio, owner)[sym::kFamily] == 1);
    return 0;
}

int iFL_SvaLogSymRct(WORD folio, DWORD symbol, RECT* out) {
    const BYTE* r = typeOf(symbol) == kSym ? record(folio, symbol) : nullptr;
    if (!r) return report(5530, 1);
    if (r[sym::kFamily] != 5) {
        *out = entityRect(r);
        return 0;
    }
    *out = RECT{};
    std::vector<DWORD> points;
    if (!related(folio, symbol, kRelSymPtc, points)) return report(5530, 1);
    for (DWORD p : points) {
        const RECT rect = entityRect(record(folio, p));
        RC_Maximize(&rect, out);
    }
    return 0;
}

int iFL_SvalidAll(WORD folio, int code, bool autoRotate, bool withAnchored, bool deleteInvalidAttributes,
                  bool* valid) {
    using namespace validation;
    *valid = true;
    RECT area{};
    if (accumulateListRect(folio, kStandardId, withAnchored, &area) != 0) return report(5555, 1);
    RC_Correct(&area);
    RC_Inflate(1, &area, &area);
    cuttingObjects().clear();
    if (iFL_SvaCutCre(folio, kSym, area, code) != 0 || iFL_SvaCutCre(folio, kSeg, area, code) != 0)
        return report(5555, 1);
    indexTable(folio);
    // The grid serves the client's callbacks too; whatever changes the table drops it.
    int status = validateMembers(folio, code, autoRotate, deleteInvalidAttributes, valid);
    if (!status && *valid) status = validateWithCallbacks(folio, valid);
    forgetTableIndex();
    return status ? report(5555, 1) : 0;
}

namespace validation {

int validateMembers(WORD folio, int code, bool autoRotate, bool deleteInvalidAttributes, bool* valid) {
    std::vector<DWORD> objects;
    if (!related(folio, kStandardId, kRelLstObj, objects)) return report(5555, 1);
    std::vector<DWORD> members;
    for (DWORD o : objects) members.push_back(entityOf(folio, o));
    for (DWORD e : members) {
        if (!*valid) break;
        // An attribute deleted with its owner earlier in the walk is gone.
        if (!e || !DM_RECExi(folio, e) || typeOf(e) == kSym || typeOf(e) == kGrp) continue;
        clearFlag(folio, e, 0x0F);
        int failed = 0;
        switch (typeOf(e)) {
        case kAtt:
            failed = attributeRule(folio, e, code);
            if (failed || !(record(folio, e)[ent::kFlags] & ent::kInvalid)) break;
            if (deleteInvalidAttributes) failed = deleteEntityWithAttributes(folio, e);
            else *valid = false, MSG_Debug("Attribut invalide!\n");
            break;
        case kPtc: failed = pointRule(folio, e, code); break;
        case kSeg: failed = segmentRule(folio, e, code); break;
        case kBou: failed = junctionRule(folio, e, code); break;
        default: break;
        }
        if (failed) return report(5555, 1);
        if (typeOf(e) != kAtt && (record(folio, e)[ent::kFlags] & ent::kInvalid)) {
            *valid = false;
            MSG_Debug(typeOf(e) == kPtc ? "PTC invalide\n" : typeOf(e) == kSeg ? "Segcon invalide\n" : "Boulet invalide\n");
        }
    }
    for (DWORD e : members) {
        if (!*valid) break;
        if (!e || typeOf(e) != kSym || !DM_RECExi(folio, e)) continue;
        clearFlag(folio, e, 0x0F);
        if (symbolRule(folio, e, code, autoRotate) != 0) return report(5555, 1);
        if (record(folio, e)[ent::kFlags] & ent::kInvalid) {
            *valid = false;
            MSG_Debug("Symbole invalide!\n");
        }
    }
    return 0;
}

} // namespace validation
} // namespace sheetset
