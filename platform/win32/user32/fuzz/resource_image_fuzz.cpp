// Fuzz target: the readers of resources that a module's image or another program hands
// over: icon and cursor images and their group directories, packed DIBs, and the walk of
// version-information trees. The first byte picks the reader; any bytes must be read or
// refused, never read past their end.
#include "icon_directory.h"
#include "packed_dib.h"
#include "version_block.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t reader = data[0];
    // A copy of exactly the rest, so that a read past it is caught.
    std::vector<uint8_t> bytes(data + 1, data + size);
    uint8_t* rest = bytes.data();
    const size_t length = bytes.size();
    switch (reader % 5) {
    case 0:
    case 1:
        if (HICON icon = user32::iconFromImage(rest, length, reader % 5 == 0)) {
            HDC dc = CreateCompatibleDC(nullptr);
            DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
            DeleteDC(dc);
            DestroyIcon(icon);
        }
        break;
    case 2:
        user32::lookupImageId(rest, length, reader & 0x80, 32, 32);
        break;
    case 3: {
        user32::PackedDib dib;
        if (user32::readPackedDib(rest, length, -1, dib) && size_t(dib.width) * size_t(dib.height < 0 ? -dib.height : dib.height) < 4096) {
            std::vector<uint32_t> info = user32::infoWithHeight(dib, dib.height);
            if (HBITMAP bitmap = user32::bitmapFromDib(info.data(), dib.bits, false)) DeleteObject(bitmap);
        }
        break;
    }
    default: {
        kernel32::VersionValue value;
        for (const char* path : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904E4\\CompanyName",
                                 "\\StringFileInfo", "\\\\a\\\\"})
            kernel32::findVersionValue(rest, length, path, value);
        break;
    }
    }
    return 0;
}
