// Occurrences of record types: creation (lowest free number, a given number, or by key),
// deletion with the relation and chain instances that touch them, and walking.
#include "record_keys.h"
#include "recsto/recsto.h"
#include "relation_lists.h"

namespace recsto {

// Creates occurrence `wanted` (0 or less: the lowest free one). `placeKey` sorts the new
// key-0 entry into key order. Errors are traced under 565 and 566.
bool createOccurrence(ZoneView& z, int record, int wanted, int* occOut, bool* created, bool placeKey) {
    Segment* occ = occurrences(z, record);
    if (!occ) return report(565, 533), false;
    int count = int(z.type(record).d(kRecCount));
    if (occ->blockSize < 11 && int64_t(count + 1) * kKeySize > int64_t(kSegmentByteLimit))
        return report(565, 142, LONG((count + 1) * kKeySize)), report(565, 566, z.type(record).name()), false;
    int n = 0;
    bool grown = false, isNew = true;
    if (wanted > 0) {
        n = wanted;
        if (!forceBlock(*occ, wanted, &isNew, &grown)) return report(565, 566, z.type(record).name()), false;
    } else if (!allocateBlock(*occ, &n, &grown)) {
        return report(565, 566, z.type(record).name()), false;
    }
    if (grown && !growDependentTables(z, record)) {
        if (isNew) freeBlock(*occurrences(z, record), n);
        return report(565, 566, z.type(record).name()), false;
    }
    if (isNew) {
        z.type(record).setD(kRecCount, DWORD(count + 1));
        KeyTable keys(z, record);
        if (keys.exists()) {
            keys.append(n);
            if (placeKey) keys.reorder(keys.count());
        }
    }
    *occOut = n;
    if (created) *created = isNew;
    return true;
}

// Removes every relation and chain instance that touches occurrence `occ` of `record`;
// without `force` refuses (582 or 583) when there is one. With `check` only, changes nothing.
static bool detachOccurrence(ZoneView& z, int record, int occ, bool force, bool apply) {
    for (int rel = z.type(record).w(kRecFirstIn), steps = 0; rel && steps <= z.count(); ++steps) {
        RelationTables t(z, rel);
        if (!t.valid()) break;
        uint8_t* a = t.arrival(Link{record, occ});
        if (a && t.sourceOcc(a) && t.sourceTypeOf(a) == t.sourceType()) {
            if (!force) return report(580, 582), false;
            if (apply && !unlinkInstance(z, rel, makeId(t.sourceType(), t.sourceOcc(a)), makeId(record, occ), 580))
                return false;
        }
        rel = z.type(rel).w(kRelNextIn);
    }
    for (int rel = z.type(record).w(kRecFirstOut), steps = 0; rel && steps <= z.count(); ++steps) {
        if (z.isRelation(rel)) {
            RelationTables t(z, rel);
            uint8_t* de = t.departure(occ);
            if (de && t.first(de).occ) {
                if (!force) return report(580, 583), false;
                if (apply) clearSourceList(t, occ);
            }
        }
        rel = z.type(rel).w(kRelNextOut);
    }
    for (int c = 2; c <= z.count(); ++c) {
        if (!z.isChain(c)) continue;
        RelationTables t(z, c);
        if (t.sourceType() == record) {
            uint8_t* de = t.departure(occ);
            if (de && t.first(de).occ) {
                if (!force) return report(580, 583), false;
                if (apply) clearSourceList(t, occ);
            }
        }
        uint8_t* a = t.arrival(Link{record, occ});
        if (a && t.sourceOcc(a)) {
            if (!force) return report(580, 583), false;
            if (apply && !unlinkInstance(z, c, makeId(t.sourceType(), t.sourceOcc(a)), makeId(record, occ), 580))
                return false;
        }
    }
    return true;
}

} // namespace recsto

using namespace recsto;

