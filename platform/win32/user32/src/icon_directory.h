// Readers of icon and cursor resources: the group directory that lists a resource's
// images, and one image's bytes. Both are bounded by the size they are given.
#pragma once

#include <windows.h>

#include <cstdint>

namespace user32 {

// The id of the image of the RT_GROUP_ICON / RT_GROUP_CURSOR `directory` (`size` bytes)
// nearest to `width` x `height`; 0 when the directory is malformed or of the other kind.
int lookupImageId(const uint8_t* directory, size_t size, bool icon, int width, int height);

// The icon or cursor of an RT_ICON / RT_CURSOR image; null when malformed.
HICON iconFromImage(const uint8_t* bits, size_t size, bool icon);

} // namespace user32
