// Electrical connectivity: the entities an entity is connected to, and the recomputation
// of every connection of a folio from its geometry (junctions found or made by position).
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr int kLocalTable = 100;

// Collects answers: every answer is counted, stored while there is room.
struct Answers {
    WORD capacity;
    WORD* count;
    DWORD* ids;
    void add(DWORD id) {
        if (*count < capacity && ids) ids[*count] = id;
        if (*count < 0xFFFF) ++*count;
    }
};

int junctionConnections(WORD folio, DWORD junction, DWORD excluded, Answers& out) {
    const DWORD object = firstRelated(folio, junction, kRelBouObj);
    std::vector<DWORD> starting, ending, points;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending) ||
        !related(folio, junction, kRelBouPtc, points))
        return 1;
    for (auto* list : {&starting, &ending})
        for (DWORD s : *list)
            if (s != excluded) out.add(s);
    if (const DWORD bar = inverse(folio, junction, kChainSegXxx); bar && bar != excluded) out.add(bar);
    for (DWORD p : points)
        if (const DWORD symbol = inverse(folio, p, kRelSymPtc); symbol != excluded) out.add(symbol);
    return 0;
}

int pointConnections(WORD folio, DWORD point, DWORD excluded, Answers& out) {
    const DWORD junction = inverse(folio, point, kRelBouPtc);
    return junction ? junctionConnections(folio, junction, excluded, out) : 0;
}

int segmentConnections(WORD folio, DWORD segment, DWORD excluded, int mode, Answers& out) {
    std::vector<DWORD> gathered, chain;
    for (WORD relation : {kRelObgSeg, kRelObdSeg})
        if (const DWORD object = inverse(folio, segment, relation))
            if (const DWORD e = entityOf(folio, object); e && e != excluded) gathered.push_back(e);
    if (!related(folio, segment, kChainSegXxx, chain)) return 1;
    for (DWORD e : chain)
        if (e != excluded) gathered.push_back(e);
    if (gathered.size() > kLocalTable) return report(1085, 5501);
    for (DWORD e : gathered) {
        if (mode == 2 || mode == 3) {
            std::vector<DWORD> points;
            if (mode == 2 && typeOf(e) == kBou) {
                if (!related(folio, e, kRelBouPtc, points)) return 1;
                if (points.empty()) out.add(e);
                for (DWORD p : points) out.add(p);
            } else out.add(e);
        } else if (typeOf(e) == kBou) {
            if (junctionConnections(folio, e, segment, out) != 0) return 1;
        } else if (typeOf(e) == kSym) {
            out.add(e);
        } else {
            return report(1085, 5022);
        }
    }
    return 0;
}

int symbolConnections(WORD folio, DWORD symbol, DWORD object, int mode, Answers& out) {
    DWORD segment = firstRelated(folio, object, kRelObgSeg);
    if (!segment) segment = firstRelated(folio, object, kRelObdSeg);
    if (segment) {
        out.add(mode == 3 ? symbol : segment);
        return 0;
    }
    std::vector<DWORD> points;
    if (!related(folio, symbol, kRelSymPtc, points)) return 1;
    for (DWORD p : points) {
        if (mode == 2) out.add(p);
        else if (mode == 3) {
            if (const DWORD j = inverse(folio, p, kRelBouPtc)) out.add(j);
        } else if (pointConnections(folio, p, symbol, out) != 0) return 1;
    }
    return 0;
}

} // namespace

int iFL_FolCreBouIFN(WORD folio, const POINT& p, JunctionIndex& index, DWORD* out) {
    *out = 0;
    // Junctions are told apart by their whole point (a 32-bit key of x and y would merge
    // points beyond 0..65535), through an ordered index of this recomputation.
    const auto key = std::make_pair(p.x, p.y);
    if (const auto at = index.find(key); at != index.end()) return *out = at->second, 0;
    DWORD junction = 0;
    if (iFL_FolRecCre(folio, kBou, 0, &junction) != 0) return report(1605, 1);
    BYTE* r = record(folio, junction);
    r[bou::kType] = 0;
    storePoint(r + ent::kPoint, p);
    storeRect(r + ent::kRect, around(p, 1));
    index.emplace(key, junction);
    *out = junction;
    return 0;
}

