// Logical-to-device mapping: the window and viewport of a device context, with the
// adjustments Windows makes for the fixed and isotropic modes.
#pragma once

#include <windows.h>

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

// Round half up, as device coordinates in 28.4 fixed point round.
inline LONG roundHalfUp(double v) {
    double f = v + 0.5;
    LONG r = LONG(f);
    return (double(r) > f) ? r - 1 : r;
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
