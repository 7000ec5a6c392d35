// LoadImage for bitmaps: a ".bmp" file read whole and checked, or a module's bitmap.
#include "packed_dib.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

HANDLE WINAPI LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT flags) {
    if (type != IMAGE_BITMAP || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!(flags & LR_LOADFROMFILE)) return LoadBitmap(instance, name);
    std::string path = win32HostPath(name);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // A picture file is read whole, within a bound no picture of an item reaches.
    constexpr size_t kMax = 64u << 20;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= kMax;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    user32::PackedDib dib;
    if (bytes.size() > kMax || bytes.size() < 14 || bytes[0] != 'B' || bytes[1] != 'M' ||
        !user32::readPackedDib(bytes.data() + 14, bytes.size() - 14, -1, dib)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::vector<uint32_t> info = user32::infoWithHeight(dib, dib.height);
    return user32::bitmapFromDib(info.data(), dib.bits, false);
}
