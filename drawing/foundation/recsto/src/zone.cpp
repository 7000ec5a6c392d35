// Data zones: validating a zone handle, reaching descriptors and tables, creating and
// destroying zones, and keeping the tables indexed by occurrence number
// as long as their record type's occurrence segment.
#include "zone.h"

#include <algorithm>

#include "recsto/recsto.h"

namespace recsto {

void Type::setName(const char* n) {
    std::memset(p + kName, 0, kNameSize);
    if (n) std::strncpy(reinterpret_cast<char*>(p + kName), n, kNameSize - 1);
}

bool ZoneView::refuse(UINT title) {
    report(title, 531);
    return false;
}

uint8_t* tableEntry(WORD segment, int n, int size) { return FixedTable(segment, size).entry(n); }

FixedTable::FixedTable(WORD segment, int size) {
    Segment* s = peekSegment(segment);
    if (s && !s->subBlocks && s->blockSize == size && lockSegment(*s)) s_ = s;
}

bool occurrenceExists(const ZoneView& z, int record, int n) { return occurrenceIn(occurrences(z, record), n); }

int recordSize(const ZoneView& z, int record) {
    Segment* s = occurrences(z, record);
    return s ? s->blockSize : 0;
}

WORD chainArrivalSegment(ZoneView& z, int chain, int type) {
    Type c = z.type(chain);
    if (!c || c.kind() != 11) return 0;
    uint8_t* e = tableEntry(c.w(kRelArrival), type, kPerTypeSize);
    return e ? get16(e) : 0;
}

uint8_t* arrivalEntry(ZoneView& z, int relation, int destType, int occ) {
    Type r = z.type(relation);
    if (!r) return nullptr;
    if (r.kind() == 10) return tableEntry(r.w(kRelArrival), occ, kArrivalSize);
    if (r.kind() == 11) return tableEntry(chainArrivalSegment(z, relation, destType), occ, kArrivalSize);
    return nullptr;
}

bool unlinkFromList(ZoneView& z, int owner, int headOff, int index, int nextOff) {
    Type o = z.type(owner);
    if (!o) return false;
    int cur = o.w(headOff), prev = 0;
    for (int steps = 0; cur && steps <= z.count(); ++steps) {
        Type c = z.type(cur);
        if (!c) return false;
        if (cur == index) {
            if (prev) z.type(prev).setW(nextOff, c.w(nextOff));
            else z.type(owner).setW(headOff, c.w(nextOff));
            c.setW(nextOff, 0);
            return true;
        }
        prev = cur;
        cur = c.w(nextOff);
    }
    return false;
}

static bool resizeTo(WORD seg, int n) {
    Segment* s = peekSegment(seg);
    if (!s) return true;
    if (s->blockCount == n) return true;
    return resizeSegment(*s, n);
}

bool growDependentTables(ZoneView& z, int record) {
    Segment* occ = occurrences(z, record);
    if (!occ) return report(563, 552, record), false;
    int n = occ->blockCount;
    Type r = z.type(record);
    bool ok = resizeTo(r.w(kRecKeys), n) && resizeTo(r.w(kRecAdditional), n) && resizeTo(r.w(kRecSharedArrival), n);
    for (int rel = r.w(kRecFirstOut), steps = 0; ok && rel && steps <= z.count(); ++steps) {
        Type t = z.type(rel);
        if (!t) break;
        ok = resizeTo(t.w(kRelDeparture), n);
        rel = z.type(rel).w(kRelNextOut);
    }
    for (int rel = z.type(record).w(kRecFirstIn), steps = 0; ok && rel && steps <= z.count(); ++steps) {
        Type t = z.type(rel);
        if (!t) break;
        ok = resizeTo(t.w(kRelArrival), n);
        rel = z.type(rel).w(kRelNextIn);
    }
    for (int c = z.header().w(kHdrChains), steps = 0; ok && c && steps <= z.count(); ++steps) {
        if (!z.isChain(c)) break;
        ok = resizeTo(chainArrivalSegment(z, c, record), n);
        c = z.type(c).w(kNextOfKind);
    }
    if (!ok) report(563, 1);
    return ok;
}

bool resizeTypeTable(ZoneView& z, int n) {
    int old = z.count();
    if (n < 1) return report(525, 526), false;
    if (n < old) {
        for (int i = 1; i <= n; ++i) {
            Type t = z.type(i);
            if (t.kind() && t.w(kNextOfKind) > n) return report(525, 526), false;
        }
    }
    // Chains keep one per-type entry per type index: follow the table's size.
    for (int i = 2; i <= old; ++i) {
        if (!z.isChain(i)) continue;
        WORD perType = z.type(i).w(kRelArrival);
        for (int k = n + 1; k <= old; ++k) {
            uint8_t* e = tableEntry(perType, k, kPerTypeSize);
            if (e && get16(e)) {
                deleteSegment(get16(e));
                put16(e, 0);
            }
        }
    }
    if (!resizeSegment(z.table(), n)) return report(525, 1), false;
    for (int i = 2; i <= std::min(old, n); ++i)
        if (z.isChain(i) && !resizeTo(z.type(i).w(kRelArrival), n)) return report(525, 1), false;
    return true;
}

static void deleteIf(WORD seg) {
    if (seg && peekSegment(seg)) deleteSegment(seg);
}

// Deletes the segments a descriptor names. Used when emptying a zone and when a restore
// is rolled back, so it walks indices and never trusts the lists.
static void deleteTypeSegments(ZoneView& z, int i) {
    Type t = z.type(i);
    switch (t.kind()) {
    case 20:
        deleteIf(t.w(kRecOccurrences));
        deleteIf(z.type(i).w(kRecSharedArrival));
        deleteIf(z.type(i).w(kRecKeys));
        deleteIf(z.type(i).w(kRecAdditional));
        break;
    case 10:
        deleteIf(t.w(kRelDeparture));
        if (z.type(i).d(kRelFlags) == 0) deleteIf(z.type(i).w(kRelArrival));
        break;
    case 11: {
        deleteIf(t.w(kRelDeparture));
        WORD perType = z.type(i).w(kRelArrival);
        Segment* s = peekSegment(perType);
        for (int k = 1; s && s->blockSize == kPerTypeSize && k <= s->blockCount; ++k) {
            uint8_t* e = tableEntry(perType, k, kPerTypeSize);
            if (e && get16(e)) deleteIf(get16(e));
        }
        deleteIf(perType);
        break;
    }
    default: break;
    }
}

void deleteAllTypes(ZoneView& z) {
    for (int i = 2; i <= z.count(); ++i) {
        if (!z.kindOf(i)) continue;
        deleteTypeSegments(z, i);
        clearType(z.type(i));
    }
    Type h = z.header();
    h.setW(kHdrRelations, 0);
    h.setW(kHdrRecords, 0);
    h.setW(kHdrFields, 0);
    h.setW(kHdrChains, 0);
}

// Mode 2 of DM_DatDst: one zeroed block of the same kind and size for every data table.
static bool emptyData(ZoneView& z) {
    auto reset = [](WORD seg) {
        Segment* s = peekSegment(seg);
        return !s || reinitSegment(*s, 1, s->subBlocks, s->blockSize);
    };
    bool ok = true;
    for (int i = 2; i <= z.count() && ok; ++i) {
        Type t = z.type(i);
        switch (t.kind()) {
        case 20:
            ok = reset(t.w(kRecOccurrences)) && reset(z.type(i).w(kRecSharedArrival)) &&
                 reset(z.type(i).w(kRecKeys)) && reset(z.type(i).w(kRecAdditional));
            z.type(i).setD(kRecCount, 0);
            break;
        case 10:
            ok = reset(t.w(kRelDeparture)) && (z.type(i).d(kRelFlags) != 0 || reset(z.type(i).w(kRelArrival)));
            break;
        case 11: {
            ok = reset(t.w(kRelDeparture));
            WORD perType = z.type(i).w(kRelArrival);
            Segment* s = peekSegment(perType);
            for (int k = 1; ok && s && k <= s->blockCount; ++k) {
                uint8_t* e = tableEntry(perType, k, kPerTypeSize);
                if (e && get16(e)) ok = reset(get16(e));
            }
            break;
        }
        default: break;
        }
    }
    return ok;
}

// Writes today's date as two-digit year, month and day: "yy/mm/dd".
static void writeDate(uint8_t* field) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[12];
    wsprintf(text, "%02d/%02d/%02d", now.wYear % 100, now.wMonth, now.wDay);
    std::memset(field, 0, 12);
    std::memcpy(field, text, 8);
}

