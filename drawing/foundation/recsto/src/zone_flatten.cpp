// Flattening a data zone, structure and data together, into an exchange device: the
// marker, the zone's name and structure header, then one entry per type (records,
// fields, relations, chains, each in its list order) and a closing 0.
#include "device.h"
#include "recsto/recsto.h"
#include "zone.h"

namespace recsto {
namespace {

constexpr uint16_t kFormat = 100;

bool writeShort(Device& d, int v) {
    int16_t s = int16_t(v);
    return devSHORT(d, s);
}

// Inside a flattened zone segments travel in their bare stream form, without a marker.
bool writeSegment(Device& d, WORD seg) { return writeSegmentStream(d, seg); }

// A chain's per-type table in the segment stream form, each entry naming a segment written
// as the stored handle value (foundation::storedHandle: the reader makes its own segments).
bool writePerTypeTable(Device& d, WORD perType) {
    Segment* s = peekSegment(perType);
    if (!s || s->subBlocks || s->blockSize != kPerTypeSize) return writeSegment(d, perType);
    int32_t count = s->blockCount;
    uint8_t kind[3] = {uint8_t(kPerTypeSize), 0, 0};
    if (!devINT(d, count) || !deviceBytes(d, kind, 3)) return false;
    for (int k = 1; k <= count; ++k) {
        const uint8_t* e = tableEntry(perType, k, kPerTypeSize);
        uint8_t entry[kPerTypeSize] = {};
        if (e) put16(entry, foundation::storedHandle(get16(e)));
        if (!deviceBytes(d, entry, kPerTypeSize)) return false;
    }
    return true;
}

bool writeEntryHead(Device& d, ZoneView& z, int i) {
    char name[kNameSize];
    std::strcpy(name, z.type(i).name());
    return writeShort(d, i) && writeShort(d, z.type(i).kindWord()) && devString(d, kNameSize, name);
}

bool writeRecord(Device& d, ZoneView& z, int i) {
    Type t = z.type(i);
    int32_t count = int32_t(t.d(kRecCount));
    WORD shared = t.w(kRecSharedArrival), keys = t.w(kRecKeys), add = t.w(kRecAdditional);
    int flags = (shared ? 1 : 0) | (keys ? 2 : 0) | (add ? 4 : 0);
    return devINT(d, count) && writeSegment(d, t.w(kRecOccurrences)) && writeShort(d, flags) &&
           (!shared || writeSegment(d, shared)) && (!keys || writeSegment(d, keys)) && (!add || writeSegment(d, add));
}

bool writeRelation(Device& d, ZoneView& z, int i) {
    Type t = z.type(i);
    WORD arrival = t.w(kRelArrival);
    bool shared = t.d(kRelFlags) != 0;
    if (!writeShort(d, t.w(kRelSource)) || !writeShort(d, t.w(kRelDestination)) ||
        !writeSegment(d, z.type(i).w(kRelDeparture)))
        return false;
    if (shared) return writeShort(d, 0);
    return writeShort(d, 0xFFF) && writeSegment(d, arrival);
}

bool writeChain(Device& d, ZoneView& z, int i) {
    Type t = z.type(i);
    WORD perType = t.w(kRelArrival);
    if (!writeShort(d, t.w(kRelSource)) || !writeShort(d, t.w(kRelDestination)) ||
        !writeSegment(d, z.type(i).w(kRelDeparture)) || !writeShort(d, 0xFFF) || !writePerTypeTable(d, perType))
        return false;
    Segment* s = peekSegment(perType);
    for (int k = 1; s && k <= s->blockCount; ++k) {
        uint8_t* e = tableEntry(perType, k, kPerTypeSize);
        if (e && get16(e) && !writeSegment(d, get16(e))) return false;
    }
    return true;
}

} // namespace

bool flattenZone(Device& d, ZoneView& z) {
    char marker[sizeof kFlattenedMarker];
    std::strcpy(marker, kFlattenedMarker);
    uint16_t format = kFormat;
    char name[kNameSize];
    std::strcpy(name, z.header().name());
    WORD info = z.header().w(kHdrInfo);
    uint16_t infoWord = foundation::storedHandle(info);
    if (!devString(d, sizeof marker, marker) || !devWORD(d, format) || !devString(d, kNameSize, name) ||
        !devWORD(d, infoWord) || (info && !writeSegment(d, info)))
        return false;
    struct List { int head; bool (*write)(Device&, ZoneView&, int); };
    const List lists[] = {{kHdrRecords, writeRecord}, {kHdrFields, nullptr}, {kHdrRelations, writeRelation},
                          {kHdrChains, writeChain}};
    for (const List& list : lists) {
        for (int i = z.header().w(list.head), steps = 0; i && steps <= z.count(); ++steps) {
            if (!z.type(i)) return false;
            if (!writeEntryHead(d, z, i)) return false;
            if (list.write) {
                if (!list.write(d, z, i)) return false;
            } else {
                Type f = z.type(i);
                if (!writeShort(d, f.w(kFldRecord)) || !writeShort(d, f.w(kFldOffset)) ||
                    !writeShort(d, f.w(kFldLength)))
                    return false;
            }
            i = z.type(i).w(kNextOfKind);
        }
    }
    return writeShort(d, 0);
}

} // namespace recsto

using namespace recsto;

extern "C" {

int DM_Flat2(WORD zone, WORD device, BOOL withoutStructure) {
    if (withoutStructure) {
        MSG_Debug("Saving without STUCT is FORBIDDEN\n");
        return report(1040, 1);
    }
    ZoneView z;
    if (!z.open(zone, 1040)) return report(1040, 1);
    Device d;
    if (!deviceFromHandle(device, d, 1040)) return report(1040, 1);
    bool ok = flattenZone(d, z);
    deviceStore(device, d);
    DM_Unlock(zone);
    return ok ? 0 : report(1040, 1);
}

int DM_Flat(WORD zone, WORD device) { return DM_Flat2(zone, device, FALSE); }

int DM_Save(WORD zone, HFILE file, BOOL withoutStructure) {
    if (withoutStructure) {
        MSG_Debug("Saving without STUCT is FORBIDDEN\n");
        return report(670, 1);
    }
    ZoneView z;
    if (!z.open(zone, 670)) return report(670, 1);
    Device d;
    if (!deviceOpen(d, kDeviceFile, kDirectionWrite, nullptr, file, nullptr)) return report(670, 1);
    bool ok = flattenZone(d, z);
    ok = deviceClose(d, false) && ok;
    DM_Unlock(zone);
    return ok ? 0 : report(670, 1);
}

} // extern "C"
