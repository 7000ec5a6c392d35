// Carrying the data of a zone into a zone built from a newer version of its structure:
// types are matched by name; a record whose layout did not change takes the old tables
// whole, otherwise its fields are carried one by one by name; relations and chains follow
// with the same occurrence numbers.
#include <algorithm>
#include <vector>

#include "recsto/recsto.h"
#include "relation_lists.h"

namespace recsto {
namespace {

constexpr int kInfoName = 4, kInfoNameSize = 20;

uint8_t* infoBytes(ZoneView& z) {
    WORD seg = z.header().w(kHdrInfo);
    Segment* s = peekSegment(seg);
    return s && !s->subBlocks && s->blockSize == 1 && s->blockCount >= kInfoSize ? blockAddress(seg, 1) : nullptr;
}

// Replaces a segment word of a descriptor, deleting the segment it named.
void replaceSegment(ZoneView& z, int index, int off, WORD seg) {
    WORD old = z.type(index).w(off);
    if (old && old != seg && peekSegment(old)) deleteSegment(old);
    z.type(index).setW(off, seg);
}

// A duplicate of `seg` with `count` blocks; 0 on failure.
WORD duplicateSized(WORD seg, int count) {
    WORD copy = duplicateSegment(seg);
    Segment* s = peekSegment(copy);
    if (s && s->blockCount != count && !resizeSegment(*s, count)) {
        deleteSegment(copy);
        return 0;
    }
    return copy;
}

struct Field {
    const char* name;
    int offset, length;
};

std::vector<Field> fieldsOf(ZoneView& z, int record) {
    std::vector<Field> fields;
    for (int f = z.type(record).w(kRecFirstField), steps = 0; f && z.isField(f) && steps <= z.count(); ++steps) {
        Type t = z.type(f);
        fields.push_back({t.name(), t.w(kFldOffset), t.w(kFldLength)});
        f = t.w(kFldNext);
    }
    return fields;
}

class ZoneUpdate {
public:
    ZoneUpdate(ZoneView& from, ZoneView& to) : from_(from), to_(to), newIndex_(size_t(from.count()) + 1, 0) {}

    bool header() {
        uint8_t* oldInfo = infoBytes(from_);
        uint8_t* newInfo = infoBytes(to_);
        if (!oldInfo || !newInfo) return report(1100, 531), false;
        // The data keep their title, author, module and date under the new version; the
        // old zone is left as it is, so that it still describes its own data.
        WORD info = duplicateSegment(from_.header().w(kHdrInfo));
        uint8_t* copy = info ? blockAddress(info, 1) : nullptr;
        if (!copy) return report(1100, 1), false;
        std::memcpy(copy, infoBytes(to_), 4);
        WORD old = to_.header().w(kHdrInfo);
        to_.header().setW(kHdrInfo, info);
        if (peekSegment(old)) deleteSegment(old);
        return true;
    }

    bool records() {
        for (int i = 2; i <= from_.count(); ++i) {
            if (!from_.isRecord(i)) continue;
            int j = typeByName(to_, from_.type(i).name());
            if (!to_.isRecord(j)) continue;
            newIndex_[size_t(i)] = j;
            if (!(sameLayout(i, j) ? takeTables(i, j) : carryFields(i, j))) return report(1080, 1), false;
            carried_.push_back(j);
        }
        return true;
    }

    // Relations whose tables are taken whole first: they take copies of the old tables,
    // so the new tables are never grown and zeroed only to be overwritten. Then every table
    // that depends on a carried record's occurrences is sized to them, before the relations
    // linked again one by one and the chains write into them.
    bool relations() {
        for (bool whole : {true, false}) {
            for (int i = 2; i <= from_.count(); ++i) {
                if (!from_.isRelation(i)) continue;
                int j = typeByName(to_, from_.type(i).name());
                if (!to_.isRelation(j) || !sameEnds(i, j) || takesTablesWhole(i, j) != whole) continue;
                if (!updateRelation(i, j)) return report(1090, 1), false;
            }
            if (whole && !sizeDependentTables()) return report(1090, 1), false;
        }
        return true;
    }

