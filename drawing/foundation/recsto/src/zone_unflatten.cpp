// Restoring a flattened zone from a device into an existing zone, converting the tables
// of older 16-bit streams. A restore either completes or leaves the zone as it found it:
// every segment it made is deleted, the type table is put back, and segments it replaces
// are only deleted once everything was read and checked.
#include <map>
#include <vector>

#include "device.h"
#include "recsto/recsto.h"
#include "zone.h"

namespace recsto {
namespace {

constexpr int kTypeIndexLimit = int(kSegmentByteLimit / kDescriptorSize);

struct Restore {
    Device& d;
    ZoneView& z;
    std::vector<WORD> created;
    std::vector<WORD> replaced;
    bool withStructure = true;

    bool readShort(int& v) {
        int16_t s = 0;
        if (!devSHORT(d, s)) return false;
        v = s;
        return true;
    }
    WORD readSegment() {
        WORD s = readSegmentStream(d);
        if (s) created.push_back(s);
        return s;
    }
    void replace(WORD seg) {
        if (seg) replaced.push_back(seg);
    }

    // Widens a 16-bit table (entries of `narrow` bytes) to its 32-bit form.
    WORD widen(WORD seg, int kindOfTable) {
        if (d.wideInts || !seg) return seg;
        Segment* s = peekSegment(seg);
        int narrow = 0, wide = 0;
        switch (kindOfTable) {
        case 1: narrow = 4, wide = kRelDepartureSize; break;
        case 2: narrow = 8, wide = kChainDepartureSize; break;
        case 3: narrow = 6, wide = kArrivalSize; break;
        case 4: narrow = 8, wide = kKeySize; break;
        default: MSG_Debug("Gnr=%d : unknown\n", kindOfTable); return seg;
        }
        if (!s || s->subBlocks || s->blockSize != narrow || !lockSegment(*s)) return seg;
        WORD fresh = createSegment(false, wide, s->blockCount, nullptr);
        if (!fresh) return 0;
        created.push_back(fresh);
        s = peekSegment(seg);
        Segment* f = peekSegment(fresh);
        if (!lockSegment(*s) || !lockSegment(*f)) return 0;
        for (int n = 1; n <= s->blockCount; ++n) {
            const uint8_t* a = s->block(n);
            uint8_t* b = f->block(n);
            switch (kindOfTable) {
            case 1: put32(b, uint32_t(gets16(a))), put32(b + 4, uint32_t(gets16(a + 2))); break;
            case 2:
                put16(b, get16(a)), put32(b + 2, uint32_t(gets16(a + 2)));
                put16(b + 6, get16(a + 4)), put32(b + 8, uint32_t(gets16(a + 6)));
                break;
            case 3: put16(b, get16(a)), put32(b + 2, uint32_t(gets16(a + 2))), put32(b + 6, uint32_t(gets16(a + 4))); break;
            case 4: put32(b, get32(a)), put32(b + 4, uint32_t(gets16(a + 4))), put32(b + 8, uint32_t(gets16(a + 6))); break;
            }
        }
        return fresh;
    }

    bool readHead() {
        char marker[20] = "";
        if (!devString(d, sizeof marker, marker) || std::strcmp(marker, kFlattenedMarker) != 0) {
            MSG_Debug("Lu '%s' au lieu de '%s' (%d)\n", marker, kFlattenedMarker, 0);
            return report(1050, 1051), false;
        }
        uint16_t format = 0, infoWord = 0;
        char name[kNameSize] = "";
        if (!devWORD(d, format) || !devString(d, kNameSize, name)) return report(1050, 1), false;
        z.header().setName(name);
        if (!devWORD(d, infoWord)) return report(1050, 1), false;
        WORD info = 0;
        if (infoWord && !(info = readSegment())) return report(1050, 1), false;
        replace(z.header().w(kHdrInfo));
        z.header().setW(kHdrInfo, info);
        return true;
    }

    bool slot(int index, int kind) {
        if (index < 2 || index >= kTypeIndexLimit) return report(1060, 532), false;
        if (index > z.count() && !resizeSegment(z.table(), index)) return report(1060, 1), false;
        Type t = z.type(index);
        if (withStructure) {
            if (t.kind()) return report(1060, 532), false;
            clearType(t);
            z.type(index).setW(kKind, kind);
        } else if (t.kindWord() != kind) {
            return report(1060, 532), false;
        }
        return true;
    }

    // The last type of each list so far (by the list head's offset), 0 until looked up.
    std::map<int, int> tails;

    // Appends a type to its list: the lists keep the stream's order, so that a zone
    // restored and flattened again writes its types in the same order.
    void appendList(int index, int head) {
        auto [at, fresh] = tails.try_emplace(head, 0);
        if (fresh)
            for (int i = z.header().w(head), steps = 0; i && steps <= z.count(); i = z.type(i).w(kNextOfKind), ++steps)
                at->second = i;
        z.type(index).setW(kNextOfKind, 0);
        if (at->second)
            z.type(at->second).setW(kNextOfKind, index);
        else
            z.header().setW(head, index);
        at->second = index;
    }

