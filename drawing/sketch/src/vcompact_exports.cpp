// The EG_VCompact exports: very-compact blocks created, copied, freed, measured,
// transformed, expanded into drawings, drawn, and read from and written to files and
// memory blocks. Every export leaves the block's segment unlocked.
#include <cmath>

#include "attributes.h"
#include "data_model.h"
#include "export_support.h"
#include "geometry.h"
#include "lifecycle.h"
#include "old_format.h"
#include "primitives.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

using namespace sketch;

namespace {

WORD handleOf(DWORD block) { return WORD(block & 0xFFFF); }

// Unlocks the block's segment when the export returns.
struct Unlock {
    WORD block;
    ~Unlock() {
        if (block) SG_UnlockSeg(block);
    }
};

EgTransform blockTransformOf(const POINT* position, double xScale, double yScale, short degrees) {
    EgTransform t;
    t.xScale = xScale, t.yScale = yScale, t.angle = short((degrees % 360) * 10);
    if (position) t.dx = position->x, t.dy = position->y;
    return t;
}

bool isIdentity(const EgTransform& t) {
    return t.dx == 0 && t.dy == 0 && t.xScale == 1.0 && t.yScale == 1.0 && t.angle == 0;
}

int drawBlock(HDC dc, const BYTE* header, WORD block, DWORD mask, BOOL ghost, BOOL selected, const RECT* clip,
              const EgTransform* transform) {
    IG_DrawInit(dc, header);
    int failed = IG_VCptDraw(dc, FALSE, header, block, mask, ghost, selected, clip, transform);
    IG_DrawRelease(dc, header);
    return failed;
}

// A block of all the objects of a drawing converted from old data, which is freed; 0 when
// there is no drawing or the block cannot be made.
WORD blockOfOldDrawing(WORD drawing) {
    if (!drawing) return 0;
    BYTE* header = headerOf(drawing);
    WORD block = header ? IG_VCptCreate(drawing, header, nullptr, 0) : 0;
    if (header) DM_Unlock(drawing);
    IG_DataFree(&drawing);
    return block;
}

} // namespace

extern "C" {

DWORD EG_VCompactInit(void) {
    WORD block = IG_VCptNew();
    if (!block) return exportFailed("EG_VCompactInit");
    SG_UnlockSeg(block);
    return block;
}

DWORD EG_VCompactCreate(WORD drawing, const int* gridStep, WORD mode) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_VCompactCreate");
    WORD block = IG_VCptCreate(drawing, d.header(), gridStep, mode);
    if (!block) return exportFailed("EG_VCompactCreate");
    SG_UnlockSeg(block);
    return block;
}

DWORD EG_VCompactCopy(DWORD block) {
    Unlock u{handleOf(block)};
    WORD copy = IG_VCptCopy(handleOf(block));
    if (!copy) return exportFailed("EG_VCompactCopy");
    SG_UnlockSeg(copy);
    return copy;
}

int EG_VCompactFree(DWORD* block) {
    // A handle that is not a block is refused and left as it was.
    if (!block || !IG_VCptIsVCpt(handleOf(*block))) {
        MSG_Debug("EG_VCompactFree : Refus\xe9\n");
        return 1;
    }
    WORD h = handleOf(*block);
    if (IG_VCptFree(&h) != 0) {
        MSG_Debug("EG_VCompactFree : Refus\xe9\n");
        return 1;
    }
    *block = 0;
    return 0;
}

int EG_VCompactGetRect(DWORD block, BOOL graphic, RECT* out) {
    Unlock u{handleOf(block)};
    RECT objects{}, graphics{};
    if (!out || IG_VCptInflate(handleOf(block), nullptr, 0, &objects, &graphics) != 0)
        return exportFailed("EG_VCompactGetRect");
    *out = graphic ? graphics : objects;
    return 1;
}

int EG_VCompactGetRectCalcs(DWORD block, BOOL withWidths, DWORD layerMask, WORD maxCount, RECT* out) {
    Unlock u{handleOf(block)};
    if (out) *out = RECT{};
    DefaultHeader h;
    int taken = 0;
    bool ok = h.ok && forEachVcptObject(handleOf(block), nullptr, [&](VcptObject& o) {
        if (taken >= maxCount) return true;
        if (!(o.layer & layerMask)) return true;
        ++taken;
        RECT r = o.rect;
        if (withWidths) {
            // Texts widen as their graphic rectangle does; bitmaps have no line.
            BYTE type = o.type == kTxt ? kHeavySolid : o.type == kBmp ? 0 : o.lineType;
            int width = type ? IG_DrawWidthPen(h.bytes, type) : 0;
            if (width > 0) QO_RcInflate(&r, width);
        }
        if (out) unite(*out, r);
        return true;
    });
    if (!ok) return exportFailed("EG_VCompactGetRectCalcs"), -1;
    return taken;
}

int EG_VCompactTransform(DWORD block, const POINT* offset, double xScale, double yScale, short angle) {
    Unlock u{handleOf(block)};
    EgTransform t = blockTransformOf(offset, xScale, yScale, angle);
    if (IG_VCptTransform(handleOf(block), &t, nullptr, nullptr, nullptr, nullptr) != 0)
        return exportFailed("EG_VCompactTransform");
    return 1;
}

