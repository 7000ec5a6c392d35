// Integer points and rectangles of drawing coordinates (y axis up).
#include <algorithm>
#include <cstdint>

#include "toolbelt/geometry.h"
#include "toolbelt_internal.h"

using toolbelt::includePoint;
using toolbelt::truncToLong;

namespace {

// Exact cosine and sine of a number of quarter turns.
void quarterTurn(int quarters, int& cosine, int& sine) {
    static const int cosines[4] = {1, 0, -1, 0};
    static const int sines[4] = {0, 1, 0, -1};
    int q = ((quarters % 4) + 4) % 4;
    cosine = cosines[q];
    sine = sines[q];
}

// Turns and moves are computed in 64 bits: a point far from the centre or moved far would
// overflow 32 bits, so the result saturates at the ends of the range instead of wrapping.
LONG saturated(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

POINT rotated(const POINT& p, const POINT& centre, int cosine, int sine) {
    int64_t dx = int64_t(p.x) - centre.x, dy = int64_t(p.y) - centre.y;
    return POINT{saturated(centre.x + dx * cosine - dy * sine), saturated(centre.y + dy * cosine + dx * sine)};
}

bool isEmpty(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

} // namespace

extern "C" {

void QO_PtTranslate(const POINT* delta, int count, POINT* points) {
    if (!delta || !points) return;
    for (int i = 0; i < count; ++i) {
        points[i].x = saturated(int64_t(points[i].x) + delta->x);
        points[i].y = saturated(int64_t(points[i].y) + delta->y);
    }
}

void QO_PtRotate90(int quarters, const POINT* centre, int count, POINT* points) {
    if (!points) return;
    int cosine, sine;
    quarterTurn(quarters, cosine, sine);
    POINT origin = centre ? *centre : POINT{0, 0};
    for (int i = 0; i < count; ++i) points[i] = rotated(points[i], origin, cosine, sine);
}

int QO_PtIsInRect(const POINT* p, const RECT* r) {
    if (!p || !r) return 0;
    return r->left <= p->x && p->x <= r->right && r->bottom <= p->y && p->y <= r->top;
}

int QO_PtPntOnSeg(const POINT* p, const POINT* a, const POINT* b) {
    if (!p || !a || !b) return 0;
    if (a->y == b->y)
        return p->y == a->y && std::min(a->x, b->x) <= p->x && p->x <= std::max(a->x, b->x);
    if (a->x == b->x)
        return p->x == a->x && std::min(a->y, b->y) <= p->y && p->y <= std::max(a->y, b->y);
    return 0;
}

int QO_PtOnRectLim(const POINT* p, const RECT* r) {
    if (!QO_PtIsInRect(p, r)) return 0;
    int vertical = p->y == r->top ? -4 : p->y == r->bottom ? -2 : 1;
    int horizontal = p->x == r->right ? -3 : p->x == r->left ? -1 : 1;
    int code = vertical * horizontal;
    return code == 1 ? 0 : code;
}

void QO_PtCopy(int count, const POINT* source, POINT* target) {
    if (!target) return;
    for (int i = 0; i < count; ++i) target[i] = source ? source[i] : POINT{0, 0};
}

void QO_Pt16to32(const short source[2], POINT* target) {
    if (!source || !target) return;
    *target = POINT{source[0], source[1]};
}

RECT* QO_RcTranslate(const POINT* delta, RECT* r) {
    if (!r || !delta) return r;
    r->left = saturated(int64_t(r->left) + delta->x);
    r->right = saturated(int64_t(r->right) + delta->x);
    r->top = saturated(int64_t(r->top) + delta->y);
    r->bottom = saturated(int64_t(r->bottom) + delta->y);
    return r;
}

int QO_RcIntersect(const RECT* a, const RECT* b) {
    if (!a || !b) return 0;
    return a->left < b->right && b->left < a->right && b->bottom < a->top && a->bottom < b->top;
}

int QO_Rc1InterRc2(const RECT* a, const RECT* b, RECT* out) {
    if (!a || !b) return 0;
    if (a->left > b->right || b->left > a->right || a->bottom > b->top || b->bottom > a->top) return 0;
    if (out)
        *out = RECT{std::max(a->left, b->left), std::min(a->top, b->top), std::min(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    return 1;
}

RECT* QO_RcCorrect(RECT* r) {
    if (!r) return r;
    if (r->right < r->left) std::swap(r->left, r->right);
    if (r->top < r->bottom) std::swap(r->top, r->bottom);
    return r;
}

RECT* QO_RcMaximize(const RECT* add, RECT* acc) {
    if (add && acc) toolbelt::maximizeRect(*add, *acc);
    return acc;
}

void QO_RcRctPoints(int count, const POINT* points, RECT* r) {
    if (!r) return;
    *r = RECT{0, 0, 0, 0};
    if (count <= 0 || !points) return;
    *r = RECT{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) includePoint(*r, points[i]);
}

int QO_RcRctCntRct(const RECT* outer, const RECT* inner) {
    if (!outer) return 0;
    if (!inner) return 1;
    return outer->left <= inner->left && inner->right <= outer->right && outer->bottom <= inner->bottom &&
           inner->top <= outer->top;
}

void QO_RcCenter(const RECT* r, POINT* centre) {
    if (!r || !centre) return;
    centre->x = truncToLong((double(r->left) + r->right + 1) / 2);
    centre->y = truncToLong((double(r->bottom) + r->top + 1) / 2);
}

void QO_RcRotate90(int quarters, const POINT* centre, RECT* r) {
    if (!centre || !r) return;
    int cosine, sine;
    quarterTurn(quarters, cosine, sine);
    POINT a = rotated(POINT{r->left, r->top}, *centre, cosine, sine);
    POINT b = rotated(POINT{r->right, r->bottom}, *centre, cosine, sine);
    *r = RECT{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

void QO_RcMaximPnt(int count, const POINT* points, RECT* acc) {
    if (!acc || !points || count <= 0) return;
    if (isEmpty(*acc)) *acc = RECT{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 0; i < count; ++i) includePoint(*acc, points[i]);
}

void QO_RcCopy(const RECT* source, RECT* target) {
    if (!target) return;
    *target = source ? *source : RECT{0, 0, 0, 0};
}

int QO_RcRctCutSeg(const RECT* r, const POINT* a, const POINT* b) {
    if (!r || !a || !b) return 0;
    if (a->x == b->x && r->left <= a->x && a->x <= r->right &&
        std::min(a->y, b->y) <= r->bottom && std::max(a->y, b->y) >= r->top)
        return 1;
    if (a->y == b->y && r->bottom <= a->y && a->y <= r->top &&
        std::min(a->x, b->x) <= r->left && std::max(a->x, b->x) >= r->right)
        return 1;
    return 0;
}

RECT* QO_RcTransform(double sx, double sy, int quarters, const POINT* offset, RECT* r) {
    if (!r) return r;
    r->left = truncToLong(r->left * sx);
    r->right = truncToLong(r->right * sx);
    r->top = truncToLong(r->top * sy);
    r->bottom = truncToLong(r->bottom * sy);
    POINT origin{0, 0};
    QO_RcRotate90(quarters, &origin, r);
    return QO_RcTranslate(offset, r);
}

RECT* QO_RcInflate(RECT* r, int d) {
    if (!r) return r;
    // Coordinates come from drawings: a grown side stops at the 32-bit limits, as a
    // translation does.
    r->left = saturated(int64_t(r->left) - d);
    r->top = saturated(int64_t(r->top) + d);
    r->right = saturated(int64_t(r->right) + d);
    r->bottom = saturated(int64_t(r->bottom) - d);
    return r;
}

int QO_RcIsNull(const RECT* r) {
    if (!r) return 1;
    return r->left == r->right || r->top == r->bottom;
}

void QO_Rc16to32(const short source[4], RECT* target) {
    if (!source || !target) return;
    *target = RECT{source[0], source[1], source[2], source[3]};
}

} // extern "C"