    bool readRecord(int index) {
        int32_t count = 0;
        if (!devINT(d, count)) return false;
        WORD occ = readSegment();
        if (!occ || !peekSegment(occ)->subBlocks) return report(1060, 1051), false;
        int flags = 0;
        if (!readShort(flags)) return false;
        WORD shared = 0, keys = 0, add = 0;
        if ((flags & 1) && !(shared = widen(readSegment(), 3))) return false;
        if ((flags & 2) && !(keys = widen(readSegment(), 4))) return false;
        if ((flags & 4) && !(add = readSegment())) return false;
        Type t = z.type(index);
        if (!withStructure) {
            replace(t.w(kRecOccurrences)), replace(t.w(kRecSharedArrival)), replace(t.w(kRecKeys)),
                replace(t.w(kRecAdditional));
        }
        t = z.type(index);
        t.setW(kRecOccurrences, occ);
        t.setW(kRecSharedArrival, shared);
        t.setW(kRecKeys, keys);
        t.setW(kRecAdditional, add);
        t.setD(kRecCount, DWORD(count < 0 ? 0 : count));
        if (withStructure) appendList(index, kHdrRecords);
        return true;
    }

    bool readField(int index, int kind) {
        int record = 0, offset = 0, length = 0;
        if (!readShort(record) || !readShort(offset) || !readShort(length)) return false;
        if (!withStructure) return true;
        if (!z.isRecord(record)) return report(1060, 533), false;
        int size = recordSize(z, record);
        if (offset < 0 || length < 0 || offset >= size || offset + length > size) return report(1060, 540), false;
        int prev = 0, cur = z.type(record).w(kRecFirstField);
        for (int steps = 0; cur && steps <= z.count() && z.type(cur).w(kFldOffset) < offset; ++steps) {
            prev = cur;
            cur = z.type(cur).w(kFldNext);
        }
        if (cur && z.type(cur).w(kFldOffset) < offset + length) return report(1060, 538), false;
        if (prev && z.type(prev).w(kFldOffset) + z.type(prev).w(kFldLength) > offset) return report(1060, 539), false;
        Type f = z.type(index);
        f.setW(kKind, kind);
        f.setW(kFldRecord, record);
        f.setW(kFldOffset, offset);
        f.setW(kFldLength, length);
        f.setW(kFldNext, cur);
        if (prev) z.type(prev).setW(kFldNext, index);
        else z.type(record).setW(kRecFirstField, index);
        appendList(index, kHdrFields);
        return true;
    }

    bool readLink(int index, int kind) {
        int low = kind & 0xFF;
        bool chain = low == 11;
        int source = 0, destination = 0;
        if (withStructure) {
            if (low != 43 && !readShort(source)) return false;
            if (low != 42 && !readShort(destination)) return false;
        } else {
            Type t = z.type(index);
            source = t.w(kRelSource);
            destination = t.w(kRelDestination);
            replace(t.w(kRelDeparture));
            if (chain) {
                WORD perType = t.w(kRelArrival);
                Segment* s = peekSegment(perType);
                for (int k = 1; s && k <= s->blockCount; ++k)
                    if (uint8_t* e = tableEntry(perType, k, kPerTypeSize)) replace(get16(e));
                replace(perType);
            } else if (z.type(index).d(kRelFlags) == 0) {
                replace(z.type(index).w(kRelArrival));
            }
        }
        WORD departure = widen(readSegment(), chain ? 2 : 1);
        if (!departure) return false;
        int arrivalMark = 0;
        if (!readShort(arrivalMark)) return false;
        WORD arrival = 0;
        DWORD flags = 0;
        if (arrivalMark == 0) {
            if (chain || !z.isRecord(destination) || !z.type(destination).w(kRecSharedArrival))
                return report(1060, 1051), false;
            arrival = z.type(destination).w(kRecSharedArrival);
            Type dst = z.type(destination);
            dst.setW(kRecSharers, dst.w(kRecSharers) + 1);
            flags = 1;
        } else {
            arrival = chain ? readSegment() : widen(readSegment(), 3);
            if (!arrival) return false;
        }
        if (chain) {
            Segment* s = peekSegment(arrival);
            if (!s || s->subBlocks || s->blockSize != kPerTypeSize) return report(1060, 1051), false;
            for (int k = 1; k <= peekSegment(arrival)->blockCount; ++k) {
                uint8_t* e = tableEntry(arrival, k, kPerTypeSize);
                if (!e || !get16(e)) continue;
                WORD seg = widen(readSegment(), 3);
                if (!seg) return false;
                put16(tableEntry(arrival, k, kPerTypeSize), seg);
            }
        }
        Type t = z.type(index);
        if (low == 42) {
            // Links between zones no longer exist: their tables go, the index is freed.
            clearType(t);
            return true;
        }
        if (low == 43) {
            MSG_Debug("LNKIN (%s) %d -> %d\n", t.name(), source, destination);
            t.setW(kKind, 10);
        }
        t.setW(kRelSource, source);
        t.setW(kRelDestination, destination);
        t.setW(kRelDeparture, departure);
        t.setW(kRelArrival, arrival);
        t.setD(kRelFlags, flags);
        if (!withStructure) return true;
        if (!z.isRecord(source) || (!chain && !z.isRecord(destination))) return report(1060, 533), false;
        t.setW(kRelNextOut, z.type(source).w(kRecFirstOut));
        z.type(source).setW(kRecFirstOut, index);
        if (!chain) {
            z.type(index).setW(kRelNextIn, z.type(destination).w(kRecFirstIn));
            z.type(destination).setW(kRecFirstIn, index);
        }
        appendList(index, chain ? kHdrChains : kHdrRelations);
        return true;
    }

