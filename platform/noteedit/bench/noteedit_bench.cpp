// Laying out and painting a report of 25 and 50 pages against DrawText with DT_WORDBREAK of
// the same paragraphs into the same memory DC; saving and loading a 1 MB document through
// the editor against writing and reading its bytes. Run with repetitions and random
// interleaving so each figure has its floor beside it in the same run.
#include <noteedit/noteedit.h>

#include <benchmark/benchmark.h>
#include <busplan/plain_file_floor.h>
#include <busplan/scratch_folder.h>

#include <string>
#include <vector>

#include "document.h"
#include "layout.h"
#include "rtf.h"

namespace {

constexpr int pageWidth = 816, pageHeight = 1056, margin = 48; // a letter page at 96 dpi
constexpr int paragraphsPerPage = 15;                         // about 60 lines of 10 points

// A paragraph of about 430 characters: six lines at the page's width.
std::string paragraphText(int n)
{
    static const char* words[] = {"module", "d'entr\xe9" "es", "AS-i", "alimentation", "r\xe9seau", "esclave",
                                  "ma\xee" "tre", "adresse", "c\xe2" "ble", "profil", "24", "V", "d\xe9part", "moteur"};
    std::string text;
    for (int i = 0; text.size() < 430; ++i) {
        if (!text.empty()) text += ' ';
        text += words[(n * 7 + i * 3) % 14];
    }
    return text;
}

noteedit::Document report(int pages)
{
    noteedit::Document d;
    for (int i = 0; i < pages * paragraphsPerPage; ++i) {
        noteedit::Paragraph p;
        p.runs.push_back(noteedit::Run{paragraphText(i), i % paragraphsPerPage == 0});
        d.paragraphs.push_back(std::move(p));
    }
    return d;
}

// A memory DC over a page-sized bitmap.
struct PageCanvas {
    PageCanvas()
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, pageWidth, pageHeight);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~PageCanvas()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

void LayoutAndPaintReport(benchmark::State& state)
{
    const noteedit::Document d = report(int(state.range(0)));
    PageCanvas canvas;
    noteedit::LayoutOptions options;
    options.left = options.top = margin;
    options.width = pageWidth - 2 * margin;
    options.pageHeight = pageHeight - margin;
    int pages = 0;
    for (auto _ : state) {
        const noteedit::Layout layout = noteedit::layoutDocument(canvas.dc, d, options);
        for (int page = 0; page < layout.pageCount; ++page) noteedit::paintPage(canvas.dc, d, layout, page, POINT{0, 0});
        pages = layout.pageCount;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(LayoutAndPaintReport)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// The floor: DrawText breaking the same paragraphs at the same width, page by page.
void DrawTextFloor(benchmark::State& state)
{
    const noteedit::Document d = report(int(state.range(0)));
    PageCanvas canvas;
    noteedit::EditorFonts fonts(canvas.dc);
    SetBkMode(canvas.dc, TRANSPARENT);
    for (auto _ : state) {
        int y = margin;
        for (const noteedit::Paragraph& p : d.paragraphs) {
            SelectObject(canvas.dc, fonts.get(p.runs[0].bold));
            RECT r{margin, y, pageWidth - margin, pageHeight - margin};
            const int height = DrawText(canvas.dc, p.runs[0].text.c_str(), int(p.runs[0].text.size()), &r, DT_WORDBREAK);
            y += height;
            if (y + height > pageHeight - margin) y = margin;
        }
    }
}
BENCHMARK(DrawTextFloor)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// About 1 MB of RTF: text paragraphs with bold runs and table rows.
noteedit::Document megabyteDocument()
{
    noteedit::Document d;
    for (int i = 0; noteedit::writeRtf(d).size() < (1u << 20) - 2048; ++i) {
        for (int k = 0; k < 40; ++k) {
            noteedit::Paragraph p;
            p.runs = {noteedit::Run{paragraphText(i + k).substr(0, 200), false}, noteedit::Run{"gras", true}};
            d.paragraphs.push_back(p);
            noteedit::Paragraph row;
            row.kind = noteedit::Paragraph::Kind::Row;
            row.cells = {noteedit::Cell{2000, 0, {noteedit::Run{"3RK1 000-0AA" + std::to_string(k), false}}},
                         noteedit::Cell{5400, k % 2 ? 10 : 0, {noteedit::Run{"D\xe9signation", false}}}};
            d.paragraphs.push_back(row);
        }
    }
    return d;
}

const busplan::ScratchFolder& scratch()
{
    static const busplan::ScratchFolder folder("noteedit_bench_");
    return folder;
}

void SaveAndLoadMegabyte(benchmark::State& state)
{
    NoteeditRegisterClass();
    HWND editor = CreateWindow(NOTEEDIT_CLASS_NAME, "", WS_POPUP | 0x49, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    const std::string rtf = noteedit::writeRtf(megabyteDocument());
    NoteeditInsertBuffer(editor, rtf.data(), long(rtf.size()), 0, 0, FALSE);
    const std::string path = (scratch().path() / "saved.rtf").string();
    for (auto _ : state) {
        NoteeditSaveFile(editor, path.c_str());
        NoteeditLoadFile(editor, path.c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rtf.size()));
    DestroyWindow(editor);
}
BENCHMARK(SaveAndLoadMegabyte)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written aside, renamed and read back.
void PlainBytesFloor(benchmark::State& state)
{
    const std::string rtf = noteedit::writeRtf(megabyteDocument());
    const std::vector<char> bytes(rtf.begin(), rtf.end());
    std::vector<char> back;
    const std::string path = (scratch().path() / "plain.rtf").string();
    for (auto _ : state) benchmark::DoNotOptimize(busplan::plainSaveAndRead(path, bytes, back));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rtf.size()));
}
BENCHMARK(PlainBytesFloor)->Unit(benchmark::kMillisecond);

} // namespace