int iFL_FolResetConn(WORD folio) {
    MSG_Debug("Re-calcul connexions \xe9lectriques du FOLIO...\n");
    std::vector<DWORD> objects, segments, junctions, points;
    if (!recordsOf(folio, kObj, objects)) return report(1610, 1);
    for (DWORD o : objects) DM_RELZer(folio, o, kRelObgSeg), DM_RELZer(folio, o, kRelObdSeg);
    if (!recordsOf(folio, kSeg, segments)) return report(1610, 1);
    for (DWORD s : segments) {
        std::vector<DWORD> chain;
        if (!related(folio, s, kChainSegXxx, chain)) return report(1610, 1);
        for (DWORD c : chain) DM_RELDel(folio, s, kChainSegXxx, c);
        POINT a{}, b{};
        const bool ends = iFL_SegGetExt(folio, s, &a, &b, nullptr) == 0;
        if (!ends || record(folio, s)[seg::kType] == 0 || samePoint(a, b))
            if (iFL_FolRecDel(folio, s) != 0) return report(1610, 1);
    }
    if (!recordsOf(folio, kBou, junctions)) return report(1610, 1);
    for (DWORD j : junctions)
        if (iFL_FolRecDel(folio, j) != 0) return report(1610, 1);
    JunctionIndex index;
    int failed = 0;
    auto junctionAt = [&](const POINT& p) {
        DWORD j = 0;
        if (iFL_FolCreBouIFN(folio, p, index, &j) != 0) failed = 1;
        return j;
    };
    if (!recordsOf(folio, kPtc, points)) failed = 1;
    for (size_t i = 0; !failed && i < points.size(); ++i) {
        const DWORD j = junctionAt(entityPoint(record(folio, points[i])));
        if (j && DM_RELAdd(folio, kRelBouPtc, j, points[i]) != 0) failed = 1;
    }
    std::vector<DWORD> busBars;
    if (!failed && !recordsOf(folio, kSeg, segments)) failed = 1;
    for (size_t i = 0; !failed && i < segments.size(); ++i) {
        const DWORD s = segments[i];
        if (record(folio, s)[seg::kR90] & seg::kBusBar) busBars.push_back(s);
        POINT ends[2];
        if (iFL_SegGetExt(folio, s, &ends[0], &ends[1], nullptr) != 0) failed = 1;
        for (int end = 0; !failed && end < 2; ++end) {
            DWORD j = junctionAt(ends[end]);
            const DWORD object = j ? firstRelated(folio, j, kRelBouObj) : 0;
            if (!object || DM_RELAdd(folio, end ? kRelObdSeg : kRelObgSeg, object, s) != 0 ||
                iFL_SegBouPurge(folio, &j, nullptr) != 0)
                failed = 1;
        }
    }
    if (!failed && !recordsOf(folio, kBou, junctions)) failed = 1;
    for (size_t i = 0; !failed && i < junctions.size(); ++i) {
        for (DWORD bar : busBars) {
            int where = 0;
            DWORD j = junctions[i];
            if (iFL_SegIsOnPoint(folio, bar, entityPoint(record(folio, j)), 0, &where) != 0) failed = 1;
            else if (where == 1 && (DM_RELAdd(folio, kChainSegXxx, bar, j) != 0 ||
                                    iFL_SegBouPurge(folio, &j, nullptr) != 0))
                failed = 1;
            if (failed || !j) break;
        }
    }
    return failed ? report(1610, 1) : 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_FolGetConnex(DWORD handle, DWORD id, WORD mode, WORD capacity, WORD* count, DWORD* ids) {
    const WORD folio = WORD(handle);
    if (!count) return fail(1085, 1);
    *count = 0;
    Answers out{capacity, count, ids};
    const DWORD entity = asEntity(folio, id);
    if (!isEntityType(typeOf(entity)) || !DM_RECExi(folio, entity)) return fail(1085, 1);
    int failed = 0;
    switch (typeOf(entity)) {
    case kSym: {
        const DWORD object = iFL_FolGetObj(folio, entity);
        failed = object ? symbolConnections(folio, entity, object, mode, out) : 1;
        break;
    }
    case kPtc: failed = mode == 3 ? 1 : pointConnections(folio, entity, 0, out); break;
    case kSeg: failed = segmentConnections(folio, entity, entity, mode, out); break;
    case kBou: failed = mode == 3 ? 1 : junctionConnections(folio, entity, entity, out); break;
    default: break;
    }
    if (failed) return fail(1085, 1);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
