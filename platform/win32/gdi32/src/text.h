// Text measuring shared by the text calls and the metafile recorders.
#pragma once

#include <memory>
#include <vector>

#include "dc.h"
#include "fonts.h"

namespace gdi32 {

// The DC's selected font realised at the DC's mapping (the system font when none).
std::shared_ptr<RealFont> currentFont(const DeviceContext& dc);
// Device-pixel advance of each character, with the character extra and the caller's
// logical spacing (`dx`, may be null) applied.
std::vector<int> deviceAdvances(const DeviceContext& dc, const RealFont& f, const char* text, int count, const INT* dx);
// The sum of advances, saturated like every device coordinate.
int totalAdvance(const std::vector<int>& advances);

// The direction of the baseline on the device, in radians, for an escapement.
double baselineAngle(const DeviceContext& dc, LONG escapement);
// Where a text's cell lies against its reference point, in device pixels along the
// baseline (before it turns): its left end and its baseline, by the text alignment.
struct TextCell { double left, baseline; };
TextCell textCell(const DeviceContext& dc, const RealFont& f, int width);
// The device pixels covered by the cell of a text `width` pixels wide drawn at logical
// `ref`, turned with the escapement; right and bottom are the last pixels covered.
RECT textDeviceBox(const DeviceContext& dc, const RealFont& f, POINT ref, int width);

} // namespace gdi32
