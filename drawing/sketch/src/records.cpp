// Access to the records of a drawing: little-endian doubles and floats inside records,
// rectangle unions, the header, private images of object records, and the walk of the
// layers and their display chains.
#include <algorithm>
#include <memory>
#include <vector>

#include "objects.h"
#include "toolbelt/geometry.h"

namespace sketch {

int objectRecordSize(int type) {
    static constexpr int sizes[] = {36, 21, 23, 44, 22, 47, 64, 22};
    return isObjectType(type) ? sizes[type - kSeg] : 0;
}

double getDouble(const BYTE* p) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void putDouble(BYTE* p, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) p[i] = BYTE(bits >> (8 * i));
}

float getFloat(const BYTE* p) {
    uint32_t bits = getU32(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void putFloat(BYTE* p, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    putU32(p, bits);
}

void unite(RECT& acc, const RECT& add) { toolbelt::maximizeRect(add, acc); }

void uniteInto(RECT* acc, const RECT& add) {
    if (acc) unite(*acc, add);
}

void uniteField(BYTE* field, const RECT& add) {
    RECT r = getRect(field);
    unite(r, add);
    putRect(field, r);
}

EgTransform readTransform(const BYTE* p) {
    EgTransform t;
    t.xScale = getDouble(p);
    t.yScale = getDouble(p + 8);
    t.angle = getI16(p + 16);
    t.dx = getI32(p + 18);
    t.dy = getI32(p + 22);
    return t;
}

void writeTransform(BYTE* p, const EgTransform& t) {
    putDouble(p, t.xScale);
    putDouble(p + 8, t.yScale);
    putU16(p + 16, uint16_t(t.angle));
    putU32(p + 18, uint32_t(t.dx));
    putU32(p + 22, uint32_t(t.dy));
}

BYTE* headerOf(WORD zone) {
    if (!zone) return nullptr;
    return static_cast<BYTE*>(DM_RECAdr(zone, kHeaderId));
}

namespace {

// Whether the record of a type of the schema fits an object image; the header's does not.
bool fitsObjectImage(WORD type) {
    return objectRecordSize(type) || type == kSyg || type == kAtg || type == kVtx || type == kCal;
}

} // namespace

bool readRecord(WORD zone, DWORD id, BYTE* image) {
    return fitsObjectImage(idType(id)) && DM_RECSwp(zone, id, 0, image) == 0;
}

bool writeRecord(WORD zone, DWORD id, const BYTE* image) {
    return fitsObjectImage(idType(id)) && DM_RECSwp(zone, id, 1, const_cast<BYTE*>(image)) == 0;
}

bool layersOfMask(WORD zone, DWORD mask, std::vector<DWORD>& layers) {
    layers.clear();
    if (!mask) return true;
    DWORD id = 0;
    for (;;) {
        if (DM_RECNxt(zone, kCal, id, &id) != 0) return false;
        if (!id) return true;
        const BYTE* layer = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!layer) return false;
        if (getU32(layer + kCalMask) & mask) layers.push_back(id);
    }
}

bool objectsOfLayer(WORD zone, DWORD layer, std::vector<DWORD>& objects) {
    // The record store walks the chain in one call, bounded by its tables: a damaged chain
    // that loops ends there instead of running for ever. A layer holds at most every
    // object, so one walk is enough unless the chain is damaged.
    size_t objectCount = 0;
    for (int type = kSeg; type <= kBmp; ++type) objectCount += size_t(std::max(DM_RECNbr(zone, WORD(type)), 0));
    // The walk fills a scratch array rather than the vector: a vector sized to every object
    // for each layer is zeroed each time, which on a drawing whose objects sit on one layer
    // cost as much as the walks of the others.
    size_t room = std::max<size_t>(objectCount, 64);
    std::unique_ptr<DWORD[]> found(new DWORD[room]);
    int count = 0;
    if (DM_RELAll(zone, layer, kChainLayer, int(room), &count, found.get()) != 0) return false;
    if (size_t(count) <= room) {
        objects.assign(found.get(), found.get() + count);
        return true;
    }
    objects.resize(size_t(count));
    if (DM_RELAll(zone, layer, kChainLayer, count, &count, objects.data()) != 0) return false;
    objects.resize(size_t(std::min<size_t>(size_t(count), objects.size())));
    return true;
}

} // namespace sketch