int EG_VCompactAppendSketch(WORD drawing, DWORD block, const POINT* position, double xScale, double yScale,
                            short angle, BOOL select, RECT* out) {
    Unlock u{handleOf(block)};
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_VCompactAppendSketch");
    EgTransform t = blockTransformOf(position, xScale, yScale, angle);
    if (IG_VCptAppendSketch(drawing, d.header(), handleOf(block), isIdentity(t) ? nullptr : &t, select, out) != 0)
        return exportFailed("EG_VCompactAppendSketch");
    setModified(d.header());
    return 1;
}

int EG_VCompactAppendVCompact(DWORD target, DWORD source, const POINT* position, double xScale, double yScale,
                              short angle) {
    Unlock ut{handleOf(target)}, us{handleOf(source)};
    EgTransform t = blockTransformOf(position, xScale, yScale, angle);
    if (IG_VCptAppendToVCpt(handleOf(target), handleOf(source), isIdentity(t) ? nullptr : &t) != 0) {
        MSG_Debug("Err. EG_VCompactAppendVCompact_n");
        return 0;
    }
    return 1;
}

int EG_VCompactDraw(HDC dc, DWORD block, WORD reference, DWORD layerMask, BOOL ghost, BOOL selected, const RECT* clip,
                    const POINT* position, double xScale, double yScale, short angle) {
    Unlock u{handleOf(block)};
    EgTransform t = blockTransformOf(position, xScale, yScale, angle);
    const EgTransform* transform = isIdentity(t) ? nullptr : &t;
    int failed;
    if (reference) {
        DrawingAccess d(reference);
        failed = !d || drawBlock(dc, d.header(), handleOf(block), layerMask, ghost, selected, clip, transform);
    } else {
        DefaultHeader h;
        failed = !h.ok || drawBlock(dc, h.bytes, handleOf(block), layerMask, ghost, selected, clip, transform);
    }
    if (failed) {
        MSG_Debug("EG_VCompactDraw : Refus\xe9\n");
        return 0;
    }
    return 1;
}

int EG_DrawSymbolTablet(DWORD block, HDC dc, const POINT* position, const RECT* reference, double scale, int angle) {
    Unlock u{handleOf(block)};
    RECT r{};
    DefaultHeader h;
    bool ok = position && h.ok;
    if (ok && reference) r = *reference;
    else if (ok) ok = IG_VCptInflate(handleOf(block), nullptr, 0, &r, nullptr) == 0;
    if (ok) {
        LONG cx = (r.left + r.right) >> 1, cy = (r.top + r.bottom) >> 1;
        EgTransform t;
        t.xScale = t.yScale = scale;
        t.angle = short(angle * 10);
        t.dx = clampLong(position->x - std::trunc(cx * scale)), t.dy = clampLong(position->y - std::trunc(cy * scale));
        ok = drawBlock(dc, h.bytes, handleOf(block), 0xFFFFFFFF, FALSE, FALSE, nullptr, &t) == 0;
    }
    if (!ok) {
        MSG_Debug("EG_DrawSymbolTablet : Refus\xe9\n");
        return 0;
    }
    return 1;
}

int EG_WriteFileVCompact(DWORD block, HFILE file) {
    Unlock u{handleOf(block)};
    if (!IG_VCptIsVCpt(handleOf(block))) return exportFailed("EG_WriteFileVCompact");
    WORD device = DM_DevCreFil(DM_DEV_WRITE, nullptr, file);
    if (!device) return exportFailed("EG_WriteFileVCompact");
    int failed = IG_VCptToFlat(device, handleOf(block));
    if (DM_DevRemove(FALSE, &device) != 0 || failed) return exportFailed("EG_WriteFileVCompact");
    return 1;
}

DWORD EG_ReadFileVCompact(HFILE file) {
    LONG start = _llseek(file, 0, FILE_CURRENT);
    WORD device = DM_DevCreFil(DM_DEV_READ, nullptr, file);
    WORD block = device ? IG_VCptFromFlat(device) : 0;
    if (device) DM_DevRemove(FALSE, &device);
    // Not a flattened block: perhaps a drawing of the old native format.
    if (!block && start >= 0) block = blockOfOldDrawing(readOldFile(file, start));
    if (!block) return exportFailed("EG_ReadFileVCompact");
    SG_UnlockSeg(block);
    return block;
}

HGLOBAL EG_WriteMemVCompact(DWORD block) {
    Unlock u{handleOf(block)};
    WORD device = IG_VCptIsVCpt(handleOf(block)) ? DM_DevCreMem(DM_DEV_WRITE, nullptr) : 0;
    if (!device) return exportFailed("EG_WriteMemVCompact"), nullptr;
    if (IG_VCptToFlat(device, handleOf(block)) != 0) {
        DM_DevRemove(TRUE, &device);
        return exportFailed("EG_WriteMemVCompact"), nullptr;
    }
    HGLOBAL memory = DM_DevHandle(device);
    DM_DevRemove(FALSE, &device);
    return memory;
}

DWORD EG_ReadMemVCompact(HGLOBAL memory) {
    WORD device = memory ? DM_DevCreMem(DM_DEV_READ, memory) : 0;
    WORD block = device ? IG_VCptFromFlat(device) : 0;
    if (device) DM_DevRemove(FALSE, &device);
    if (!block && memory) {
        // Not a flattened block: a 16-bit compact image, converted through its checks.
        const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(memory));
        if (bytes) {
            block = blockOfOldDrawing(IG_CompactOldToNew(0, nullptr, bytes, GlobalSize(memory)));
            GlobalUnlock(memory);
        }
    }
    if (!block) return exportFailed("EG_ReadMemVCompact");
    SG_UnlockSeg(block);
    return block;
}

} // extern "C"
