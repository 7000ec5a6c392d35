// The codes the tracking gestures share with the documents they act on: the Control key of
// the monitor's key flags, and the resize handle code that no handle has.
#pragma once

namespace gesture_codes {

// The Control key in the monitor's key flags (BaoEtatControle).
constexpr int kControlKey = 8;
// No handle hit; added to a handle's code when its resize ends.
constexpr int kNoHandle = 16;

} // namespace gesture_codes
