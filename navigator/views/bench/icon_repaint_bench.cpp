// A repaint of the icon grid showing 30 models, each with its own picture (200 x 100, read
// from its file at every drawing), against its floor: reading the same 30 files and
// painting each stretched to the same size in a plain loop. Run with repetitions and random
// interleaving so the figure has its floor beside it in the same run.
#include "cnavi/configur.h"
#include "cnavi/dib.h"
#include "cnavi/grille_icone.h"
#include "cnavi/mm_node.h"

#include "bmp_samples.h"
#include "mm_text_base.h"
#include "navdata/lbdmm.h"

#include <benchmark/benchmark.h>
#include <busplan/scratch_folder.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kModels = 30;
const int kWidth = 200, kHeight = 100;

struct Installation {
    Installation()
    {
        const std::string root = folder.path().string();
        bitmaps = root + "/bmp/";
        std::filesystem::create_directories(bitmaps + "images");
        const std::string settingsFile = root + "/CNAVI.INI";
        ::WritePrivateProfileString("PATH", "BMP", bitmaps.c_str(), settingsFile.c_str());
        settings.SetIniFile(settingsFile.c_str());

        std::ofstream text(root + "/market.txt");
        text << "text|0|BEN\ntext|4|01.00.0\ntext|10|Bench\nfolder|1|images\nentry|102|PRODUCT\n";
        for (int i = 1; i <= kModels; ++i) {
            const std::string file = "pic_" + std::to_string(i) + ".bmp";
            bmp_samples::writeFile(bitmaps + "images/" + file,
                                   bmp_samples::bmpFile({40, kWidth, kHeight, 24, 0, {},
                                                         std::vector<uint32_t>(kWidth * kHeight, uint32_t(i * 0x050301))}));
            files.push_back(bitmaps + "images/" + file);
            text << "document|PIC_" << i << "|1|1|" << i << "|Picture|" << file << "|\n";
        }
        text << "group|G|102|0|Models|1|\n";
        for (int i = 1; i <= kModels; ++i)
            text << "model|M_" << i << "|5|G|Model number " << i << "|PV" << i << "|" << i << "|1||PIC_" << i << "\n";
        text.close();
        std::string error;
        if (!MMBuildBaseFromText(root + "/market.txt", root + "/BEN", error)) throw std::runtime_error(error);
        LBDMM_OpenBase((root + "/BEN").c_str(), 1, handle);
        for (int i = 1; i <= kModels; ++i) {
            auto* node = new CMMNode(handle, ("M_" + std::to_string(i)).c_str());
            owned.push_back(node);
            nodes.Add(node);
        }

        frame = new CFrameWnd;  // deletes itself with its window
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 800));
        frame->ShowWindow(SW_SHOW);  // a hidden window paints nothing
        grid.Create(&settings, WS_CHILD | WS_VISIBLE, frame, cnavi::CGrilleIcone::kControlId);
        grid.MoveWindow(0, 0, 900, 760);
        grid.SetCellSize(140);
        grid.Resize(900, 760);
        grid.SetItems(&nodes, 0);

        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 140, 140);
        dc.SelectObject(&bitmap);
        scaled = grid.ScaledPictureSize(kWidth, kHeight);
    }
    ~Installation()
    {
        frame->DestroyWindow();
        for (CMMNode* node : owned) delete node;
        LBDMM_CloseBase(handle);
    }
    busplan::ScratchFolder folder{"icon_bench_"};
    std::string bitmaps;
    std::vector<std::string> files;
    CConfigur settings;
    int32_t handle = 0;
    std::vector<CMMNode*> owned;
    CObArray nodes;
    CFrameWnd* frame = nullptr;
    cnavi::CGrilleIcone grid;
    CDC dc;
    CBitmap bitmap;
    CSize scaled;
};

Installation& installation()
{
    static Installation instance;
    return instance;
}

void RepaintThirtyIconsWithTheirOwnPictures(benchmark::State& state)
{
    Installation& it = installation();
    for (auto _ : state) {
        it.grid.m_pView->Invalidate();
        it.grid.m_pView->UpdateWindow();
    }
}
BENCHMARK(RepaintThirtyIconsWithTheirOwnPictures)->Unit(benchmark::kMillisecond);

void ReadAndStretchThirtyFilesFloor(benchmark::State& state)
{
    Installation& it = installation();
    for (auto _ : state) {
        for (const std::string& path : it.files) {
            cnavi::CDib picture;
            const HFILE file = ::_lopen(path.c_str(), OF_READ);
            picture.Read(file);
            ::_lclose(file);
            picture.Paint(&it.dc, TRUE, 10, 10, it.scaled.cx, it.scaled.cy - 1);
        }
    }
}
BENCHMARK(ReadAndStretchThirtyFilesFloor)->Unit(benchmark::kMillisecond);

} // namespace
