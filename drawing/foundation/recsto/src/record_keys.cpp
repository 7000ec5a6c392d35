// The sorted key table of a record type and the DM_KEY/DM_RECKy/DM_TypKy exports.
#include "record_keys.h"

#include "recsto/recsto.h"

namespace recsto {

KeyTable::KeyTable(ZoneView& z, int record) {
    if (!z.isRecord(record)) return;
    seg_ = z.type(record).w(kRecKeys);
    count_ = int(z.type(record).d(kRecCount));
    Segment* s = peekSegment(seg_);
    // A count beyond the table (damaged data) is cut to what the table can hold.
    if (!s) seg_ = 0, count_ = 0;
    else if (count_ > s->blockCount || count_ < 0) count_ = count_ < 0 ? 0 : s->blockCount;
}

void KeyTable::set(int p, int32_t key, int occ) const {
    if (uint8_t* e = at(p)) {
        put32(e, uint32_t(key));
        put32(e + 4, uint32_t(occ));
    }
    if (uint8_t* b = at(occ)) put32(b + 8, uint32_t(p));
}

int KeyTable::search(int lo, int hi, int32_t value) const {
    if (lo < 1 || hi < lo) return report(735, 743), 0;
    if (value <= key(lo)) return lo;
    if (value > key(hi)) return hi + 1;
    while (hi > lo + 1) {
        int mid = (lo + hi) / 2;
        int32_t k = key(mid);
        if (k == value) return mid;
        if (k < value) lo = mid;
        else hi = mid;
    }
    return hi;
}

void KeyTable::range(int32_t value, int* first, int* last) const {
    int p = count_ ? search(1, count_, value) : 1;
    if (p > count_ || key(p) != value) {
        *first = p - 1;
        *last = p;
        return;
    }
    int a = p, b = p;
    while (a > 1 && key(a - 1) == value) --a;
    while (b < count_ && key(b + 1) == value) ++b;
    *first = a;
    *last = b;
}

bool KeyTable::reorder(int p) const {
    if (p < 1 || p > count_) return report(750, 741), false;
    int32_t k = key(p);
    int occ = occurrence(p);
    if (p > 1 && k < key(p - 1)) {
        int q = search(1, p - 1, k);
        for (int i = p; i > q; --i) set(i, key(i - 1), occurrence(i - 1));
        set(q, k, occ);
    } else if (p < count_ && k > key(p + 1)) {
        int q = search(p + 1, count_, k) - 1;
        for (int i = p; i < q; ++i) set(i, key(i + 1), occurrence(i + 1));
        set(q, k, occ);
    } else {
        set(p, k, occ);
    }
    return true;
}

void KeyTable::append(int occ) const {
    set(count_, 0, occ);
}

void KeyTable::remove(int occ) const {
    int p = positionOf(occ);
    if (p < 1 || p > count_ || occurrence(p) != occ) return;
    for (int i = p; i < count_; ++i) set(i, key(i + 1), occurrence(i + 1));
    if (uint8_t* e = at(count_)) std::memset(e, 0, 8);
    if (uint8_t* b = at(occ)) put32(b + 8, 0);
}

} // namespace recsto

using namespace recsto;

namespace {

// The occurrence's key position, checked (551 under `title` when it has none).
int positionFor(ZoneView& z, DWORD id, KeyTable& keys, UINT title) {
    int occ = idOccurrence(id);
    if (!occurrenceExists(z, idType(id), occ)) return report(title, 551, occ), 0;
    int p = keys.positionOf(occ);
    if (p < 1 || p > keys.count() || keys.occurrence(p) != occ) return report(title, 551, occ), 0;
    return p;
}

} // namespace

