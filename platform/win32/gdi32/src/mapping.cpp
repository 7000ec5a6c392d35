// Mapping arithmetic. Conversions are done in double precision and rounded once at the
// end, so that a point converted to device units and back comes home whenever a logical
// unit is at least one pixel.
#include "mapping.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace gdi32 {

namespace {

// Window and viewport extents for a metric mode whose unit is one `unitsPerTenMetres`-th
// of ten metres; the ratio is kept exact with the gcd taken out.
void setFixed(Mapping& m, const DeviceGeometry& g, long long unitsPerTenMetres) {
    long long wx = (long long)g.horzSizeMm * unitsPerTenMetres, vx = (long long)g.horzRes * 10000;
    long long wy = (long long)g.vertSizeMm * unitsPerTenMetres, vy = (long long)g.vertRes * 10000;
    long long gx = std::gcd(wx, vx), gy = std::gcd(wy, vy);
    m.windowExt = SIZE{LONG(wx / gx), LONG(wy / gy)};
    m.viewportExt = SIZE{LONG(vx / gx), LONG(-(vy / gy))};
}

long long mulDivRound(long long a, long long b, long long c) {
    if (c == 0) return 0;
    long long n = a * b;
    bool negative = (n < 0) != (c < 0);
    long long q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
    return negative ? -q : q;
}

} // namespace

void applyMapMode(Mapping& m, int mode, const DeviceGeometry& g) {
    int previous = m.mode;
    m.mode = mode;
    switch (mode) {
    case MM_TEXT:
        m.windowExt = SIZE{1, 1};
        m.viewportExt = SIZE{1, 1};
        break;
    case MM_LOMETRIC: setFixed(m, g, 100000); break;        // 0.1 mm
    case MM_HIMETRIC: setFixed(m, g, 1000000); break;       // 0.01 mm
    case MM_LOENGLISH:
    case MM_HIENGLISH:
    case MM_TWIPS: break; // below
    case MM_ISOTROPIC:
        if (previous != MM_ISOTROPIC && previous != MM_ANISOTROPIC) setFixed(m, g, 100000);
        break;
    case MM_ANISOTROPIC:
    default:
        break;
    }
    // English units are not a whole number of units per ten metres: take the exact
    // ratio from 1 inch = 25.4 mm.
    if (mode == MM_LOENGLISH || mode == MM_HIENGLISH || mode == MM_TWIPS) {
        long long perInch = mode == MM_LOENGLISH ? 100 : mode == MM_HIENGLISH ? 1000 : 1440;
        long long wx = (long long)g.horzSizeMm * perInch * 10, vx = (long long)g.horzRes * 254;
        long long wy = (long long)g.vertSizeMm * perInch * 10, vy = (long long)g.vertRes * 254;
        long long gx = std::gcd(wx, vx), gy = std::gcd(wy, vy);
        m.windowExt = SIZE{LONG(wx / gx), LONG(wy / gy)};
        m.viewportExt = SIZE{LONG(vx / gx), LONG(-(vy / gy))};
    }
}

bool extentsFixed(const Mapping& m) { return m.mode != MM_ISOTROPIC && m.mode != MM_ANISOTROPIC; }

void adjustIsotropic(Mapping& m, const DeviceGeometry& g) {
    if (m.mode != MM_ISOTROPIC || m.windowExt.cx == 0 || m.windowExt.cy == 0) return;
    // Pixels per logical unit in each direction, in device-independent length (pixels
    // over dots per inch), compared by cross multiplication.
    long long xDim = (long long)std::llabs(m.viewportExt.cx) * g.logPixelsY * std::llabs(m.windowExt.cy);
    long long yDim = (long long)std::llabs(m.viewportExt.cy) * g.logPixelsX * std::llabs(m.windowExt.cx);
    if (xDim > yDim) {
        long long cx = mulDivRound(mulDivRound(m.windowExt.cx, m.viewportExt.cy, m.windowExt.cy), g.logPixelsX, g.logPixelsY);
        cx = std::llabs(cx);
        m.viewportExt.cx = LONG(m.viewportExt.cx < 0 ? -cx : cx);
    } else if (yDim > xDim) {
        long long cy = mulDivRound(mulDivRound(m.windowExt.cy, m.viewportExt.cx, m.windowExt.cx), g.logPixelsY, g.logPixelsX);
        cy = std::llabs(cy);
        m.viewportExt.cy = LONG(m.viewportExt.cy < 0 ? -cy : cy);
    }
}

double toDeviceX(const Mapping& m, const Placement& p, double x) {
    double d = (x - m.windowOrg.x) * m.viewportExt.cx / m.windowExt.cx + m.viewportOrg.x;
    return d * p.sx + p.tx;
}

double toDeviceY(const Mapping& m, const Placement& p, double y) {
    double d = (y - m.windowOrg.y) * m.viewportExt.cy / m.windowExt.cy + m.viewportOrg.y;
    return d * p.sy + p.ty;
}

POINT toDevice(const Mapping& m, const Placement& p, POINT lp) {
    return POINT{roundHalfUp(toDeviceX(m, p, lp.x)), roundHalfUp(toDeviceY(m, p, lp.y))};
}

POINT toLogical(const Mapping& m, const Placement& p, POINT dp) {
    double dx = (dp.x - p.tx) / p.sx, dy = (dp.y - p.ty) / p.sy;
    double x = (dx - m.viewportOrg.x) * m.windowExt.cx / m.viewportExt.cx + m.windowOrg.x;
    double y = (dy - m.viewportOrg.y) * m.windowExt.cy / m.viewportExt.cy + m.windowOrg.y;
    // Logical coordinates keep the whole 32-bit range, less a margin against overflow.
    return POINT{roundHalfUp(x, 1 << 30), roundHalfUp(y, 1 << 30)};
}

double scaleX(const Mapping& m, const Placement& p) {
    return std::fabs(double(m.viewportExt.cx) / m.windowExt.cx * p.sx);
}

double scaleY(const Mapping& m, const Placement& p) {
    return std::fabs(double(m.viewportExt.cy) / m.windowExt.cy * p.sy);
}

bool yAxisUp(const Mapping& m, const Placement& p) {
    return (double(m.viewportExt.cy) / m.windowExt.cy * p.sy) < 0;
}

} // namespace gdi32
