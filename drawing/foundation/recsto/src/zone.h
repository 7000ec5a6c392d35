// Data zones inside the library: the type table of 48-byte descriptors, the words each
// kind keeps, and a view that validates a zone handle and reaches its descriptors and
// tables. Every DM_ operation on a zone starts from a ZoneView.
#pragma once

#include "segment_zone.h"

namespace recsto {

constexpr int kDescriptorSize = 48;
constexpr int kNameSize = 20;

// Words of every descriptor.
constexpr int kKind = 0, kMask = 2, kName = 6, kNextOfKind = 46;
// Zone header (index 1).
constexpr int kHdrInfo = 26, kHdrRelations = 28, kHdrRecords = 30, kHdrFields = 32, kHdrChains = 34;
// Record type.
constexpr int kRecOccurrences = 26, kRecSharedArrival = 28, kRecSharers = 30, kRecFirstIn = 32,
              kRecFirstOut = 34, kRecKeys = 36, kRecCount = 38, kRecFirstField = 42, kRecAdditional = 44;
// Relation and chain types.
constexpr int kRelSource = 26, kRelDestination = 28, kRelDeparture = 30, kRelArrival = 32, kRelFlags = 34,
              kRelNextIn = 38, kRelNextOut = 40;
// Field types.
constexpr int kFldRecord = 26, kFldOffset = 28, kFldLength = 30, kFldNext = 32;

// Entry sizes of the tables.
constexpr int kRelDepartureSize = 8;   // first, last occurrence
constexpr int kArrivalSize = 10;       // source type (chain: next type), next, source occurrence
constexpr int kChainDepartureSize = 12; // first type, first occ, last type, last occ
constexpr int kPerTypeSize = 2;
constexpr int kKeySize = 12;           // key, occurrence, position of occurrence

constexpr int kInfoSize = 166;

// One 48-byte descriptor in the (locked) type table. Valid until the table is resized.
struct Type {
    uint8_t* p = nullptr;
    explicit operator bool() const { return p != nullptr; }
    int kind() const { return p[kKind]; }
    WORD kindWord() const { return get16(p + kKind); }
    WORD w(int off) const { return get16(p + off); }
    void setW(int off, int v) { put16(p + off, uint32_t(v)); }
    DWORD d(int off) const { return get32(p + off); }
    void setD(int off, DWORD v) { put32(p + off, v); }
    // The name is kept NUL-terminated inside its 20 bytes.
    const char* name() const { p[kName + kNameSize - 1] = 0; return reinterpret_cast<const char*>(p + kName); }
    void setName(const char* n);
};

inline void clearType(Type t) {
    if (t.p) std::memset(t.p, 0, kDescriptorSize);
}

class ZoneView {
public:
    // Validates a zone handle (531 under `title` when it names no zone). Every export
    // starts here, so both stay inline.
    bool open(WORD zone, UINT title) { return openQuiet(zone) || refuse(title); }
    // Whether the handle names a zone, without trace.
    bool openQuiet(WORD zone) {
        Segment* s = peekSegment(zone);
        if (!s || s->subBlocks || s->blockSize != kDescriptorSize || s->blockCount < 1 || !lockSegment(*s) ||
            s->block(1)[kKind] != 1)
            return false;
        table_ = s;
        handle = zone;
        return true;
    }

    WORD handle = 0;
    int count() const { return table_->blockCount; }
    Type type(int i) const {
        return i >= 1 && i <= table_->blockCount && lockSegment(*table_) ? Type{table_->block(i)} : Type{};
    }
    Type header() const { return type(1); }
    int kindOf(int i) const { Type t = type(i); return t ? t.kind() : 0; }
    bool isRecord(int i) const { return kindOf(i) == 20; }
    bool isRelation(int i) const { return kindOf(i) == 10; }
    bool isChain(int i) const { return kindOf(i) == 11; }
    bool isField(int i) const { int k = kindOf(i); return k == 30 || k == 40; }
    Segment& table() const { return *table_; }

private:
    static bool refuse(UINT title);

