// The settings file is edited by hand: any sections DELAY and PARAM (picture lists, file
// names, colours, texts) through the creation of both grids, a refill and the drawing of
// every cell must work without a crash. Input: the settings text, from section PARAM on.
#include "cnavi/grille_recherche.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "result_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFrameWnd& frame = resultfuzz::frame();
    resultfuzz::ByteCatalogue::install(nullptr, 0);
    CConfigur settings;
    const std::string text(reinterpret_cast<const char*>(data), size);
    resultfuzz::writeSettings(settings, text);
    auto* result = new CResultReference(2, "A+B+C", "AS");
    result->GetRefLists().Append(1234, 0, 0, "S", "");
    settings.GetListResult()->Add(result);

    CClientDC screen(nullptr);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 200, 60);
    CBitmap* old = memory.SelectObject(&bitmap);
    CRect rect(0, 0, 200, 60);
    for (BOOL flag : {FALSE, TRUE}) {
        cnavi::CGrilleResultat grid;
        if (grid.Create(&settings, &frame, cnavi::CGrilleResultat::kControlId, flag, TRUE)) {
            grid.Remplir();
            for (UINT r = 0; r < grid.GetRowCount(); ++r)
                for (UINT c = 0; c < grid.GetColCount(); ++c) grid.DrawCellText(&memory, r, c, &rect, DWORD(0));
            grid.DestroyWindow();
        }
        cnavi::CGrilleRecherche list;
        if (list.Create(&settings, flag, !flag, &frame, cnavi::CGrilleRecherche::kControlId)) {
            CStringArray texts;
            CWordArray flags;
            texts.Add("A");
            flags.Add(WORD(flag ? 7 : 15));
            list.Fill(&texts, &flags, 0, 1);
            for (UINT c = 0; c < list.GetColCount(); ++c) list.DrawCellText(&memory, 1, c, &rect, DWORD(0));
            list.DrawCurrentCellFrame(&memory, 1, 1, &rect, 0);
            list.DestroyWindow();
        }
    }
    memory.SelectObject(old);
    return 0;
}
