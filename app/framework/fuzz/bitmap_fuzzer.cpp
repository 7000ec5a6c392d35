// Any bytes as the splash window's bitmap file: a bitmap or null, never a read outside
// the bytes.
#include "bitmap_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (HBITMAP bitmap = LireBitmapOctets(data, size)) ::DeleteObject(bitmap);
    return 0;
}