    Segment* table_ = nullptr;
};

// Address of entry n (from 1) of a fixed table segment of `size`-byte blocks; null when
// the segment, the size or the number does not fit. Stored numbers are never trusted.
uint8_t* tableEntry(WORD segment, int n, int size);
// A fixed table resolved once, for a walk that creates, resizes and deletes no segment
// while it holds it: entry n (from 1) is checked against the table's length on each use.
class FixedTable {
public:
    FixedTable() = default;
    // Empty (every entry null) when the segment is not a fixed table of `size`-byte blocks.
    FixedTable(WORD segment, int size);
    explicit operator bool() const { return s_ != nullptr; }
    int count() const { return s_ ? s_->blockCount : 0; }
    uint8_t* entry(int n) const { return s_ && n >= 1 && n <= s_->blockCount ? s_->block(n) : nullptr; }

private:
    Segment* s_ = nullptr;
};

// Occurrence segment of a record type; null when missing. Inline: every record access asks.
inline Segment* occurrences(const ZoneView& z, int record) {
    Type t = z.type(record);
    if (!t || t.kind() != 20) return nullptr;
    Segment* s = peekSegment(t.w(kRecOccurrences));
    return s && s->subBlocks && lockSegment(*s) ? s : nullptr;
}
// Whether occurrence n of the record type exists.
bool occurrenceExists(const ZoneView& z, int record, int n);
// The same in a type's occurrence segment already found (null: none exists).
inline bool occurrenceIn(const Segment* occ, int n) {
    return occ && n >= 1 && n <= occ->blockCount && occ->map()[n - 1];
}
int recordSize(const ZoneView& z, int record);

// Grows or shrinks the type table to n blocks and every chain's per-type table with it.
bool resizeTypeTable(ZoneView& z, int n);
// Deletes every type of the zone with its data (the zone and its header stay).
void deleteAllTypes(ZoneView& z);
// Deletes one type with what depends on it; false after a trace.
bool deleteType(ZoneView& z, int index);
// Removes `index` from the singly linked list that starts at word `headOff` of type
// `owner`, linked through word `nextOff`; false when it is not found.
bool unlinkFromList(ZoneView& z, int owner, int headOff, int index, int nextOff);

// Makes every table indexed by occurrences of `record` as long as its occurrence segment.
bool growDependentTables(ZoneView& z, int record);
// Creates occurrence `wanted` of a record type (0 or less: the lowest free one), keeping
// the count and the key table; `placeKey` sorts the new key-0 entry into key order.
bool createOccurrence(ZoneView& z, int record, int wanted, int* occOut, bool* created, bool placeKey);
// Index of the type with that exact name (the zone header is "ZDM", index 1); 0 if none.
int typeByName(ZoneView& z, const char* name);

// Arrival entry of destination occurrence `occ` of type `destType` for a relation or
// chain; null when the table is missing or too short.
uint8_t* arrivalEntry(ZoneView& z, int relation, int destType, int occ);
// Per-type arrival segment of a chain for destination type `type` (0 when none).
WORD chainArrivalSegment(ZoneView& z, int chain, int type);

// A new structure header segment with the defaults and today's date; 0 on failure.
WORD createInfoSegment();

struct Device;
// Opens every flattened zone, so that a reader knows the stream for one.
constexpr char kFlattenedMarker[] = "$$$RECSTO$$$";

// Writes the flattened zone into a device; false after a trace.
bool flattenZone(Device& d, ZoneView& z);
// Reads a flattened zone into `z`: 0 restored, -1 data only (stream without structure),
// 1 failure, in which case the zone is left as it was before the call.
int unflattenZone(Device& d, ZoneView& z);
// Whether every table of the zone has the kind, entry size and length its type needs, so
// that later operations may index them by occurrence number.
bool zoneTablesConsistent(ZoneView& z);

} // namespace recsto
