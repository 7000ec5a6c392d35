// Unlocking a data zone. Every access leaves the segments it touched locked until the
// client unlocks the zone, which most clients do after each call: walking every table of
// every type each time would cost far more than the call itself. So the segment zone
// keeps a log of the last segment locks, and an unlock looks only at the segments
// locked since the zone's previous unlock, keeping those it finds in the zone's tables.
// The full walk stays for what the log cannot answer (a log overrun since then, a
// segment it has not yet seen in any zone) and leaves the same segments unlocked.
#include "zone.h"

#include "recsto/recsto.h"

namespace recsto {
namespace {

constexpr uint64_t kLogSize = 512;
uint16_t lockLog[kLogSize];
uint64_t locksMade = 0;

// Unlocks every segment the zone's tables name, noting where each was found.
class FullUnlock {
public:
    explicit FullUnlock(ZoneView& z) : z_(z), zone_(uint16_t(z.handle & 0xFFF)) {}

    void run() {
        unlock(z_.header().w(kHdrInfo), 1, kHdrInfo);
        for (int i = 2; i <= z_.count(); ++i) {
            Type t = z_.type(i);
            switch (t.kind()) {
            case 20:
                for (int word : {kRecOccurrences, kRecKeys, kRecSharedArrival, kRecAdditional})
                    unlock(z_.type(i).w(word), i, word);
                break;
            case 10:
                unlock(t.w(kRelDeparture), i, kRelDeparture);
                unlock(z_.type(i).w(kRelArrival), i, kRelArrival);
                break;
            case 11: {
                unlock(t.w(kRelDeparture), i, kRelDeparture);
                WORD perType = z_.type(i).w(kRelArrival);
                // Each entry is looked up again: a damaged table may name itself.
                Segment* table = peekSegment(perType);
                for (int k = 1; table && k <= table->blockCount; ++k)
                    if (uint8_t* e = tableEntry(perType, k, kPerTypeSize); e && get16(e)) unlock(get16(e), i, kRelArrival, k);
                unlock(perType, i, kRelArrival);
                break;
            }
            default: break;
            }
        }
    }

private:
    void unlock(WORD seg, int type, int word, int entry = 0) {
        Segment* s = peekSegment(seg);
        if (!s) return;
        s->foundInZone = zone_;
        s->foundInType = uint16_t(type);
        s->foundInWord = uint8_t(word);
        s->foundInEntry = uint16_t(entry);
        unlockSegment(*s);
    }

    ZoneView& z_;
    uint16_t zone_;
};

bool wordOfKind(int kind, int word) {
    switch (kind) {
    case 20: return word == kRecOccurrences || word == kRecKeys || word == kRecSharedArrival || word == kRecAdditional;
    case 10: return word == kRelDeparture || word == kRelArrival;
    case 11: return word == kRelDeparture || word == kRelArrival;
    default: return false;
    }
}

// Unlocks the segments locked since the zone's last unlock; false when the log cannot
// tell which of them the zone names (nothing is lost: the full walk follows).
class UnlockSinceLast {
public:
    explicit UnlockSinceLast(ZoneView& z) : z_(z), zone_(z.handle & 0xFFF) {}

    bool run() {
        uint64_t since = z_.table().unlockedAfter;
        if (!since || locksMade - (since - 1) > kLogSize) return false;
        // Decided on a copy of the entries: reading a chain's per-type table may lock it.
        uint16_t numbers[kLogSize];
        size_t count = 0;
        for (uint64_t q = since - 1; q < locksMade; ++q) numbers[count++] = lockLog[q % kLogSize];
        for (size_t i = 0; i < count; ++i) {
            if (numbers[i] == zone_) continue;
            Segment* s = peekSegment(WORD(kZoneNumber << 12 | numbers[i]));
            if (!s || !s->address) continue;
            if (s->foundInZone == zone_ && named(*s, WORD(kZoneNumber << 12 | numbers[i]))) {
                mine_[mineCount_++] = s;
                continue;
            }
            // The caller's own segments are never named by a zone, and a segment belongs
            // to one zone only (copies and updates duplicate, they move no segment).
            if (s->outside || (s->foundInZone && s->foundInZone != zone_)) continue;
            return false;
        }
        for (size_t i = 0; i < mineCount_; ++i) unlockSegment(*mine_[i]);
        return true;
    }

private:
    // Whether the zone still names the segment where it was last found.
    bool named(const Segment& s, WORD handle) {
        if (s.foundInType == 1) return s.foundInWord == kHdrInfo && s.foundInEntry == 0 && z_.header().w(kHdrInfo) == handle;
        Type t = z_.type(s.foundInType);
        if (!t || !wordOfKind(t.kind(), s.foundInWord)) return false;
        if (!s.foundInEntry) return t.w(s.foundInWord) == handle;
        if (t.kind() != 11 || s.foundInWord != kRelArrival) return false;
        Segment* perType = peekSegment(t.w(kRelArrival));
        if (!perType || perType->subBlocks || perType->blockSize != kPerTypeSize || s.foundInEntry > perType->blockCount)
            return false;
        // A table read here is the zone's own: it ends unlocked like the others.
        if (!perType->address) {
            if (!lockSegment(*perType)) return false;
            mine_[mineCount_++] = perType;
        }
        return get16(perType->block(s.foundInEntry)) == handle;
    }

    ZoneView& z_;
    int zone_;
    // At most one per log entry, and one table read per entry.
    Segment* mine_[2 * kLogSize];
    size_t mineCount_ = 0;
};

} // namespace

void noteSegmentLocked(int n) { lockLog[locksMade++ % kLogSize] = uint16_t(n); }

} // namespace recsto

using namespace recsto;

extern "C" {

int DM_Unlock(WORD zone) {
    ZoneView z;
    if (!z.open(zone, 518)) return report(518, 1);
    if (!UnlockSinceLast(z).run()) FullUnlock(z).run();
    unlockSegment(z.table());
    // Another zone's unlock then knows the table for one that is not its own.
    z.table().foundInZone = uint16_t(zone & 0xFFF);
    z.table().unlockedAfter = locksMade + 1;
    return 0;
}

} // extern "C"