    bool chains() {
        for (int i = 2; i <= from_.count(); ++i) {
            if (!from_.isChain(i)) continue;
            int j = typeByName(to_, from_.type(i).name());
            if (!to_.isChain(j) || !sameName(from_.type(i).w(kRelSource), to_.type(j).w(kRelSource))) continue;
            if (!updateChain(i, j)) return report(1095, 1096), false;
        }
        return true;
    }

private:
    bool sameName(int oldIndex, int newIndex) {
        Type a = from_.type(oldIndex), b = to_.type(newIndex);
        return a && b && std::strcmp(a.name(), b.name()) == 0;
    }

    bool sameEnds(int i, int j) {
        return sameName(from_.type(i).w(kRelSource), to_.type(j).w(kRelSource)) &&
               sameName(from_.type(i).w(kRelDestination), to_.type(j).w(kRelDestination));
    }

    bool sameLayout(int i, int j) {
        Type a = from_.type(i), b = to_.type(j);
        if (recordSize(from_, i) != recordSize(to_, j) || !a.w(kRecSharedArrival) != !b.w(kRecSharedArrival) ||
            !a.w(kRecKeys) != !b.w(kRecKeys))
            return false;
        std::vector<Field> fa = fieldsOf(from_, i), fb = fieldsOf(to_, j);
        return std::equal(fa.begin(), fa.end(), fb.begin(), fb.end(), [](const Field& x, const Field& y) {
            return std::strcmp(x.name, y.name) == 0 && x.offset == y.offset && x.length == y.length;
        });
    }

    // Same layout: the new record takes copies of the old occurrences, keys and
    // additional data as they are.
    bool takeTables(int i, int j) {
        Type a = from_.type(i);
        WORD occ = a.w(kRecOccurrences), keys = a.w(kRecKeys), add = a.w(kRecAdditional);
        DWORD count = a.d(kRecCount);
        WORD newOcc = duplicateSegment(occ);
        if (!newOcc) return false;
        replaceSegment(to_, j, kRecOccurrences, newOcc);
        if (keys) {
            WORD k = duplicateSegment(keys);
            if (!k) return false;
            replaceSegment(to_, j, kRecKeys, k);
        }
        if (add) {
            WORD d = duplicateSegment(add);
            if (!d) return false;
            replaceSegment(to_, j, kRecAdditional, d);
        }
        to_.type(j).setD(kRecCount, count);
        // The tables that depend on the occurrences are sized once the relations have
        // taken theirs (sizeDependentTables).
        return true;
    }

    bool sizeDependentTables() {
        for (int j : carried_)
            if (!growDependentTables(to_, j)) return false;
        return true;
    }

    bool takesTablesWhole(int i, int j) { return from_.type(i).d(kRelFlags) == 0 && to_.type(j).d(kRelFlags) == 0; }

    // The new relation's table at `off` (departures or arrivals) replaced by a copy of the
    // old one sized to the occurrences of `record` in the new zone, as growing it and
    // copying the old entries over it would leave it.
    bool takeRelationTable(int i, int j, int off, int record) {
        Segment* occ = occurrences(to_, record);
        Segment* old = peekSegment(from_.type(i).w(off));
        Segment* mine = peekSegment(to_.type(j).w(off));
        if (!occ || !old || !mine || old->subBlocks || mine->subBlocks || old->blockSize != mine->blockSize) {
            // Not two plain tables of one entry size: the entries go over the table sized
            // as every dependent table is, as far as both reach.
            if (occ && !growDependentTables(to_, record)) return false;
            copyEntries(from_.type(i).w(off), to_.type(j).w(off));
            return true;
        }
        WORD copy = duplicateSized(from_.type(i).w(off), occ->blockCount);
        if (!copy) return false;
        replaceSegment(to_, j, off, copy);
        return true;
    }

