// Pictures come from catalogues and settings: any bytes read as a bitmap file are made into
// a palette and a device bitmap and painted at natural size and stretched, and taken as
// the shared palette, and shown as the toolbar's logo.
#include "cnavi/dib.h"
#include "cnavi/logo_btn.h"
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

    cnavi::CLogoBtn logo;
    if (logo.Create(path.c_str(), CRect(0, 0, 40, 30), fuzzFrame(), 1300)) {
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_BUTTON;
        draw.hwndItem = logo.GetSafeHwnd();
        draw.hDC = canvas.dc.GetSafeHdc();
        draw.rcItem = {0, 0, 40, 30};
        logo.DrawItem(&draw);
    }
    logo.DestroyWindow();
    return 0;
}
