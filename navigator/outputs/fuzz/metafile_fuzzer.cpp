// Drawings come from catalogues: any bytes must load as a metafile or as none, and what
// loads must play into a small DC at the drawing control's anisotropic mapping.
#include "cnavi/nav_utils.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("drawing.wmf", data, size);
    HFILE file = ::_lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return 0;
    RECT rect = {0, 10000, 10000, 0};
    HMETAFILE metafile = cnavi::LoadMetafile(file, rect);
    ::_lclose(file);
    if (metafile == nullptr) return 0;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16, 16);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SetMapMode(memory, MM_ANISOTROPIC);
    ::SetWindowOrgEx(memory, rect.left, rect.top, nullptr);
    ::SetWindowExtEx(memory, rect.right - rect.left, rect.bottom - rect.top, nullptr);
    ::SetViewportExtEx(memory, 16, 16, nullptr);
    ::PlayMetaFile(memory, metafile);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::DeleteMetaFile(metafile);
    return 0;
}