    // Changed layout: every old occurrence under its own number, the bytes carried over,
    // then each new field filled from the old field of its name.
    bool carryFields(int i, int j) {
        if (to_.type(j).d(kRecCount) != 0) return report(1080, 1081), false;
        Segment* oldOcc = occurrences(from_, i);
        Segment* newOcc = occurrences(to_, j);
        if (!oldOcc || !newOcc) return report(1080, 533), false;
        if (newOcc->blockCount < oldOcc->blockCount) {
            if (!resizeSegment(*newOcc, oldOcc->blockCount) || !growDependentTables(to_, j)) return false;
        }
        for (int n = 1; n <= occurrences(from_, i)->blockCount; ++n) {
            if (!occurrences(from_, i)->map()[n - 1]) continue;
            int made = 0;
            if (!createOccurrence(to_, j, n, &made, nullptr, true)) return false;
        }
        int slots = occurrences(to_, j)->blockCount;
        Type a = from_.type(i);
        WORD keys = a.w(kRecKeys), add = a.w(kRecAdditional);
        if (keys && to_.type(j).w(kRecKeys)) {
            WORD k = duplicateSized(keys, slots);
            if (!k) return false;
            replaceSegment(to_, j, kRecKeys, k);
        }
        if (add) {
            WORD d = duplicateSized(add, slots);
            if (!d) return false;
            replaceSegment(to_, j, kRecAdditional, d);
        }
        std::vector<Field> oldFields = fieldsOf(from_, i), newFields = fieldsOf(to_, j);
        oldOcc = occurrences(from_, i);
        newOcc = occurrences(to_, j);
        size_t oldSize = oldOcc->blockSize, newSize = newOcc->blockSize;
        for (int n = 1; n <= oldOcc->blockCount; ++n) {
            if (!oldOcc->map()[n - 1]) continue;
            const uint8_t* src = oldOcc->block(n);
            uint8_t* dst = newOcc->block(n);
            size_t common = std::min(oldSize, newSize);
            std::memcpy(dst, src, common);
            std::memset(dst + common, 0, newSize - common);
            for (const Field& f : newFields) {
                std::memset(dst + f.offset, 0, size_t(f.length));
                auto old = std::find_if(oldFields.begin(), oldFields.end(),
                                        [&](const Field& g) { return std::strcmp(g.name, f.name) == 0; });
                if (old != oldFields.end())
                    std::memcpy(dst + f.offset, src + old->offset, size_t(std::min(f.length, old->length)));
            }
        }
        return true;
    }

    bool updateRelation(int i, int j) {
        int newSource = to_.type(j).w(kRelSource);
        if (takesTablesWhole(i, j)) {
            if (!takeRelationTable(i, j, kRelDeparture, newSource) ||
                !takeRelationTable(i, j, kRelArrival, to_.type(j).w(kRelDestination)))
                return false;
            WORD arrival = to_.type(j).w(kRelArrival);
            if (newSource != from_.type(i).w(kRelSource)) {
                Segment* s = peekSegment(arrival);
                for (int n = 1; s && n <= s->blockCount; ++n) {
                    uint8_t* e = tableEntry(arrival, n, kArrivalSize);
                    if (e && gets32(e + 6)) put16(e, uint32_t(newSource));
                }
            }
            return true;
        }
        // A shared arrival table cannot be copied whole: each instance is linked again, in
        // the old lists' order, through tables resolved once for the whole relation.
        RelationTables old(from_, i);
        RelationAppender into(to_, j, 1090);
        Segment* sources = occurrences(from_, old.sourceType());
        Type oldType = from_.type(i);
        FixedTable departures(oldType.w(kRelDeparture), kRelDepartureSize);
        FixedTable arrivals(oldType.w(kRelArrival), kArrivalSize);
        const int stepLimit = old.stepLimit();
        for (int n = 1; sources && n <= sources->blockCount; ++n) {
            if (!sources->map()[n - 1]) continue;
            uint8_t* dep = departures.entry(n);
            Link cur = dep ? old.first(dep) : Link{};
            for (int steps = stepLimit; cur.occ && steps > 0; --steps) {
                if (!into.append(n, cur.occ)) return false;
                uint8_t* a = arrivals.entry(cur.occ);
                if (!a) break;
                cur = old.next(a);
            }
        }
        return true;
    }

