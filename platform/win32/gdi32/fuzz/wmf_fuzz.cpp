// Fuzz target: Windows metafile bytes (with or without the 22-byte placeable header in
// front, as picture files carry them), read, enumerated and played on a small bitmap.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "third_party_leaks.h"

namespace {

int countRecords(HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return record->rdFunction != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 22 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 && data[3] == 0x9A) {
        data += 22;
        size -= 22;
    }
    HMETAFILE mf = SetMetaFileBitsEx(UINT(size), data);
    if (!mf) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bm = CreateCompatibleBitmap(screen, 64, 64);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bm);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 64, 64, nullptr);
    int records = 0;
    EnumMetaFile(dc, mf, countRecords, reinterpret_cast<LPARAM>(&records));
    PlayMetaFile(dc, mf);
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    DeleteMetaFile(mf);
    return 0;
}