    bool readTypes() {
        int index = 0;
        if (!readShort(index)) return false;
        if (index == -1) {
            withStructure = false;
            if (!readShort(index)) return false;
        }
        for (int guard = 0; index != 0; ++guard) {
            if (guard > kTypeIndexLimit) return report(1060, 532), false;
            int kind = 0;
            if (!readShort(kind)) return false;
            kind &= 0xFFFF;
            int low = kind & 0xFF;
            bool known = low == 10 || low == 11 || low == 20 || low == 30 || low == 40 || low == 42 || low == 43;
            if (!known) return report(1060, 661), false;
            if (!slot(index, kind)) return false;
            char name[256] = "";
            if (!devString(d, sizeof name, name)) return false;
            if (withStructure) z.type(index).setName(name);
            bool ok = low == 20 ? readRecord(index) : (low == 30 || low == 40) ? readField(index, kind) : readLink(index, kind);
            if (!ok) return false;
            if (!readShort(index)) return false;
        }
        return true;
    }

    // Chains keep one per-type entry per type index: the table follows the widest.
    bool fitPerTypeTables() {
        int widest = z.count();
        for (int i = 2; i <= z.count(); ++i)
            if (z.isChain(i))
                if (Segment* s = peekSegment(z.type(i).w(kRelArrival))) widest = std::max(widest, s->blockCount);
        if (widest >= kTypeIndexLimit) return false;
        if (widest > z.count() && !resizeSegment(z.table(), widest)) return false;
        for (int i = 2; i <= z.count(); ++i) {
            if (!z.isChain(i)) continue;
            Segment* s = peekSegment(z.type(i).w(kRelArrival));
            if (s && s->blockCount < z.count() && !resizeSegment(*s, z.count())) return false;
        }
        return true;
    }
};

} // namespace

int unflattenZone(Device& d, ZoneView& z) {
    int oldCount = z.count();
    std::vector<uint8_t> snapshot(z.table().address, z.table().address + size_t(oldCount) * kDescriptorSize);
    Restore r{d, z, {}, {}, true, {}};
    bool ok = r.readHead() && r.readTypes() && r.fitPerTypeTables();
    if (ok && !zoneTablesConsistent(z)) ok = (report(1060, 1051), false);
    if (!ok) {
        for (WORD seg : r.created)
            if (peekSegment(seg)) deleteSegment(seg);
        if (z.count() != oldCount) resizeSegment(z.table(), oldCount);
        if (lockSegment(z.table())) std::memcpy(z.table().address, snapshot.data(), snapshot.size());
        return report(1060, 1);
    }
    for (WORD seg : r.replaced)
        if (peekSegment(seg)) deleteSegment(seg);
    if (!r.withStructure) {
        MSG_Debug("RECSTO32 : Unflatted without STRUCT\n");
        return -1;
    }
    return 0;
}

} // namespace recsto

using namespace recsto;

extern "C" {

int DM_Unflat(WORD zone, WORD device) {
    ZoneView z;
    if (!z.open(zone, 1060)) return report(1060, 1);
    Device d;
    if (!deviceFromHandle(device, d, 1060)) return report(1060, 1);
    int result = unflattenZone(d, z);
    deviceStore(device, d);
    DM_Unlock(zone);
    return result;
}

int DM_Rest(WORD zone, HFILE file) {
    ZoneView z;
    if (!z.open(zone, 660)) return report(660, 1);
    Device d;
    if (!deviceOpen(d, kDeviceFile, kDirectionRead, nullptr, file, nullptr)) return report(660, 1);
    int result = unflattenZone(d, z);
    deviceClose(d, false);
    DM_Unlock(zone);
    return result == 1 ? report(660, 1) : result;
}

int DM_RstInf(HFILE file, int, WORD size, void* info) {
    LONG start = _llseek(file, 0, FILE_CURRENT);
    int result = 1;
    WORD scratch = DM_DatCre();
    if (scratch) {
        ZoneView z;
        Device d;
        if (z.open(scratch, 1115) && deviceOpen(d, kDeviceFile, kDirectionRead, nullptr, file, nullptr)) {
            Restore r{d, z, {}, {}, true, {}};
            bool ok = r.readHead();
            bool closed = deviceClose(d, false);
            if (ok && closed && DM_DatInf(scratch, 0, size, info) == 0) result = 0;
            for (WORD seg : r.replaced)
                if (peekSegment(seg)) deleteSegment(seg);
        }
        DM_DatDst(1, &scratch);
    }
    _llseek(file, start, FILE_BEGIN);
    return result ? report(1115, 1) : 0;
}

} // extern "C"