extern "C" {

int DM_TypKyC(WORD zone, WORD record) {
    ZoneView z;
    if (!z.open(zone, 720)) return report(720, 1);
    if (!z.isRecord(record)) return report(720, 661);
    if (z.type(record).w(kRecKeys)) return report(720, 721);
    Segment* occ = occurrences(z, record);
    if (!occ) return report(720, 661);
    WORD seg = createSegment(false, kKeySize, occ->blockCount, "DM:REC:KEY");
    if (!seg) return report(720, 1);
    z.type(record).setW(kRecKeys, seg);
    KeyTable keys(z, record);
    occ = occurrences(z, record);
    int p = 0;
    for (int n = 1; n <= occ->blockCount; ++n)
        if (occ->map()[n - 1]) keys.set(++p, 0, n);
    return 0;
}

int DM_TypKyD(WORD zone, WORD record) {
    ZoneView z;
    if (!z.open(zone, 730)) return report(730, 1);
    if (!z.isRecord(record)) return report(730, 533);
    WORD seg = z.type(record).w(kRecKeys);
    if (!seg) return report(730, 731);
    if (peekSegment(seg)) deleteSegment(seg);
    z.type(record).setW(kRecKeys, 0);
    return 0;
}

int DM_RECKyR(WORD zone, DWORD recordId, DWORD* key) {
    if (key) *key = 0;
    ZoneView z;
    if (!z.open(zone, 760)) return report(760, 1);
    KeyTable keys(z, idType(recordId));
    if (!z.isRecord(idType(recordId))) return report(760, 533);
    if (!keys.exists()) return report(760, 731);
    int p = positionFor(z, recordId, keys, 760);
    if (!p) return 1;
    if (key) *key = DWORD(keys.key(p));
    return 0;
}

int DM_RECKyW(WORD zone, DWORD recordId, DWORD key) {
    ZoneView z;
    if (!z.open(zone, 770)) return report(770, 1);
    if (!z.isRecord(idType(recordId))) return report(770, 533);
    KeyTable keys(z, idType(recordId));
    if (!keys.exists()) return report(770, 731);
    int p = positionFor(z, recordId, keys, 770);
    if (!p) return 1;
    keys.set(p, int32_t(key), idOccurrence(recordId));
    return keys.reorder(p) ? 0 : report(770, 1);
}

int DM_KEYLoc(WORD zone, WORD record, DWORD key, DWORD* recordId) {
    if (recordId) *recordId = 0;
    ZoneView z;
    if (!z.open(zone, 780)) return report(780, 1);
    if (!z.isRecord(record)) return report(780, 533);
    KeyTable keys(z, record);
    if (!keys.exists()) return report(780, 731);
    if (!keys.count()) return 0;
    int first = 0, last = 0;
    keys.range(int32_t(key), &first, &last);
    if (first >= 1 && first <= keys.count() && keys.key(first) == int32_t(key)) {
        if (last != first) return report(780, 744);
        if (recordId) *recordId = makeId(record, keys.occurrence(first));
    }
    return 0;
}

int DM_KEYInt(WORD zone, WORD record, DWORD* min, DWORD* max) {
    if (min) *min = 0;
    if (max) *max = 0;
    ZoneView z;
    if (!z.open(zone, 880)) return report(880, 1);
    if (!z.isRecord(record)) return report(880, 533);
    KeyTable keys(z, record);
    if (!keys.exists()) return report(880, 731);
    if (keys.count()) {
        if (min) *min = DWORD(keys.key(1));
        if (max) *max = DWORD(keys.key(keys.count()));
    }
    return 0;
}

int DM_KEYFst(WORD zone, WORD record, DWORD value, DWORD* key, DWORD* recordId) {
    if (key) *key = 0;
    if (recordId) *recordId = 0;
    ZoneView z;
    if (!z.open(zone, 890)) return report(890, 1);
    if (!z.isRecord(record)) return report(890, 533);
    KeyTable keys(z, record);
    if (!keys.exists()) return report(890, 731);
    if (!keys.count()) return 0;
    int first = 0, last = 0;
    keys.range(int32_t(value), &first, &last);
    int p = first >= 1 && first <= keys.count() && keys.key(first) == int32_t(value) ? first : last;
    if (p >= 1 && p <= keys.count()) {
        if (key) *key = DWORD(keys.key(p));
        if (recordId) *recordId = makeId(record, keys.occurrence(p));
    }
    return 0;
}

static int stepKey(WORD zone, DWORD* recordId, DWORD* key, int direction, UINT title) {
    if (key) *key = 0;
    ZoneView z;
    if (!z.open(zone, title)) return report(title, 1);
    if (!recordId) return report(title, 551, 0);
    int record = idType(*recordId);
    if (!z.isRecord(record)) return report(title, 533);
    KeyTable keys(z, record);
    if (!keys.exists()) return report(title, 731);
    int p = positionFor(z, *recordId, keys, title);
    if (!p) return 1;
    p += direction;
    if (p < 1 || p > keys.count()) {
        *recordId = 0;
        return 0;
    }
    *recordId = makeId(record, keys.occurrence(p));
    if (key) *key = DWORD(keys.key(p));
    return 0;
}

int DM_KEYNxt(WORD zone, DWORD* recordId, DWORD* key) { return stepKey(zone, recordId, key, 1, 910); }
int DM_KEYPrv(WORD zone, DWORD* recordId, DWORD* key) { return stepKey(zone, recordId, key, -1, 920); }

} // extern "C"
