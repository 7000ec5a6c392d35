// Painting a sheet of 5,000 entities with every drawing callback routed to the document,
// against the sheet library drawing the same sheet by itself; filling a palette from a
// 500-symbol library, against drawing the same graphics into pictures of the same size.
#include "drawdocs/doc_folio.h"
#include "drawdocs/symbol_palette.h"

#include <benchmark/benchmark.h>
#include <sheetset/sheetset.h>
#include <sketch/sketch.h>
#include <symlib/symlib.h>

#include <string>
#include <unistd.h>
#include "busplan/scratch_folder.h"

namespace {

WORD BoxGraphic(LONG half) {
    WORD drawing = EG_InitSketch();
    RECT r{-half, half, half, -half};
    EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    POINT line[2] = {{-half, -half}, {half, half}};
    EG_CreateSegment(drawing, nullptr, line, FALSE);
    const DWORD block = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    return WORD(block);
}

// A library of `count` boxes named B0, B1, ...
WORD BoxLibrary(int count) {
    WORD library = BG_BibCreate();
    for (int i = 0; i < count; ++i)
        BG_SymCreate(library, ("B" + std::to_string(i)).c_str(), BoxGraphic(100 + i % 50), "Boite", 0, 0);
    return library;
}

// A sheet document holding 5,000 symbols in a grid.
class Sheet {
public:
    Sheet() : library_(BoxLibrary(1)) {
        for (int i = 0; i < 5000; ++i) {
            const POINT at{-15000 + (i % 100) * 300, -15000 + (i / 100) * 300};
            FL_EdtCreSym(document_.GetFolio(), library_, "B0", 0, &at);
            RECT placed{};
            int accepted = 0;
            FL_EdtValid_New(document_.GetFolio(), &placed, &accepted);
        }
        FL_LstSelRemove(document_.GetFolio(), nullptr);
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, 256, 256);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, 32000, 32000, nullptr);
        SetViewportExtEx(dc_, 256, -256, nullptr);
        SetViewportOrgEx(dc_, 128, 128, nullptr);
    }
    ~Sheet() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        BG_BibDelete(&library_);
    }
    CDocFolio& document() { return document_; }
    void Paint() {
        RECT device{0, 0, 256, 256};
        document_.Paint(dc_, &device, 0);
    }

private:
    CDocFolio document_;
    WORD library_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

Sheet& SharedSheet() {
    static Sheet sheet;
    return sheet;
}

void PaintSheetDefault(benchmark::State& state) {
    Sheet& sheet = SharedSheet();
    sheet.document().SetDrawCallbacks(0);
    for (auto _ : state)
        sheet.Paint();
}
BENCHMARK(PaintSheetDefault)->Unit(benchmark::kMillisecond);

void PaintSheetRouted(benchmark::State& state) {
    Sheet& sheet = SharedSheet();
    sheet.document().SetDrawCallbacks(0x3F);
    for (auto _ : state)
        sheet.Paint();
    sheet.document().SetDrawCallbacks(0);
}
BENCHMARK(PaintSheetRouted)->Unit(benchmark::kMillisecond);

const std::string& LibraryOf500() {
    static const std::string path = [] {
        static const busplan::ScratchFolder folder("drawdocs_bench_");
        std::string file = folder.file("library.bib");
        WORD library = BoxLibrary(500);
        BG_BibFicSav(library, file.c_str(), 0);
        BG_BibDelete(&library);
        return file;
    }();
    return path;
}

void FillPalette(benchmark::State& state) {
    const std::string& file = LibraryOf500();
    for (auto _ : state) {
        CSymbolPalette* palette = new CSymbolPalette;
        palette->FillFromLibrary(file.c_str());
        benchmark::DoNotOptimize(palette->m_adwSymbols.GetSize());
        delete palette;
    }
}
BENCHMARK(FillPalette)->Unit(benchmark::kMillisecond);

// The floor: the library read and each graphic drawn into a 24 x 23 picture.
void DrawSymbolsIntoPictures(benchmark::State& state) {
    const std::string& file = LibraryOf500();
    for (auto _ : state) {
        WORD library = BG_BibFicRst(file.c_str(), 0, nullptr);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        for (DWORD symbol = 0; (symbol = BG_SymGetNxt(library, symbol)) != 0;) {
            WORD graphic = 0;
            BG_SymGetDef(library, symbol, nullptr, nullptr, &graphic, nullptr, nullptr, nullptr);
            HBITMAP picture = CreateCompatibleBitmap(screen, 24, 23);
            HGDIOBJ old = SelectObject(memory, picture);
            RECT rect{};
            EG_VCompactGetRect(graphic, TRUE, &rect);
            SetMapMode(memory, MM_ANISOTROPIC);
            SetWindowOrgEx(memory, rect.left, rect.top, nullptr);
            SetWindowExtEx(memory, rect.right - rect.left, rect.bottom - rect.top, nullptr);
            SetViewportExtEx(memory, 23, 22, nullptr);
            EG_VCompactDraw(memory, graphic, 0, DWORD(-1), FALSE, FALSE, nullptr, nullptr, 1.0, 1.0, 0);
            SelectObject(memory, old);
            DeleteObject(picture);
        }
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        BG_BibDelete(&library);
    }
}
BENCHMARK(DrawSymbolsIntoPictures)->Unit(benchmark::kMillisecond);

} // namespace
