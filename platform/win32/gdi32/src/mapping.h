// Logical-to-device mapping: the window and viewport of a device context, with the
// adjustments Windows makes for the fixed and isotropic modes.
#pragma once

#include <windows.h>

#include <cmath>

namespace gdi32 {

// Device facts the metric modes and the isotropic adjustment depend on.
struct DeviceGeometry {
    int horzRes, vertRes;       // pixels
    int horzSizeMm, vertSizeMm; // millimetres
    int logPixelsX, logPixelsY; // dots per inch
};

struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0}, viewportOrg{0, 0};
    SIZE windowExt{1, 1}, viewportExt{1, 1};
};

// A scale and offset applied after the viewport, in device units. Identity except while
// an enhanced metafile plays back, when it maps the recorded device onto the target.
struct Placement {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    bool identity() const { return sx == 1 && sy == 1 && tx == 0 && ty == 0; }
};

// Sets the extents that a fixed mode implies (and MM_TEXT's 1:1); keeps them for
// MM_ANISOTROPIC; takes MM_LOMETRIC's for MM_ISOTROPIC, as Windows does.
void applyMapMode(Mapping& m, int mode, const DeviceGeometry& g);
// Shrinks one viewport extent so that a logical unit is as long in x as in y.
void adjustIsotropic(Mapping& m, const DeviceGeometry& g);
bool extentsFixed(const Mapping& m); // SetWindowExtEx/SetViewportExtEx are ignored

// Largest device coordinate a conversion gives: far beyond any surface (at most 32767
// pixels), within what Cairo's 24.8 fixed-point paths hold, and small enough that a
// coordinate plus or minus a few pixels cannot overflow.
constexpr LONG coordinateLimit = 1 << 22;

// Round half up, as device coordinates in 28.4 fixed point round; saturates at the limit
// (a NaN, from a degenerate mapping, gives the lower limit).
inline LONG roundHalfUp(double v, LONG limit = coordinateLimit) {
    double f = std::floor(v + 0.5);
    if (!(f >= -limit)) return -limit;
    if (f > limit) return limit;
    return LONG(f);
}

double toDeviceX(const Mapping& m, const Placement& p, double x);
double toDeviceY(const Mapping& m, const Placement& p, double y);
POINT toDevice(const Mapping& m, const Placement& p, POINT lp);
POINT toLogical(const Mapping& m, const Placement& p, POINT dp);
// Device length of a logical length along x (pen widths) or y (font heights), unsigned.
double scaleX(const Mapping& m, const Placement& p);
double scaleY(const Mapping& m, const Placement& p);
// True when logical y grows upwards on the device.
bool yAxisUp(const Mapping& m, const Placement& p);

} // namespace gdi32
