// Transformations restricted to quarter turns: scales, then a rotation by a whole number
// of quarter turns about the origin, then a translation. Rectangles stay rectangles under
// them, which is why the engine applies no other angle.
#include <cmath>
#include <utility>

#include "geometry.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

constexpr double kScaleTolerance = 0.0001;

// Quarter turns of an angle that is a multiple of 900, brought into 0..3.
int quarterTurns(short angle) { return ((angle / 900) % 4 + 4) % 4; }

// A point turned counter-clockwise about the origin by q quarter turns, then moved; the
// results stay within the 32-bit range.
POINT turnAndMove(const POINT& p, int q, int64_t dx, int64_t dy) {
    int64_t x = p.x, y = p.y;
    for (int k = 0; k < q; ++k) std::swap(x, y), x = -x;
    return POINT{clampLong(double(x + dx)), clampLong(double(y + dy))};
}

} // namespace

LONG IG_NearestInt(double value) {
    // A coordinate scaled out of the 32-bit range stays at its end of the range.
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return LONG(-2147483647 - 1);
    if (value > 0) return LONG(value + 0.5);
    if (value < 0) return LONG(value - 0.5);
    return 0;
}

int IG_TransfPoints(const EgTransform* transform, int count, POINT* points) {
    if (!transform) return 1;
    if (transform->angle % 900 != 0) return 0;
    int q = quarterTurns(transform->angle);
    bool scaleX = std::fabs(transform->xScale - 1) > kScaleTolerance;
    bool scaleY = std::fabs(transform->yScale - 1) > kScaleTolerance;
    for (int i = 0; i < count; ++i) {
        POINT& p = points[i];
        if (scaleX) p.x = IG_NearestInt(p.x * transform->xScale);
        if (scaleY) p.y = IG_NearestInt(p.y * transform->yScale);
        p = turnAndMove(p, q, transform->dx, transform->dy);
    }
    return 1;
}

int IG_TransfInvPoints(const EgTransform* transform, int count, POINT* points) {
    if (!transform) return 1;
    if (transform->angle % 900 != 0) return 0;
    if (std::fabs(transform->xScale) <= 1e-5 || std::fabs(transform->yScale) <= 1e-5) return 0;
    int q = quarterTurns(transform->angle);
    bool scaleX = std::fabs(transform->xScale - 1) > kScaleTolerance;
    bool scaleY = std::fabs(transform->yScale - 1) > kScaleTolerance;
    for (int i = 0; i < count; ++i) {
        POINT& p = points[i];
        p = turnAndMove(turnAndMove(p, 0, -int64_t(transform->dx), -int64_t(transform->dy)), (4 - q) % 4, 0, 0);
        if (scaleX) p.x = clampLong(p.x / transform->xScale);
        if (scaleY) p.y = clampLong(p.y / transform->yScale);
    }
    return 1;
}

int IG_TransfRightAngle(short angle, int* cosine, int* sine) {
    static constexpr int cosines[4] = {1, 0, -1, 0};
    static constexpr int sines[4] = {0, 1, 0, -1};
    int a = (angle % 3600 + 3600) % 3600;
    if (a % 900 > 2) {
        *cosine = *sine = 0;
        return 0;
    }
    *cosine = cosines[a / 900];
    *sine = sines[a / 900];
    return 1;
}

int IG_TransfCompose(const EgTransform* first, const EgTransform* second, EgTransform* out) {
    POINT t{first->dx, first->dy};
    if (!IG_TransfPoints(second, 1, &t)) return 0;
    EgTransform result;
    result.dx = t.x;
    result.dy = t.y;
    result.angle = short(((first->angle + second->angle) % 3600 + 3600) % 3600);
    int cosine = 0, sine = 0;
    if (IG_TransfRightAngle(short(-first->angle), &cosine, &sine)) {
        result.xScale = first->xScale * (cosine ? second->xScale : second->yScale);
        result.yScale = first->yScale * (sine ? second->xScale : second->yScale);
    } else if (std::fabs(second->xScale - second->yScale) < kScaleTolerance) {
        result.xScale = first->xScale * second->xScale;
        result.yScale = first->yScale * second->xScale;
    } else {
        // No composition keeps a rectangle here; keep each axis's own product.
        result.xScale = first->xScale * second->xScale;
        result.yScale = first->yScale * second->yScale;
    }
    *out = result;
    return 1;
}

bool transformRect(const EgTransform* transform, RECT& rect) {
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    if (!IG_TransfPoints(transform, 2, corners)) return false;
    rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    QO_RcCorrect(&rect);
    return true;
}

} // namespace sketch
