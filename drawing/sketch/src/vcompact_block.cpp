// The very-compact block itself: its header, recognition, versions, growth, positions,
// rectangles, copies, comparison and freeing.
#include <cstring>

#include "attributes.h"
#include "dib.h"
#include "geometry.h"
#include "memguard/memguard.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

namespace sketch {
namespace {

constexpr int kAllocated = 0, kUsed = 4, kPosition = 8, kVersion = 28, kObjectsRect = 30, kGraphicRect = 46;
constexpr int kOldObjectsRect = 12, kOldGraphicRect = 20;

BYTE* bytesOf(WORD block) { return static_cast<BYTE*>(SG_GetBlkAdr(block, 1)); }

DWORD roundUp4(DWORD v) { return (v + 3) & ~DWORD(3); }

RECT oldRect(const BYTE* p) {
    short values[4] = {getI16(p), getI16(p + 2), getI16(p + 4), getI16(p + 6)};
    RECT r{};
    QO_Rc16to32(values, &r);
    return r;
}

// Grows the segment to hold `allocated` bytes (it never shrinks).
bool reserve(WORD block, DWORD allocated) {
    int blocks = int(allocated / 4);
    return blocks <= SG_GetNbrBlk(block) || SG_ResizeSeg(block, blocks) == 0;
}

} // namespace

int IG_VCptVersion(int version, int* headerSize) {
    if (version == 0 || version == 1) {
        if (headerSize) *headerSize = kVcptOldHeaderSize;
        return kVcptOlder | kVcptShortPoints;
    }
    if (version == 2) {
        if (headerSize) *headerSize = kVcptHeaderSize;
        return 0;
    }
    MSG_Debug("Err. : Trying to use NEWER VCPT release...\n");
    MSG_Debug("Unknown VCPT version : %u\n", unsigned(version));
    return kVcptUnusable;
}

int IG_VCptIsVCpt(WORD block) {
    if (!block || SG_GetBlkSiz(block) != 4) return MSG_Debug("Le segment n'est pas un VERYCOMPACT\n"), 0;
    const BYTE* p = bytesOf(block);
    DWORD bytes = DWORD(SG_GetNbrBlk(block)) * 4;
    if (!p || bytes < kVcptOldHeaderSize) return MSG_Debug("Le segment n'est pas un VERYCOMPACT\n"), 0;
    LONG allocated = getI32(p + kAllocated), used = getI32(p + kUsed), position = getI32(p + kPosition);
    int headerSize = getU16(p + kVersion) <= 1 ? kVcptOldHeaderSize : kVcptHeaderSize;
    // Sizes that the segment cannot hold are refused too: every later read trusts them.
    bool ok = allocated >= headerSize && DWORD(allocated) <= bytes && DWORD(allocated) <= kVcptLimit &&
              used >= headerSize && used <= allocated && position >= headerSize && position <= used;
    if (!ok) return MSG_Debug("Le segment n'est pas un VERYCOMPACT\n"), 0;
    return 1;
}

bool vcptVersion(WORD block, int* version, int* headerSize, int* flags) {
    if (!IG_VCptIsVCpt(block)) return false;
    *version = getU16(bytesOf(block) + kVersion);
    *flags = IG_VCptVersion(*version, headerSize);
    return true;
}

WORD IG_VCptNew() {
    WORD block = SG_CreateSeg(FALSE, 4, int(kVcptStep / 4));
    if (!block) return refuse("IG_VCptNew"), 0;
    SG_SetType(block, kVcptSegmentType);
    BYTE* p = bytesOf(block);
    if (!p) {
        SG_DeleteSeg(block);
        return refuse("IG_VCptNew"), 0;
    }
    std::memset(p, 0, kVcptHeaderSize);
    putU32(p + kAllocated, kVcptStep);
    putU32(p + kUsed, kVcptHeaderSize);
    putU32(p + kPosition, kVcptHeaderSize);
    putU16(p + kVersion, 2);
    return block;
}

int IG_VCptFree(WORD* block) {
    if (!block) return refuse("IG_VCptFree");
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(*block, &version, &headerSize, &flags)) return refuse("IG_VCptFree");
    if (!(flags & kVcptUnusable)) {
        forEachVcptObject(*block, nullptr, [](VcptObject& o) {
            if (o.type == kBmp && o.bitmap) _MEM_Free(dibHandle(o.bitmap), MEM_HERE);
            return true;
        });
    }
    SG_DeleteSeg(*block);
    *block = 0;
    return 0;
}

