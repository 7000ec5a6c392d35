// Any bytes as an animation clip: the reader either refuses them or hands back frames
// whose pixels it has fully measured.
#include <cstddef>
#include <cstdint>

#include "animate_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    comctl::Clip clip;
    if (comctl::readClip(data, size, clip)) {
        size_t expected = size_t(clip.frameCount) * size_t(clip.width) * size_t(clip.height);
        if (clip.pixels.size() != expected) __builtin_trap();
    }
    return 0;
}
