// Block transfers: every operation that combines a source picture (a DIB, another DC's
// surface) or the brush with the destination pixel by pixel under a ternary raster code.
#pragma once

#include <windows.h>

#include "raster.h"

namespace gdi32 {

// The source rectangle in source pixels (rows from the top); a negative size mirrors.
struct SourceRect {
    double x, y, w, h;
};

// Samples the source at whole pixel (u, v); false where there is no source pixel.
class Sampler {
public:
    virtual ~Sampler() = default;
    virtual bool at(long long u, long long v, uint32_t& out) const = 0;
    // The `count` pixels from (u, v) rightwards as they are copied, or null when the source
    // cannot hand them out as one row (outside it, or converted pixel by pixel). The
    // pointer holds until the next call.
    virtual const uint32_t* row(long long u, long long v, long long count) const {
        (void)u, (void)v, (void)count;
        return nullptr;
    }
    // Whether `row` hands out those pixels, without making them.
    virtual bool hasRow(long long u, long long v, long long count) const { return row(u, v, count) != nullptr; }
};

// Transfers to the device rectangle between corners d1 and d2 (d2 excluded; a corner
// order that is reversed mirrors), under the raster code `rop`.
void blit(DeviceContext& dc, POINT d1, POINT d2, const SourceRect* src, const Sampler* sampler, DWORD rop);

} // namespace gdi32
