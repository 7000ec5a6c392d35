// Packing a data zone: the occurrences of every record type are renumbered 1 ... count in
// their order, every table indexed by those numbers follows, every stored number of them
// is translated, and the tables shrink to the count; then the type table shrinks.
#include <algorithm>
#include <vector>

#include "recsto/recsto.h"
#include "relation_lists.h"

namespace recsto {
namespace {

// The renumbering of one record type's occurrences.
struct Renumbering {
    std::vector<int> oldOf; // new number -> old number, from 1
    std::vector<int> newOf; // old number -> new number (0: the old one did not exist)
    int count() const { return int(oldOf.size()) - 1; }
    int operator()(int old) const { return old >= 1 && old < int(newOf.size()) ? newOf[size_t(old)] : 0; }
};

void addOnce(std::vector<WORD>& list, WORD seg) {
    if (seg && std::find(list.begin(), list.end(), seg) == list.end()) list.push_back(seg);
}

// Moves whole entries of a fixed table to their new numbers (old numbers are never below
// the new ones, so an ascending walk never overwrites an entry still to be moved), then
// shrinks the table to the count.
bool moveEntries(WORD seg, const Renumbering& r) {
    Segment* s = peekSegment(seg);
    if (!s || s->subBlocks || !lockSegment(*s)) return true;
    for (int n = 1; n <= r.count(); ++n) {
        int old = r.oldOf[size_t(n)];
        if (old != n && old <= s->blockCount) std::memmove(s->block(n), s->block(old), s->blockSize);
    }
    return resizeSegment(*s, r.count());
}

// The key table moves only its third column (the position of each occurrence); its
// sorted positions stay and their occurrence numbers are translated.
bool moveKeys(WORD seg, const Renumbering& r) {
    Segment* s = peekSegment(seg);
    if (!s || s->subBlocks || s->blockSize != kKeySize || !lockSegment(*s)) return true;
    for (int n = 1; n <= r.count(); ++n) {
        int old = r.oldOf[size_t(n)];
        if (old != n && old <= s->blockCount) put32(s->block(n) + 8, get32(s->block(old) + 8));
    }
    for (int p = 1; p <= std::min(r.count(), s->blockCount); ++p) put32(s->block(p) + 4, uint32_t(r(gets32(s->block(p) + 4))));
    return resizeSegment(*s, r.count());
}

// Calls f(entry) for every entry of a fixed table of `size`-byte entries.
template <class F> void forEachEntry(WORD seg, int size, F f) {
    Segment* s = peekSegment(seg);
    if (!s || s->subBlocks || s->blockSize != size || !lockSegment(*s)) return;
    for (int n = 1; n <= s->blockCount; ++n) f(s->block(n));
}

void translate32(uint8_t* p, const Renumbering& r) {
    if (int occ = gets32(p)) put32(p, uint32_t(r(occ)));
}

// Every chain's per-type arrival segments.
template <class F> void forEachChainArrival(ZoneView& z, int chain, F f) {
    WORD perType = z.type(chain).w(kRelArrival);
    Segment* s = peekSegment(perType);
    for (int k = 1; s && k <= s->blockCount; ++k)
        if (uint8_t* e = tableEntry(perType, k, kPerTypeSize); e && get16(e)) f(k, WORD(get16(e)));
}

bool packRecord(ZoneView& z, int record) {
    Segment* occ = occurrences(z, record);
    if (!occ) return report(1120, 533), false;
    int stored = int(z.type(record).d(kRecCount));
    int existing = int(std::count_if(occ->map(), occ->map() + occ->blockCount, [](uint8_t b) { return b != 0; }));
    // A count that disagrees with the occurrences is refused before anything moves, so
    // that the zone is never left with tables out of step with their record.
    if (existing != stored) return report(1120, 1121, z.type(record).name(), stored, existing), false;

    int oldSlots = occ->blockCount, kept = 0;
    WORD renumbering = 0;
    if (SG_BlockPack(z.type(record).w(kRecOccurrences), &kept, &renumbering)) return report(1120, 1), false;
    Renumbering r;
    r.oldOf.assign(size_t(kept) + 1, 0);
    r.newOf.assign(size_t(oldSlots) + 1, 0);
    for (int n = 1; n <= kept; ++n) {
        uint8_t* e = tableEntry(renumbering, n, 4);
        int old = e ? gets32(e) : 0;
        if (old < 1 || old > oldSlots) {
            deleteSegment(renumbering);
            return report(1120, 1), false;
        }
        r.oldOf[size_t(n)] = old;
        r.newOf[size_t(old)] = n;
    }
    deleteSegment(renumbering);

    // The tables indexed by this record's occurrence numbers move to the new numbers.
    Type t = z.type(record);
    std::vector<WORD> arrivals; // this record's arrival tables, shared or not, once each
    addOnce(arrivals, t.w(kRecSharedArrival));
    bool ok = moveEntries(t.w(kRecAdditional), r) && moveKeys(z.type(record).w(kRecKeys), r);
    for (int i = 2; ok && i <= z.count(); ++i) {
        Type rel = z.type(i);
        int kind = rel.kind();
        if ((kind == 10 || kind == 11) && rel.w(kRelSource) == record) ok = moveEntries(rel.w(kRelDeparture), r);
        if (kind == 10 && z.type(i).w(kRelDestination) == record) addOnce(arrivals, z.type(i).w(kRelArrival));
        if (kind == 11) ok = ok && moveEntries(chainArrivalSegment(z, i, record), r);
    }
    for (WORD seg : arrivals) ok = ok && moveEntries(seg, r);
    if (!ok) return report(1120, 1), false;

    // Every stored number of this record's occurrences is translated.
    for (WORD seg : arrivals) forEachEntry(seg, kArrivalSize, [&](uint8_t* e) { translate32(e + 2, r); });
    std::vector<WORD> sourced; // arrival tables whose entries name a source of this type
    for (int i = 2; i <= z.count(); ++i) {
        int kind = z.kindOf(i);
        if (kind == 10) {
            Type rel = z.type(i);
            if (rel.w(kRelSource) == record) addOnce(sourced, rel.w(kRelArrival));
            if (rel.w(kRelDestination) == record)
                forEachEntry(rel.w(kRelDeparture), kRelDepartureSize, [&](uint8_t* e) {
                    translate32(e, r);
                    translate32(e + 4, r);
                });
        } else if (kind == 11) {
            bool fromHere = z.type(i).w(kRelSource) == record;
            forEachEntry(z.type(i).w(kRelDeparture), kChainDepartureSize, [&](uint8_t* e) {
                if (get16(e) == record) translate32(e + 2, r);
                if (get16(e + 6) == record) translate32(e + 8, r);
            });
            forEachChainArrival(z, i, [&](int, WORD seg) {
                forEachEntry(seg, kArrivalSize, [&](uint8_t* e) {
                    if (get16(e) == record) translate32(e + 2, r);
                    if (fromHere) translate32(e + 6, r);
                });
            });
        }
    }
    for (WORD seg : sourced)
        forEachEntry(seg, kArrivalSize, [&](uint8_t* e) {
            if (get16(e) == record) translate32(e + 6, r);
        });
    return true;
}

} // namespace
} // namespace recsto

using namespace recsto;

extern "C" {

int DM_Pack(WORD zone) {
    ZoneView z;
    if (!z.open(zone, 650)) return report(650, 1);
    MSG_Debug("Compactage Zone donn\xe9" "es...\n");
    bool ok = true;
    for (int i = z.header().w(kHdrRecords), steps = 0; ok && i && steps <= z.count(); ++steps) {
        Type t = z.type(i);
        if (!t) break;
        int next = t.w(kNextOfKind);
        if (t.kindWord() == 255) {
            t.setW(kKind, 20);
        } else if (t.kind() == 20 && t.d(kRecCount) > 0) {
            ok = packRecord(z, i);
        }
        i = next;
    }
    ok = ok && DM_TypPck(zone) == 0;
    DM_Unlock(zone);
    return ok ? 0 : report(650, 1);
}

} // extern "C"
