// The output windows beside their floors, in the same run: the document list's layout of
// 999 documents beside inserting the same lines directly; the viewer's picture painting a
// metafile of 20,000 records beside PlayMetaFile into the same DC; a tool run with $L on
// 1,000 results beside the text export alone.
#include "cnavi/configur.h"
#include "cnavi/ctrl_wmf.h"
#include "cnavi/list_doc.h"
#include "cnavi/program_start.h"
#include "cnavi/tools_menu.h"
#include "../tests/drawing_samples.h"
#include "../tests/fake_result_grid.h"

#include <benchmark/benchmark.h>

#include "busplan/scratch_folder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// ---- Document list ----

struct Documents {
    Documents()
    {
        owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(0, 0, 300, 600), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 300, 600), &owner, 1025);
        list.Init("");
        const WORD kinds[] = {20, 21, 22, 60, 41, 5, 2, 30};
        for (int i = 0; i < 999; ++i) {
            CString label, file;
            label.Format(i % 7 == 0 ? "Folder %d\\Photo %d" : "Document %d", i % 13, i);
            const WORD type = kinds[i % 8];
            file.Format(type == 2 ? "P%d.BMP" : type == 5 ? "D%d.DXF" : "F%d.PDF", i);
            labels.Add(label);
            files.Add(file);
            types.Add(type);
        }
    }
    CWnd owner;
    cnavi::CListDoc list;
    CStringArray labels, files;
    CWordArray types;
};

Documents& documents()
{
    static Documents* d = new Documents;
    return *d;
}

void DocumentListLayout(benchmark::State& state)
{
    Documents& d = documents();
    for (auto _ : state) d.list.ShowDocuments(d.labels, d.files, d.types, false);
    state.counters["lines"] = d.list.CListBox::GetCount();
}

// The lines the layout made, recorded once and inserted again directly.
struct Line {
    CString text;
    UINT flags;
    int parentIndex;
    int image, openImage;
    DWORD data;
};

void DocumentLinesInsertedDirectly(benchmark::State& state)
{
    Documents& d = documents();
    d.list.ShowDocuments(d.labels, d.files, d.types, false);
    std::vector<Line> lines;
    for (int line = 0; line < d.list.CListBox::GetCount(); ++line) {
        char text[256] = {};
        d.list.GetText(line, text, sizeof text);
        lines.push_back({text, 18, -1, cnavi::kImagePdf, -1, DWORD(d.list.GetItemData(line))});
    }
    for (auto _ : state) {
        d.list.SetRedraw(FALSE);
        d.list.ResetContent();
        for (const Line& line : lines) {
            const int key = d.list.InsertItem(line.text, line.flags, -1, line.image, line.openImage);
            d.list.SetItemDataById(key, line.data);
        }
        d.list.SetRedraw(TRUE);
    }
}

// ---- The picture ----

struct Painting {
    Painting()
    {
        const std::vector<uint8_t> bytes = manyRecordDrawing(20000);
        const busplan::ScratchFolder scratch("output_windows_picture_");
        path = scratch.file("picture.wmf");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        frame = new CFrameWnd;
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 500));
        ::CreateWindowEx(0, cnavi::CCtrlWmf::windowClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 400, 300,
                         frame->GetSafeHwnd(), reinterpret_cast<HMENU>(1223), nullptr, nullptr);
        control = dynamic_cast<cnavi::CCtrlWmf*>(frame->GetDlgItem(1223));
        control->LoadFile(path.c_str());
        std::remove(path.c_str());
        CClientDC screen(control);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 400, 300);
        dc.SelectObject(&bitmap);
    }
    std::string path;
    CFrameWnd* frame;
    cnavi::CCtrlWmf* control;
    CDC dc;
    CBitmap bitmap;
};

Painting& painting()
{
    static Painting* p = new Painting;
    return *p;
}

void PicturePaint(benchmark::State& state)
{
    Painting& p = painting();
    for (auto _ : state) {
        const int saved = p.dc.SaveDC();
        p.control->OnPrepareDC(&p.dc);
        p.control->OnDraw(&p.dc);
        p.dc.RestoreDC(saved);
    }
}

void PlayMetaFileFloor(benchmark::State& state)
{
    Painting& p = painting();
    for (auto _ : state) {
        const int saved = p.dc.SaveDC();
        p.dc.SetMapMode(MM_ANISOTROPIC);
        p.dc.SetWindowExt(1000, 1000);
        p.dc.SetViewportExt(400, 300);
        p.dc.PlayMetaFile(p.control->GetMetafile());
        p.dc.RestoreDC(saved);
    }
}

// ---- A tool with $L ----

UINT startNothing(LPCSTR, const std::vector<cnavi::ProgramArgument>&) { return 33; }

struct Tools {
    // The folder lives to the end of the run, beyond the tools (which are never freed).
    Tools()
    {
        static const busplan::ScratchFolder scratch("output_windows_bench_");
        folder = scratch.path().string();
        settingsFile = scratch.file("tools.ini");
        std::ofstream(settingsFile) << "[PATH]\nTMP=" << folder << "/\n[OUTILS]\nNBOUTILS=1\nCOMMANDE1=tool.exe\nARG1=$L\n";
        settings.SetIniFile(settingsFile.c_str());
        menu.CreateMenu();
        grid.lines = 1000;
        cnavi::SetProgramStarter(&startNothing);
    }
    std::string folder, settingsFile;
    CConfigur settings;
    CMenu menu;
    FakeResultGrid grid;
};

Tools& tools()
{
    static Tools* t = new Tools;
    return *t;
}

void ToolWithListFile(benchmark::State& state)
{
    Tools& t = tools();
    for (auto _ : state) {
        state.PauseTiming();
        auto* menu = new cnavi::CToolsMenu(45500, &t.settings, &t.menu, 0, nullptr);
        menu->SetResultGrid(&t.grid);
        state.ResumeTiming();
        menu->RunTool(45500);
        state.PauseTiming();
        delete menu;  // deletes its list files
        state.ResumeTiming();
    }
}

void TextExportFloor(benchmark::State& state)
{
    Tools& t = tools();
    const std::string path = t.folder + "/floor.txt";
    for (auto _ : state) {
        t.grid.ExportText(path.c_str());
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(DocumentListLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentLinesInsertedDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(PicturePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayMetaFileFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(ToolWithListFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextExportFloor)->Unit(benchmark::kMicrosecond);