WORD IG_VCptCopy(WORD block) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || (flags & kVcptUnusable)) return refuse("IG_VCptCopy"), 0;
    WORD copy = SG_Duplicate(block);
    if (!copy) return refuse("IG_VCptCopy"), 0;
    SG_SetType(copy, kVcptSegmentType);
    // The copy owns duplicates of the bitmaps: the handles written in it are replaced.
    std::vector<std::pair<DWORD, DWORD>> bitmaps;
    forEachVcptObject(copy, nullptr, [&](VcptObject& o) {
        if (o.type == kBmp) bitmaps.emplace_back(o.bitmapOffset, o.bitmap);
        return true;
    });
    BYTE* p = bytesOf(copy);
    for (auto& [offset, handle] : bitmaps) putU32(p + offset, 0);
    for (auto& [offset, handle] : bitmaps) {
        HGLOBAL duplicate = DIB_Duplicate(dibHandle(handle), FALSE);
        if (!duplicate) {
            IG_VCptFree(&copy);
            return refuse("IG_VCptCopy"), 0;
        }
        putU32(bytesOf(copy) + offset, dibValue(duplicate));
    }
    return copy;
}

int IG_VCptIdentical(WORD first, WORD second) {
    int v1 = 0, v2 = 0, h = 0, f1 = 0, f2 = 0;
    if (!vcptVersion(first, &v1, &h, &f1) || !vcptVersion(second, &v2, &h, &f2) || v1 != 2 || v2 != 2) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptIdentical"), 0;
    }
    const BYTE* a = bytesOf(first);
    DWORD usedA = getU32(a + kUsed);
    std::vector<BYTE> copyA(a, a + usedA);
    const BYTE* b = bytesOf(second);
    DWORD usedB = getU32(b + kUsed);
    return usedA == usedB &&
                   std::memcmp(copyA.data() + kVcptHeaderSize, b + kVcptHeaderSize, usedA - kVcptHeaderSize) == 0
               ? 1
               : 0;
}

DWORD IG_VCptMove(WORD block, int mode, LONG offset) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || (flags & kVcptUnusable) || mode < 0 || mode > 2)
        return refuse("IG_VCptMove"), 0;
    BYTE* p = bytesOf(block);
    int64_t used = getU32(p + kUsed), position = getU32(p + kPosition);
    int64_t target = mode == 0 ? offset : mode == 1 ? position + offset : used + offset;
    if (target < headerSize) target = headerSize;
    if (target > used) target = used;
    putU32(p + kPosition, uint32_t(target));
    return DWORD(target);
}

void vcptRewind(WORD block) { IG_VCptMove(block, 0, 0); }

