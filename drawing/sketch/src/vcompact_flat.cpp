// Flattened very-compact blocks: "H_VCOMPACT", the used bytes of the block, then each
// bitmap as a memory block. Reading checks every size of the stored header before it is
// trusted, and every bitmap before it is kept; older versions are rewritten as version 2.
#include <cstring>

#include "dib.h"
#include "memguard/memguard.h"
#include "vcompact.h"

namespace sketch {
namespace {

constexpr int kFlatTagSize = 10;

// The stored sizes a block can be rebuilt from.
bool storedSizesFit(const BYTE* header, int headerSize) {
    LONG allocated = getI32(header), used = getI32(header + 4), position = getI32(header + 8);
    return allocated >= headerSize && DWORD(allocated) <= kVcptLimit && used >= headerSize && used <= allocated &&
           position >= headerSize && position <= used;
}

// The bitmap objects of a block as (offset of the handle, handle).
std::vector<std::pair<DWORD, DWORD>> bitmapsOf(WORD block, bool* ok) {
    std::vector<std::pair<DWORD, DWORD>> found;
    *ok = forEachVcptObject(block, nullptr, [&](VcptObject& o) {
        if (o.type == kBmp) found.emplace_back(o.bitmapOffset, o.bitmap);
        return true;
    });
    return found;
}

} // namespace

int IG_VCptToFlat(WORD device, WORD block) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || version != 2) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptToFlat");
    }
    BYTE* p = static_cast<BYTE*>(SG_GetBlkAdr(block, 1));
    DWORD used = getU32(p + 4), allocated = getU32(p);
    while (allocated >= kVcptStep && allocated - kVcptStep >= used) allocated -= kVcptStep;
    putU32(p, (allocated + 3) & ~DWORD(3));
    std::vector<BYTE> bytes(p, p + used);
    bool ok = true;
    auto bitmaps = bitmapsOf(block, &ok);
    char tag[kFlatTagSize];
    std::memcpy(tag, kVcptFlatTag, kFlatTagSize);
    if (!ok || DM_DevValue(device, kFlatTagSize, tag) != 0 || DM_DevValue(device, int(used), bytes.data()) != 0)
        return refuse("IG_VCptToFlat");
    for (auto& [offset, handle] : bitmaps) {
        HGLOBAL h = dibHandle(handle);
        if (DM_DevMemory(device, &h) != 0) return refuse("IG_VCptToFlat");
    }
    return 0;
}

WORD IG_VCptFromFlat(WORD device) {
    char tag[kFlatTagSize] = {};
    if (DM_DevValue(device, kFlatTagSize, tag) != 0 || std::memcmp(tag, kVcptFlatTag, kFlatTagSize) != 0) return 0;
    BYTE stored[kVcptOldHeaderSize];
    if (DM_DevValue(device, kVcptOldHeaderSize, stored) != 0) return 0;
    int headerSize = 0;
    int version = getU16(stored + 28);
    int flags = IG_VCptVersion(version, &headerSize);
    if (flags & kVcptUnusable) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return 0;
    }
    if (!storedSizesFit(stored, headerSize)) {
        MSG_Debug("Le segment n'est pas un VERYCOMPACT\n");
        return 0;
    }
    DWORD allocated = (getU32(stored) + 3) & ~DWORD(3), used = getU32(stored + 4);
    WORD block = IG_VCptNew();
    if (!block) return 0;
    auto fail = [&] {
        SG_DeleteSeg(block);
        return WORD(0);
    };
    if (int(allocated / 4) > SG_GetNbrBlk(block) && SG_ResizeSeg(block, int(allocated / 4)) != 0) return fail();
    BYTE* p = static_cast<BYTE*>(SG_GetBlkAdr(block, 1));
    std::memcpy(p, stored, kVcptOldHeaderSize);
    putU32(p, allocated);
    if (DM_DevValue(device, int(used - kVcptOldHeaderSize), p + kVcptOldHeaderSize) != 0) return fail();
    if (!IG_VCptIsVCpt(block)) return fail();
    // The stored handles mean nothing here: cleared first, so that a failure part way
    // frees only the bitmaps read.
    bool ok = true;
    auto bitmaps = bitmapsOf(block, &ok);
    if (!ok) return fail();
    p = static_cast<BYTE*>(SG_GetBlkAdr(block, 1));
    for (auto& [offset, handle] : bitmaps) putU32(p + offset, 0);
    for (auto& [offset, handle] : bitmaps) {
        HGLOBAL read = nullptr;
        if (DM_DevMemory(device, &read) != 0) return IG_VCptFree(&block), WORD(0);
        const BYTE* bytes = read ? static_cast<const BYTE*>(_MEM_Lock(read, MEM_HERE)) : nullptr;
        bool picture = bytes && dibLayout(bytes, _MEM_Size(read, MEM_HERE), nullptr);
        if (bytes) _MEM_Unlock(read, MEM_HERE);
        if (!picture) {
            if (read) _MEM_Free(read, MEM_HERE);
            return IG_VCptFree(&block), WORD(0);
        }
        putU32(static_cast<BYTE*>(SG_GetBlkAdr(block, 1)) + offset, dibValue(read));
    }
    if ((flags & kVcptOlder) && IG_VCptUpdate(version, &block) != 0) return IG_VCptFree(&block), WORD(0);
    return block;
}

int IG_VCptUpdate(int, WORD* block) {
    WORD updated = IG_VCptNew();
    if (!updated || IG_VCptAppendToVCpt(updated, *block, nullptr) != 0) {
        if (updated) IG_VCptFree(&updated);
        MSG_Debug("IG_VCptUpdate : Failed\n");
        return 1;
    }
    IG_VCptFree(block);
    *block = updated;
    return 0;
}

} // namespace sketch