WORD createInfoSegment() {
    WORD info = createSegment(false, 1, kInfoSize, "DM:INFO");
    uint8_t* p = info ? blockAddress(info, 1) : nullptr;
    if (!p) return 0;
    put16(p + 0, 1);
    put16(p + 2, 0);
    std::strcpy(reinterpret_cast<char*>(p + 4), "ZDM");
    std::strcpy(reinterpret_cast<char*>(p + 24), "Zone donn\xe9" "es m\xe9moire");
    std::strcpy(reinterpret_cast<char*>(p + 104), "Anonyme");
    std::strcpy(reinterpret_cast<char*>(p + 134), "Inconnu");
    writeDate(p + 154);
    return info;
}

} // namespace recsto

using namespace recsto;

extern "C" {

WORD DM_DatCre(void) {
    WORD table = createSegment(false, kDescriptorSize, 1, "RECSTO");
    if (!table) return report(501, 1), 0;
    uint8_t* h = blockAddress(table, 1);
    WORD info = createInfoSegment();
    if (!h || !info) {
        deleteSegment(table);
        return report(501, 1), 0;
    }
    h = blockAddress(table, 1);
    std::memset(h, 0, kDescriptorSize);
    Type header{h};
    header.setW(kKind, 1);
    header.setName("ZDM");
    header.setW(kHdrInfo, info);
    return table;
}

int DM_DatDst(int mode, WORD* zone) {
    if (!zone) return report(510, 531);
    ZoneView z;
    if (!z.open(*zone, 510)) return report(510, 1);
    if (mode < 0 || mode > 2) return report(510, 512);
    if (mode == 2) return emptyData(z) ? 0 : report(510, 1);
    deleteAllTypes(z);
    if (mode == 1) {
        WORD info = z.header().w(kHdrInfo);
        if (info && peekSegment(info)) deleteSegment(info);
        deleteSegment(*zone);
        *zone = 0;
    }
    return 0;
}

int DM_DatInf(WORD zone, WORD write, WORD size, void* info) {
    ZoneView z;
    if (!z.open(zone, 1070)) return report(1070, 1);
    if (size < kInfoSize || !info) return report(1070, 1071);
    WORD seg = z.header().w(kHdrInfo);
    Segment* s = peekSegment(seg);
    if (!s || s->subBlocks || s->blockSize != 1 || s->blockCount < kInfoSize) return report(1070, 531);
    auto* in = static_cast<uint8_t*>(info);
    if (write == 1) {
        if (s->blockCount != size && !resizeSegment(*s, size)) return report(1070, 1);
        uint8_t* p = blockAddress(seg, 1);
        std::memcpy(p, in, 4);
        const int fields[][2] = {{4, 20}, {24, 80}, {104, 30}, {134, 20}};
        for (const auto& f : fields) {
            size_t n = strnlen(reinterpret_cast<const char*>(in + f[0]), size_t(f[1] - 1));
            std::memset(p + f[0], 0, size_t(f[1]));
            std::memcpy(p + f[0], in + f[0], n);
        }
        std::memcpy(p + kInfoSize, in + kInfoSize, size_t(size - kInfoSize));
        return 0;
    }
    uint8_t* p = blockAddress(seg, 1);
    std::memcpy(in, p, kInfoSize);
    int extra = std::min<int>(size, s->blockCount) - kInfoSize;
    if (extra > 0) std::memcpy(in + kInfoSize, p + kInfoSize, size_t(extra));
    return 0;
}

int DM_GetMsq(WORD zone, WORD index, DWORD* mask) {
    if (mask) *mask = 0;
    ZoneView z;
    if (!z.open(zone, 514)) return report(514, 1);
    if (!z.kindOf(index)) return report(514, 661);
    if (mask) *mask = z.type(index).d(kMask);
    return 0;
}

int DM_SetMsq(WORD zone, WORD index, DWORD mask) {
    ZoneView z;
    if (!z.open(zone, 516)) return report(516, 1);
    if (!z.kindOf(index)) return report(516, 661);
    z.type(index).setD(kMask, mask);
    return 0;
}

int DM_TypLNK(void) { return report(990, 1011); }
int DM_Link(void) { return report(1010, 1011); }

} // extern "C"
