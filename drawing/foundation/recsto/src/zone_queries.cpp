// Questions about a zone's schema (kind and name of a type, the parts of a record, a
// relation or a field), print modes, and the additional data kept beside occurrences.
#include "recsto/recsto.h"
#include "zone.h"

using namespace recsto;

extern "C" {

int DM_TypGnr(WORD zone, WORD index, int* kind, char* name, int* next) {
    if (kind) *kind = 0;
    if (name) name[0] = 0;
    if (next) *next = 0;
    ZoneView z;
    if (!z.open(zone, 850)) return report(850, 1);
    if (index > z.count() || (index != 0 && !z.kindOf(index))) return -1;
    if (index != 0) {
        if (kind) *kind = z.kindOf(index);
        if (name) std::strcpy(name, z.type(index).name());
    }
    if (next) {
        for (int i = index == 0 ? 2 : index + 1; i <= z.count(); ++i)
            if (z.kindOf(i)) {
                *next = i;
                break;
            }
    }
    return 0;
}

int DM_TypRec(WORD zone, WORD record, int maxRelations, int maxFields, int* nIn, int in[], int* nOut, int out[],
              int* nFields, int fields[], int* hasKey) {
    ZoneView z;
    if (!z.open(zone, 830)) return report(830, 1);
    if (!z.isRecord(record)) return report(830, 533);
    auto walk = [&](int head, int nextOff, int max, int* n, int list[]) {
        int count = 0;
        for (int i = head; i && count <= z.count(); i = z.type(i) ? z.type(i).w(nextOff) : 0) {
            if (list && count < max) list[count] = i;
            ++count;
        }
        if (n) *n = count;
    };
    Type r = z.type(record);
    walk(r.w(kRecFirstIn), kRelNextIn, maxRelations, nIn, in);
    walk(r.w(kRecFirstOut), kRelNextOut, maxRelations, nOut, out);
    walk(r.w(kRecFirstField), kFldNext, maxFields, nFields, fields);
    if (hasKey) *hasKey = r.w(kRecKeys) != 0;
    return 0;
}

int DM_TypRel(WORD zone, WORD relation, int* source, int* destination, DWORD* flags) {
    ZoneView z;
    if (!z.open(zone, 840)) return report(840, 1);
    if (!z.isRelation(relation) && !z.isChain(relation)) return report(840, 591);
    Type t = z.type(relation);
    if (source) *source = t.w(kRelSource);
    if (destination) *destination = t.w(kRelDestination);
    if (flags) *flags = t.d(kRelFlags);
    return 0;
}

int DM_TypFld(WORD zone, WORD index, int* record, int* length) {
    ZoneView z;
    if (!z.open(zone, 860)) return report(860, 1);
    if (z.isField(index)) {
        if (record) *record = z.type(index).w(kFldRecord);
        if (length) *length = z.type(index).w(kFldLength);
        return 0;
    }
    if (z.isRecord(index)) {
        if (record) *record = index;
        if (length) *length = recordSize(z, index);
        return 0;
    }
    return report(860, 661);
}

int DM_TypPRT(WORD zone, WORD field, WORD mode) {
    ZoneView z;
    if (!z.open(zone, 970)) return report(970, 1);
    if (mode & ~0xF00) return report(970, 971, int(mode));
    if (!z.isField(field)) return report(970, 972);
    Type f = z.type(field);
    if (mode == DM_PRT_STAB && f.w(kFldLength) != 2) return report(970, 973);
    f.setW(kKind, (f.kindWord() & 0xF0FF) | mode);
    return 0;
}

int DM_TypADD(WORD zone, WORD record, WORD operation, WORD* size) {
    ZoneView z;
    if (!z.open(zone, 1195)) return report(1195, 1);
    if (!z.isRecord(record) || !occurrences(z, record)) return report(1195, 552, int(record));
    WORD current = z.type(record).w(kRecAdditional);
    Segment* old = peekSegment(current);
    if (operation == DM_ADD_GETSIZE) {
        if (size) *size = old ? old->blockSize : 0;
        return 0;
    }
    if (operation != DM_ADD_SETSIZE) return report(1195, 936);
    int wanted = size ? *size : 0;
    if (wanted == 0) {
        if (old) deleteSegment(current);
        z.type(record).setW(kRecAdditional, 0);
        return 0;
    }
    if (old && old->blockSize == wanted) return 0;
    int slots = occurrences(z, record)->blockCount;
    WORD fresh = createSegment(false, wanted, slots, "DM:REC:ADD");
    if (!fresh) return report(1195, 1);
    if (old) {
        old = peekSegment(current);
        Segment* n = peekSegment(fresh);
        if (lockSegment(*old) && lockSegment(*n)) {
            size_t common = std::min<size_t>(old->blockSize, size_t(wanted));
            for (int k = 1; k <= std::min(slots, old->blockCount); ++k) std::memcpy(n->block(k), old->block(k), common);
        }
        deleteSegment(current);
    }
    z.type(record).setW(kRecAdditional, fresh);
    return 0;
}

int DM_RECAdd(WORD zone, DWORD recordId, int direction, WORD offset, WORD count, void* buffer) {
    ZoneView z;
    if (!z.open(zone, 1200)) return report(1200, 1);
    int type = idType(recordId), occ = idOccurrence(recordId);
    if (!z.isRecord(type)) return report(1200, 552, type);
    if (!occurrenceExists(z, type, occ)) return report(1200, 551, occ);
    WORD add = z.type(type).w(kRecAdditional);
    Segment* s = peekSegment(add);
    if (!s) return report(1200, 1201, type);
    if (int(offset) + int(count) > s->blockSize) return report(1200, 1202);
    uint8_t* p = tableEntry(add, occ, s->blockSize);
    if (!p) return report(1200, 1202);
    if (direction == 0) std::memcpy(buffer, p + offset, count);
    else if (direction == 1) std::memcpy(p + offset, buffer, count);
    else return report(1200, 2001);
    return 0;
}

} // extern "C"