namespace {

int createExport(WORD zone, WORD record, int wanted, DWORD* recordId, int* created, UINT title) {
    if (recordId) *recordId = 0;
    ZoneView z;
    if (!z.open(zone, title)) return report(title, 1);
    if (!z.isRecord(record)) return report(title, 533);
    int n = 0;
    bool isNew = false;
    if (!createOccurrence(z, record, wanted, &n, &isNew, true)) return report(title, 1);
    if (recordId) *recordId = makeId(record, n);
    if (created) *created = isNew;
    return 0;
}

} // namespace

extern "C" {

int DM_RECCre(WORD zone, WORD record, DWORD* recordId) {
    return createExport(zone, record, 0, recordId, nullptr, 575);
}

int DM_RECCrf(WORD zone, WORD record, int occurrence, DWORD* recordId, int* created) {
    if (created) *created = 0;
    return createExport(zone, record, occurrence, recordId, created, 570);
}

int DM_RECCrk(WORD zone, WORD record, DWORD key, BOOL reuse, DWORD* recordId, BYTE* status) {
    if (recordId) *recordId = 0;
    ZoneView z;
    if (!z.open(zone, 585)) return report(585, 1);
    if (!z.isRecord(record)) return report(585, 533);
    KeyTable keys(z, record);
    if (!keys.exists()) return report(585, 731);
    int32_t k = int32_t(key);
    int count = keys.count();
    int p = count ? keys.search(1, count, k) : 1;
    bool found = p <= count && keys.key(p) == k;
    bool unique = found && !(p > 1 && keys.key(p - 1) == k) && !(p < count && keys.key(p + 1) == k);
    if (reuse && found) {
        if (!unique) return report(585, 744);
        if (recordId) *recordId = makeId(record, keys.occurrence(p));
        if (status) *status = 0;
        return 0;
    }
    int n = 0;
    if (!createOccurrence(z, record, 0, &n, nullptr, false)) return report(585, 1);
    KeyTable after(z, record);
    for (int i = after.count(); i > p; --i) after.set(i, after.key(i - 1), after.occurrence(i - 1));
    after.set(p, k, n);
    if (recordId) *recordId = makeId(record, n);
    if (status) *status = found ? 2 : 1;
    return 0;
}

int DM_RECDel(WORD zone, DWORD recordId, BOOL force) {
    ZoneView z;
    if (!z.open(zone, 580)) return report(580, 1);
    int record = idType(recordId), occ = idOccurrence(recordId);
    if (!z.isRecord(record)) return report(580, 533);
    if (!occurrenceExists(z, record, occ)) return report(580, 581, z.type(record).name(), occ);
    // Check first so that a refusal changes nothing, then detach.
    if (!detachOccurrence(z, record, occ, force != 0, false)) return 1;
    if (!detachOccurrence(z, record, occ, true, true)) return report(580, 1);
    KeyTable keys(z, record);
    if (keys.exists()) keys.remove(occ);
    freeBlock(*occurrences(z, record), occ);
    DWORD count = z.type(record).d(kRecCount);
    z.type(record).setD(kRecCount, count ? count - 1 : 0);
    return 0;
}

int DM_RECZer(WORD zone, WORD record) {
    ZoneView z;
    if (!z.open(zone, 690)) return report(690, 1);
    if (!z.isRecord(record)) return report(690, 533);
    Segment* occ = occurrences(z, record);
    if (!occ) return report(690, 533);
    // Every instance touching an occurrence of this type goes with it.
    for (int n = 1; n <= occurrences(z, record)->blockCount; ++n)
        if (occurrences(z, record)->map()[n - 1]) detachOccurrence(z, record, n, true, true);
    for (int c = 2; c <= z.count(); ++c) {
        if (!z.isChain(c)) continue;
        WORD seg = chainArrivalSegment(z, c, record);
        if (seg && peekSegment(seg)) {
            deleteSegment(seg);
            if (uint8_t* e = tableEntry(z.type(c).w(kRelArrival), record, kPerTypeSize)) put16(e, 0);
        }
    }
    occ = occurrences(z, record);
    std::memset(occ->map(), 0, size_t(occ->blockCount));
    occ->firstFree = 0;
    occ->freeCount = occ->blockCount;
    z.type(record).setD(kRecCount, 0);
    if (Segment* keys = peekSegment(z.type(record).w(kRecKeys)); keys && lockSegment(*keys))
        std::memset(keys->address, 0, size_t(keys->blockCount) * keys->blockSize);
    return 0;
}

int DM_RECExi(WORD zone, DWORD recordId) {
    ZoneView z;
    if (!z.open(zone, 870)) return 0;
    return occurrenceExists(z, idType(recordId), idOccurrence(recordId)) ? 1 : 0;
}

void* DM_RECAdr(WORD zone, DWORD recordId) {
    ZoneView z;
    if (!z.open(zone, 550)) return report(550, 1), nullptr;
    int record = idType(recordId), occ = idOccurrence(recordId);
    Segment* s = occurrences(z, record);
    if (!s && !z.isRecord(record)) return report(550, 552, record), nullptr;
    if (!occurrenceIn(s, occ)) return report(550, 551, occ), nullptr;
    return s->block(occ);
}

int DM_RECSwp(WORD zone, DWORD recordId, int direction, void* buffer) {
    ZoneView z;
    if (!z.open(zone, 560)) return report(560, 1);
    int record = idType(recordId), occ = idOccurrence(recordId);
    Segment* s = occurrences(z, record);
    if (!s && !z.isRecord(record)) return report(560, 533);
    if (!occurrenceIn(s, occ)) return report(560, 551, occ);
    if (direction == 0) std::memcpy(buffer, s->block(occ), s->blockSize);
    else std::memcpy(s->block(occ), buffer, s->blockSize);
    return 0;
}

int DM_RECNxt(WORD zone, WORD record, DWORD current, DWORD* next) {
    if (next) *next = 0;
    ZoneView z;
    if (!z.open(zone, 545)) return report(545, 1);
    if (!z.isRecord(record)) return report(545, 533);
    Segment* s = occurrences(z, record);
    if (!s) return report(545, 533);
    int from = idType(current) == 0 ? 0 : idOccurrence(current);
    if (from < 0) from = 0;
    const uint8_t* map = s->map();
    for (int i = from; i < s->blockCount; ++i)
        if (map[i]) {
            if (next) *next = makeId(record, i + 1);
            break;
        }
    return 0;
}

int DM_RECNbr(WORD zone, WORD record) {
    ZoneView z;
    if (!z.open(zone, 1000)) return report(1000, 1), -1;
    if (!z.isRecord(record)) return report(1000, 533), -1;
    return int(z.type(record).d(kRecCount));
}

int DM_RECMax(WORD zone, WORD record, DWORD* max) {
    if (max) *max = 0;
    ZoneView z;
    if (!z.open(zone, 775)) return report(775, 1);
    Segment* s = occurrences(z, record);
    if (!s) return report(775, 533);
    if (max) *max = DWORD(s->blockCount);
    return 0;
}

int DM_CanCre(WORD zone, WORD record, int count) {
    ZoneView z;
    if (!z.open(zone, 1180)) return 0;
    Segment* s = occurrences(z, record);
    if (!s) return report(1180, 533), 0;
    int total = s->blockCount + (count > s->freeCount ? count - s->freeCount : 0);
    if (!canResize(*s, total)) return 0;
    Type r = z.type(record);
    auto fits = [&](WORD seg) { Segment* t = peekSegment(seg); return !t || canResize(*t, total); };
    if (!fits(r.w(kRecKeys))) return 0;
    if (int out = r.w(kRecFirstOut); out && z.type(out) && !fits(z.type(out).w(kRelDeparture))) return 0;
    if (int in = r.w(kRecFirstIn); in && z.type(in) && !fits(z.type(in).w(kRelArrival))) return 0;
    return 1;
}

} // extern "C"
