// Reads an outside file as a picture (.BMP, or a metafile with or without its placeable
// header), then uses the bitmap: measured, turned, drawn and freed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dib.h"
#include "memguard/memguard.h"
#include "third_party_leaks.h"
#include "busplan/scratch_folder.h"

using namespace sketch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const busplan::ScratchFolder folder("sketch_picture_fuzz_");
    static const std::string file = folder.file("input");
    const char* path = file.c_str();
    FILE* f = std::fopen(path, "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    double scale = 1.0;
    HGLOBAL dib = DIB_FromFile(path, &scale);
    if (!dib) return 0;
    RECT r{};
    // Rotation works pixel by pixel: kept to pictures of fuzzing size.
    if (DIB_GetBitRect(dib, &r) == 0 && int64_t(r.right) * r.top <= 100000) DIB_Rotate(1, &dib);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT where{0, 0, 32, 32};
    DIB_Draw(dc, dib, &where);
    if (HPALETTE palette = DIB_CreatePal(dib)) DeleteObject(palette);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    _MEM_Free(dib, MEM_HERE);
    return 0;
}
