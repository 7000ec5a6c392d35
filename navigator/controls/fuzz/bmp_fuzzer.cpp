// Pictures come from catalogues and settings: any bytes read as a bitmap file are made into
// a palette and a device bitmap and painted at natural size and stretched, and taken as
// the shared palette.
#include "cnavi/dib.h"
#include "fuzz_file.h"
#include "fuzz_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("picture.bmp", data, size);
    const HFILE file = ::_lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return 0;
    cnavi::CDib dib;
    dib.Read(file);
    ::_llseek(file, 0, FILE_BEGIN);
    cnavi::CDib::LoadSharedPalette(file);
    ::_lclose(file);

    FuzzCanvas canvas(64, 48);
    if (HPALETTE palette = dib.CreatePalette()) ::DeleteObject(palette);
    if (HBITMAP bitmap = dib.CreateBitmap(canvas.dc.GetSafeHdc(), cnavi::CDib::GetSharedPalette())) ::DeleteObject(bitmap);
    dib.Paint(&canvas.dc, FALSE, 0, 0, 0, 0);
    dib.Paint(&canvas.dc, TRUE, 2, 2, 40, 30);
    return 0;
}