int IG_VCptExchange(WORD block, int flags, int direction, DWORD size, void* bytes) {
    BYTE* p = bytesOf(block);
    if (!p) return refuse("IG_VCptExchange");
    DWORD used = getU32(p + kUsed), position = getU32(p + kPosition), allocated = getU32(p + kAllocated);
    if (direction == 2) {
        if (position > used || size > used - position) return -1;
        if (bytes) std::memcpy(bytes, p + position, size);
        putU32(p + kPosition, position + size);
        return 0;
    }
    if (flags != 0) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptExchange");
    }
    uint64_t end = uint64_t(position) + size;
    if (end > allocated) {
        uint64_t grown = roundUp4(DWORD(size > kVcptStep ? end : uint64_t(allocated) + kVcptStep));
        if (grown > kVcptLimit) grown = (end + 3) & ~uint64_t(3);
        if (grown > kVcptLimit) {
            MSG_Debug("Agrandissement refus\xe9 (trop d'octets)\n");
            return refuse("IG_VCptExchange");
        }
        if (!reserve(block, DWORD(grown)) || !(p = bytesOf(block))) return refuse("IG_VCptExchange");
        putU32(p + kAllocated, DWORD(grown));
    }
    if (bytes) std::memcpy(p + position, bytes, size);
    else std::memset(p + position, 0, size);
    position += size;
    putU32(p + kPosition, position);
    if (used < position) putU32(p + kUsed, position);
    return 0;
}

int IG_VCptInflate(WORD block, const RECT* rect, int width, RECT* objects, RECT* graphic) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags)) return refuse("IG_VCptInflate");
    BYTE* p = bytesOf(block);
    if (rect) {
        if (version != 2) {
            MSG_Debug("Err : BAD VCPT VERSION\n");
            return refuse("IG_VCptInflate");
        }
        uniteField(p + kObjectsRect, *rect);
        RECT wide = *rect;
        if (width > 0) QO_RcInflate(&wide, (width + 1) / 2);
        uniteField(p + kGraphicRect, wide);
    }
    bool old = version < 2;
    if (objects) *objects = old ? oldRect(p + kOldObjectsRect) : getRect(p + kObjectsRect);
    if (graphic) *graphic = old ? oldRect(p + kOldGraphicRect) : getRect(p + kGraphicRect);
    return 0;
}

int IG_VCptTranRcGra(WORD block, const EgTransform* transform, RECT* out) {
    RECT objects{}, graphic{};
    if (IG_VCptInflate(block, nullptr, 0, &objects, &graphic) != 0) return refuse("IG_VCptTranRcGra");
    if (!transform) {
        *out = graphic;
        return 0;
    }
    // The margins between the two rectangles follow the turn and the mirror of the
    // transformation, not its scale.
    LONG margins[4] = {objects.left - graphic.left, graphic.top - objects.top, graphic.right - objects.right,
                       objects.bottom - graphic.bottom}; // left, top, right, bottom
    RECT placed = objects;
    if (!rectIsEmpty(objects) && !transformRect(transform, placed)) return refuse("IG_VCptTranRcGra");
    if (rectIsEmpty(objects)) {
        *out = RECT{};
        return 0;
    }
    int q = ((transform->angle / 900) % 4 + 4) % 4;
    // A counter-clockwise quarter turn takes the left margin to the bottom, the top one to
    // the left, the right one to the top and the bottom one to the right.
    LONG turned[4] = {margins[0], margins[1], margins[2], margins[3]};
    if (transform->xScale < 0) std::swap(turned[0], turned[2]);
    if (transform->yScale < 0) std::swap(turned[1], turned[3]);
    static constexpr int kNext[4] = {3, 0, 1, 2};
    for (int k = 0; k < q; ++k) {
        LONG next[4];
        for (int i = 0; i < 4; ++i) next[kNext[i]] = turned[i];
        std::memcpy(turned, next, sizeof next);
    }
    // Widened in 64 bits: a rectangle at the end of the range stays there.
    auto widened = [](LONG v, int64_t by) { return clampLong(double(int64_t(v) + by)); };
    *out = RECT{widened(placed.left, -int64_t(turned[0])), widened(placed.top, turned[1]),
                widened(placed.right, turned[2]), widened(placed.bottom, -int64_t(turned[3]))};
    return 0;
}

BYTE* IG_VCptGetPtr(WORD block) {
    BYTE* p = IG_VCptIsVCpt(block) ? bytesOf(block) : nullptr;
    if (!p) return refuse("IG_VCptGetPtr"), nullptr;
    return p + getU32(p + kPosition);
}

} // namespace sketch
