// The clips the animation control plays, in the layer's own resource form (resource type
// "AVI"): a 16-byte header, then the frames side by side in one packed DIB (a bitmap file
// without its 14-byte file header, as BITMAP resources keep it).
//     0  "CLIP"           4  WORD version (1)    6  WORD frame count (1 to 4096)
//     8  WORD frame width 10 WORD frame height   12 DWORD milliseconds per frame (10 to 60000)
// The DIB is frame count x frame width wide and frame height high.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace comctl {

struct Clip {
    int frameCount = 0;
    int width = 0, height = 0;
    UINT frameMilliseconds = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, top-down rows of the whole strip
};

constexpr size_t kClipHeaderBytes = 16;

// Reads a clip of `size` bytes; false when the header, its numbers or the DIB do not hold
// together.
bool readClip(const void* data, size_t size, Clip& clip);

} // namespace comctl
