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

} // namespace gdi32