    bool updateChain(int i, int j) {
        WORD dep = to_.type(j).w(kRelDeparture);
        copyEntries(from_.type(i).w(kRelDeparture), dep);
        bool ok = true;
        forEach(dep, kChainDepartureSize, [&](uint8_t* e) {
            ok = ok && translateType(e) && translateType(e + 6);
        });
        if (!ok) return false;
        WORD perType = from_.type(i).w(kRelArrival);
        Segment* table = peekSegment(perType);
        for (int k = 1; table && k <= table->blockCount; ++k) {
            uint8_t* e = tableEntry(perType, k, kPerTypeSize);
            if (!e || !get16(e)) continue;
            int m = k < int(newIndex_.size()) ? newIndex_[size_t(k)] : 0;
            uint8_t* slot = m ? tableEntry(to_.type(j).w(kRelArrival), m, kPerTypeSize) : nullptr;
            Segment* occ = m ? occurrences(to_, m) : nullptr;
            if (!slot || !occ) return false;
            WORD seg = duplicateSized(get16(e), occ->blockCount);
            if (!seg) return false;
            forEach(seg, kArrivalSize, [&](uint8_t* a) { ok = ok && translateType(a); });
            slot = tableEntry(to_.type(j).w(kRelArrival), m, kPerTypeSize);
            if (WORD before = get16(slot); before && peekSegment(before)) deleteSegment(before);
            put16(slot, seg);
            if (!ok) return false;
        }
        return true;
    }

    // A record type index stored in a chain entry, carried to the new zone (0 stays 0).
    bool translateType(uint8_t* p) {
        int type = get16(p);
        if (!type) return true;
        int m = type < int(newIndex_.size()) ? newIndex_[size_t(type)] : 0;
        put16(p, uint32_t(m));
        return m != 0;
    }

    template <class F> static void forEach(WORD seg, int size, F f) {
        Segment* s = peekSegment(seg);
        if (!s || s->subBlocks || s->blockSize != size || !lockSegment(*s)) return;
        for (int n = 1; n <= s->blockCount; ++n) f(s->block(n));
    }

    // Copies the entries of two tables of the same entry size over the shorter one.
    static void copyEntries(WORD from, WORD to) {
        Segment* a = peekSegment(from);
        Segment* b = peekSegment(to);
        if (!a || !b || a->blockSize != b->blockSize || !lockSegment(*a) || !lockSegment(*b)) return;
        std::memcpy(b->address, a->address, size_t(std::min(a->blockCount, b->blockCount)) * a->blockSize);
    }

    ZoneView& from_;
    ZoneView& to_;
    std::vector<int> newIndex_; // old record type index -> new one (0: not carried)
    std::vector<int> carried_;  // new record type indexes that received occurrences
};

bool sameStructureName(ZoneView& a, ZoneView& b) {
    uint8_t* x = infoBytes(a);
    uint8_t* y = infoBytes(b);
    return x && y && strncmp(reinterpret_cast<char*>(x + kInfoName), reinterpret_cast<char*>(y + kInfoName), kInfoNameSize) == 0;
}

bool sameVersion(ZoneView& a, ZoneView& b) {
    uint8_t* x = infoBytes(a);
    uint8_t* y = infoBytes(b);
    return x && y && std::memcmp(x, y, 4) == 0;
}

} // namespace
} // namespace recsto

using namespace recsto;

extern "C" {

int DM_Update(WORD oldZone, WORD newZone, BOOL force) {
    ZoneView from, to;
    if (!from.open(oldZone, 1100) || !to.open(newZone, 1100)) return report(1100, 1);
    if (oldZone == newZone) return report(1100, 531);
    if (!force && (!sameStructureName(from, to) || sameVersion(from, to))) return -1;
    ZoneUpdate update(from, to);
    bool ok = update.header() && update.records() && update.relations() && update.chains();
    DM_Unlock(oldZone);
    DM_Unlock(newZone);
    return ok ? 0 : report(1100, 1);
}

} // extern "C"
