// Reads any bytes as a page-grid sheet file with a work-area rectangle, then paints it on
// a screen and as printed pages. A damaged file must end in a refusal that keeps the
// document's sheet and drawing, never in a crash, an overrun, a leak or a long loop; the
// grid read from a title block is checked before any border is drawn or page printed.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "drawdocs/doc_folio_dl.h"
#include "busplan/scratch_folder.h"

namespace {

void Paint(CDocFolioDl& document, HDC dc, DWORD pageWord) {
    RECT device{0, 0, 64, 64};
    document.Paint(dc, &device, pageWord != 0 ? reinterpret_cast<LPARAM>(&pageWord) : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // A folder per process: runs of the fuzzer in parallel never share it.
    static const busplan::ScratchFolder folder("drawdocs_folio_fuzz_");
    static const std::string path = folder.file("input.fol");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CDocFolioDl document(TRUE);
    RECT work{};
    document.Open(&work, path.c_str(), 0);
    std::remove(path.c_str());

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 64000, 64000, nullptr);
    SetViewportExtEx(dc, 64, -64, nullptr);
    Paint(document, dc, 0);
    // The page word from the data's last bytes: any position, any number.
    DWORD word = 0x0101;
    if (size >= 2) word = DWORD(data[size - 1]) | (DWORD(data[size - 2]) << 8);
    Paint(document, dc, word);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return 0;
}
