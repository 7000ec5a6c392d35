// The rectangle a resize handle gives for a pointer position: the sides the handle moves
// follow the pointer without crossing the opposite sides; with corner handles only, the
// old proportions are kept (the largest such rectangle in the dragged box).
#include "drawdocs/doc_base.h"

#include <cmath>
#include <cstdlib>

namespace {

// The position of handle 1 to 8 on the rectangle; (0, 0) for another code.
POINT HandlePosition(const RECT& r, int handle) {
    const LONG midX = r.left + (r.right - r.left) / 2;
    const LONG midY = r.bottom + (r.top - r.bottom) / 2;
    switch (handle) {
    case 1: return {r.left, r.top};
    case 2: return {midX, r.top};
    case 3: return {r.right, r.top};
    case 4: return {r.left, midY};
    case 5: return {r.right, midY};
    case 6: return {r.left, r.bottom};
    case 7: return {midX, r.bottom};
    case 8: return {r.right, r.bottom};
    default: return {0, 0};
    }
}

} // namespace

void CDocBas::ComputeResizeRect(POINT* point, const RECT* oldRect, int handle, BOOL withMiddle, POINT* fixed,
                                RECT* newRect, BOOL fromAnchor) {
    if (point == nullptr || oldRect == nullptr || newRect == nullptr)
        return;
    handle &= ~16;
    const RECT old = *oldRect;
    RECT r = old;
    POINT p = *point;
    if (fromAnchor && handle >= 1 && handle <= 8) {
        const POINT at = HandlePosition(old, handle);
        p.x += at.x - m_ptAnchor.x;
        p.y += at.y - m_ptAnchor.y;
    }
    const bool movesLeft = handle == 1 || handle == 4 || handle == 6;
    const bool movesRight = handle == 3 || handle == 5 || handle == 8;
    const bool movesTop = handle == 1 || handle == 2 || handle == 3;
    const bool movesBottom = handle == 6 || handle == 7 || handle == 8;
    if (movesLeft && p.x < old.right)
        r.left = p.x;
    if (movesRight && p.x > old.left)
        r.right = p.x;
    if (movesTop && p.y > old.bottom)
        r.top = p.y;
    if (movesBottom && p.y < old.top)
        r.bottom = p.y;
    POINT anchor{};
    switch (handle) {
    case 1: case 2: case 4: anchor = {old.right, old.bottom}; break;
    case 3: anchor = {old.left, old.bottom}; break;
    case 5: case 7: case 8: anchor = {old.left, old.top}; break;
    case 6: anchor = {old.right, old.top}; break;
    default: *newRect = r; return;
    }
    if (fixed != nullptr)
        *fixed = anchor;
    *newRect = r;
    if (withMiddle)
        return;
    const double h0 = double(old.top) - old.bottom;
    if (h0 == 0)
        return;
    const double ratio = std::fabs(double(old.right) - old.left) / std::fabs(h0);
    if (ratio == 0)
        return;
    double w = double(r.right) - r.left;
    double h = double(r.top) - r.bottom;
    if (std::fabs(w) > std::fabs(h) * ratio)
        w = std::copysign(std::round(std::fabs(h) * ratio), w);
    else
        h = std::copysign(std::round(std::fabs(w) / ratio), h);
    const LONG wi = LONG(w);
    const LONG hi = LONG(h);
    switch (handle) {
    case 1: newRect->left = anchor.x - wi; newRect->top = anchor.y + hi; break;
    case 3: newRect->right = anchor.x + wi; newRect->top = anchor.y + hi; break;
    case 6: newRect->left = anchor.x - wi; newRect->bottom = anchor.y - hi; break;
    case 8: newRect->right = anchor.x + wi; newRect->bottom = anchor.y - hi; break;
    default: break;
    }
}
