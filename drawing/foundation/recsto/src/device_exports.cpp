// The DM_Dev exports: devices kept in a one-block segment ("DM:DEVICE") whose 32-byte
// block is the device record, and the typed exchanges callers make through them.
#include "address_table.h"
#include "device.h"
#include "recsto/recsto.h"
#include "segment_zone.h"

namespace recsto {

// Device record: kind, direction (16-bit), format word, handle, buffer, size, position,
// filled, owns-file (32-bit). Where the record names an address it holds its number in
// the address table.
WORD deviceToHandle(Device& d) {
    WORD h = outsideSegment(createSegment(false, kDeviceRecordSize, 1, "DM:DEVICE"));
    if (!h) return 0;
    d.dataNumber = addressHandleNew(d.data);
    deviceStore(h, d);
    return h;
}

bool deviceStore(WORD handle, const Device& d) {
    uint8_t* r = blockAddress(handle, 1);
    if (!r) return false;
    put16(r + 0, d.kind);
    put16(r + 2, d.direction);
    put32(r + 4, d.wideInts);
    put32(r + 8, d.handle);
    bool file = d.kind == kDeviceFile;
    put32(r + 12, file ? handleValue(d.buffer) : d.dataNumber);
    put32(r + 16, file ? d.dataNumber : d.size);
    put32(r + 20, d.position);
    put32(r + 24, d.filled);
    put32(r + 28, d.ownsFile);
    return true;
}

bool deviceFromHandle(WORD handle, Device& d, UINT title) {
    Segment* s = findSegment(handle, title);
    if (!s) return false;
    if (s->subBlocks || s->blockSize != kDeviceRecordSize || s->blockCount != 1) return report(title, 2002), false;
    const uint8_t* r = blockAddress(handle, 1);
    if (!r) return false;
    d.kind = get16(r);
    d.direction = get16(r + 2);
    d.wideInts = get32(r + 4);
    d.handle = get32(r + 8);
    bool file = d.kind == kDeviceFile;
    d.buffer = file ? handleFrom(get32(r + 12)) : nullptr;
    d.dataNumber = file ? get32(r + 16) : get32(r + 12);
    d.size = file ? 0 : get32(r + 16);
    d.position = get32(r + 20);
    d.filled = get32(r + 24);
    d.ownsFile = get32(r + 28);
    d.data = static_cast<uint8_t*>(addressOf(d.dataNumber));
    if (d.direction > kDirectionWrite) return report(title, 2001), false;
    if ((d.kind != kDeviceFile && d.kind != kDeviceMemory) || !d.data) return report(title, 2002), false;
    return true;
}

void deviceDiscardHandle(WORD handle) {
    const uint8_t* r = blockAddress(handle, 1);
    if (r) addressHandleFree(get16(r) == kDeviceFile ? get32(r + 16) : get32(r + 12));
    deleteSegment(handle);
}

} // namespace recsto

using namespace recsto;

namespace {

// Runs one exchange on a handle-kept device and writes its new state back.
template <class F>
int exchange(WORD device, UINT title, F f) {
    Device d;
    if (!deviceFromHandle(device, d, title)) return report(title, 1);
    bool ok = f(d);
    deviceStore(device, d);
    return ok ? 0 : report(title, 1);
}

WORD createDevice(WORD kind, WORD direction, const char* name, HFILE file, HGLOBAL block, UINT title) {
    Device d;
    if (!deviceOpen(d, kind, direction, name, file, block)) return report(title, 1), 0;
    WORD h = deviceToHandle(d);
    if (!h) {
        deviceClose(d, block == nullptr);
        return report(title, 1), 0;
    }
    return h;
}

} // namespace

extern "C" {

WORD DM_DevCreFil(WORD direction, const char* fileName, HFILE file) {
    return createDevice(kDeviceFile, direction, fileName, file, nullptr, 2010);
}

WORD DM_DevCreMem(WORD direction, HGLOBAL block) {
    // A write device always starts its own block; only a read device takes the caller's.
    return createDevice(kDeviceMemory, direction, nullptr, HFILE_ERROR,
                        direction == kDirectionWrite ? nullptr : block, 2015);
}

int DM_DevRemove(BOOL freeBlock, WORD* device) {
    if (!device) return report(2020, 1);
    Device d;
    if (!deviceFromHandle(*device, d, 2020)) return report(2020, 1);
    bool ok = deviceClose(d, freeBlock != 0);
    deviceDiscardHandle(*device);
    *device = 0;
    return ok ? 0 : report(2020, 1);
}

int DM_DevValue(WORD device, int size, void* value) {
    if (size < 0) return report(2040, 2041);
    return exchange(device, 2040, [&](Device& d) { return deviceBytes(d, value, size_t(size)); });
}

int DM_DevINT(WORD device, int* value) {
    int r = exchange(device, 2040, [&](Device& d) {
        int32_t v = *value;
        bool ok = devINT(d, v);
        if (ok) *value = v;
        return ok;
    });
    if (r) MSG_Debug("DM_DevINT : Refus\xe9\n");
    return r;
}

int DM_DevSHORT(WORD device, short* value) {
    int r = exchange(device, 2040, [&](Device& d) {
        int16_t v = *value;
        bool ok = devSHORT(d, v);
        if (ok) *value = v;
        return ok;
    });
    if (r) MSG_Debug("DM_DevSHORT : Refus\xe9\n");
    return r;
}

int DM_DevWORD(WORD device, WORD* value) {
    int r = exchange(device, 2040, [&](Device& d) { return devWORD(d, *value); });
    if (r) MSG_Debug("DM_DevWORD : Refus\xe9\n");
    return r;
}

int DM_DevLONG(WORD device, LONG* value) {
    int r = exchange(device, 2040, [&](Device& d) {
        uint32_t v = uint32_t(*value);
        bool ok = devDWORD(d, v);
        if (ok) *value = LONG(v);
        return ok;
    });
    if (r) MSG_Debug("DM_DevLONG : Refus\xe9\n");
    return r;
}

int DM_DevDWORD(WORD device, DWORD* value) {
    int r = exchange(device, 2040, [&](Device& d) {
        uint32_t v = *value;
        bool ok = devDWORD(d, v);
        if (ok) *value = v;
        return ok;
    });
    if (r) MSG_Debug("DM_DevDWORD : Refus\xe9\n");
    return r;
}

int DM_DevString(WORD device, int maxLength, char* text) {
    return exchange(device, 2050, [&](Device& d) { return devString(d, maxLength, text); });
}

int DM_DevMemory(WORD device, HGLOBAL* block) {
    return exchange(device, 2080, [&](Device& d) { return devMemory(d, *block); });
}

int DM_DevSegmnt(WORD device, WORD* segment) {
    return exchange(device, 2085, [&](Device& d) { return devSegment(d, *segment); });
}

HGLOBAL DM_DevHandle(WORD device) {
    Device d;
    if (!deviceFromHandle(device, d, 2090)) return report(2090, 1), nullptr;
    if (d.kind != kDeviceMemory) return report(2090, 2091), nullptr;
    finishBlock(d);
    deviceStore(device, d);
    return handleFrom(d.handle);
}

} // extern "C"
