// Fields of occurrences: reading and writing one field, and finding the occurrences
// whose field holds a value, among all of a type or among a source's destinations.
#include "recsto/recsto.h"
#include "relation_lists.h"

using namespace recsto;

namespace {

// The field's bytes in an occurrence; null when the layout does not fit the record.
uint8_t* fieldBytes(ZoneView& z, int field, int record, int occ) {
    Type f = z.type(field);
    Segment* s = occurrences(z, record);
    if (!s || f.w(kFldOffset) + f.w(kFldLength) > s->blockSize || !occurrenceExists(z, record, occ)) return nullptr;
    return s->block(occ) + f.w(kFldOffset);
}

bool fieldMatches(ZoneView& z, int field, const uint8_t* bytes, const void* value) {
    Type f = z.type(field);
    int len = f.w(kFldLength);
    if (f.kind() == 30) return std::memcmp(bytes, value, size_t(len)) == 0;
    char text[0x10000];
    std::memcpy(text, bytes, size_t(len));
    text[len > 0 ? len - 1 : 0] = 0;
    text[len] = 0;
    return lstrcmp(text, static_cast<const char*>(value)) == 0;
}

} // namespace

extern "C" {

int DM_FLDGet(WORD zone, DWORD recordId, WORD field, void* buffer) {
    ZoneView z;
    if (!z.open(zone, 810)) return report(810, 1);
    int record = idType(recordId), occ = idOccurrence(recordId);
    if (!z.isField(field)) return report(810, 661);
    if (z.type(field).w(kFldRecord) != record) return report(810, 811);
    if (!occurrenceExists(z, record, occ)) return report(810, 551, occ);
    uint8_t* p = fieldBytes(z, field, record, occ);
    if (!p) return report(810, 540);
    int len = z.type(field).w(kFldLength);
    auto* out = static_cast<char*>(buffer);
    if (z.type(field).kind() == 30) {
        std::memcpy(out, p, size_t(len));
    } else {
        size_t n = strnlen(reinterpret_cast<const char*>(p), size_t(len));
        std::memcpy(out, p, n);
        out[n] = 0;
    }
    return 0;
}

int DM_FLDSet(WORD zone, DWORD recordId, WORD field, const void* value) {
    ZoneView z;
    if (!z.open(zone, 820)) return report(820, 1);
    int record = idType(recordId), occ = idOccurrence(recordId);
    if (!z.isField(field)) return report(820, 661);
    if (z.type(field).w(kFldRecord) != record) return report(820, 811);
    if (!occurrenceExists(z, record, occ)) return report(820, 551, occ);
    uint8_t* p = fieldBytes(z, field, record, occ);
    if (!p) return report(820, 540);
    int len = z.type(field).w(kFldLength);
    if (z.type(field).kind() == 30) {
        std::memcpy(p, value, size_t(len));
    } else if (len > 0) {
        size_t n = strnlen(static_cast<const char*>(value), size_t(len - 1));
        std::memcpy(p, value, n);
        p[n] = 0;
    }
    return 0;
}

int DM_FLDLoc(WORD zone, WORD field, const void* value, int max, int* count, DWORD ids[]) {
    if (count) *count = 0;
    ZoneView z;
    if (!z.open(zone, 790)) return report(790, 1);
    if (!z.isField(field)) return report(790, 661);
    int record = z.type(field).w(kFldRecord);
    Segment* s = occurrences(z, record);
    if (!s) return report(790, 533);
    int n = 0;
    for (int occ = 1; occ <= s->blockCount; ++occ) {
        uint8_t* p = fieldBytes(z, field, record, occ);
        if (!p || !fieldMatches(z, field, p, value)) continue;
        if (ids && n < max) ids[n] = makeId(record, occ);
        ++n;
    }
    if (count) *count = n;
    return 0;
}

int DM_FLDLor(WORD zone, DWORD source, WORD relation, WORD field, const void* value, int max, int* count,
              DWORD ids[]) {
    if (count) *count = 0;
    ZoneView z;
    if (!z.open(zone, 800)) return report(800, 1);
    if (!z.isRelation(relation)) return report(800, 661);
    RelationTables t(z, relation);
    if (!z.isField(field) || z.type(field).w(kFldRecord) != t.destinationType()) return report(800, 592);
    if (idType(source) != t.sourceType()) return report(800, 592);
    uint8_t* de = t.departure(idOccurrence(source));
    if (!occurrenceExists(z, t.sourceType(), idOccurrence(source)) || !de) return report(800, 551, idOccurrence(source));
    int n = 0;
    Link cur = t.first(de);
    for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
        uint8_t* p = fieldBytes(z, field, cur.type, cur.occ);
        if (p && fieldMatches(z, field, p, value)) {
            if (ids && n < max) ids[n] = makeId(cur.type, cur.occ);
            ++n;
        }
        uint8_t* a = t.arrival(cur);
        if (!a) break;
        cur = t.next(a);
    }
    if (count) *count = n;
    return 0;
}

} // extern "C"
