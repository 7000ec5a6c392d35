// The catalogues' answers are outside data: any counts and records, read within their
// fields and cut to the capacities, through the part-number list's search (prefix, EAN,
// availability) and handed-over list, and through the result grid's entry row.
// Input: byte 0 the search's flags, then the catalogue's answers in the order asked.
#include "cnavi/config/gest_result.h"
#include "cnavi/grille_recherche.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "result_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    CFrameWnd& frame = resultfuzz::frame();
    resultfuzz::ByteCatalogue::install(data + 1, size - 1);
    CConfigur settings;
    resultfuzz::writeSettings(settings, "QUOTATION=1\r\nINTERNATIONAL=" + std::to_string(data[0] >> 7 & 1),
                              "[DELAY]\r\nNEW=new\r\nBOLD=b\r\n");
    cnavi::CGrilleRecherche list;
    if (!list.Create(&settings, data[0] & 1, data[0] >> 1 & 1, &frame, cnavi::CGrilleRecherche::kControlId)) return 0;
    const int rows = list.Search(data[0] & 4 ? "2071*" : "Z", data[0] >> 3 & 1, data[0] >> 4 & 1);
    if (rows < 0 || rows > cnavi::CGrilleRecherche::kMaxRows || rows != list.GetCount()) __builtin_trap();
    list.GetCurrentCode();
    CStringArray texts;
    CWordArray flags;
    for (int i = 0; i < 3; ++i) {
        texts.Add(i == 0 ? "Heading" : "AB-12");
        flags.Add(WORD(i == 0 ? 2 : 1));
    }
    list.Fill(&texts, &flags, data[0] >> 5 & 3, 2);
    if (list.GetCount() > 3) __builtin_trap();
    list.DestroyWindow();

    cnavi::CGestResult builder(&settings, nullptr);
    cnavi::CGrilleResultat grid;
    if (!grid.Create(&settings, &frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE)) return 0;
    grid.SetGestResult(&builder);
    grid.SetShowEan(data[0] >> 6 & 1);
    grid.Remplir();
    grid.OnCellChange(1, UINT(grid.ReferenceColumn()), "207183030004");
    if (grid.GetRowCount() != UINT(settings.GetListResult()->GetCount()) + 2 &&
        grid.GetRowCount() != UINT(settings.GetListResult()->GetCount()) + 1)
        __builtin_trap();
    grid.DestroyWindow();
    return 0;
}
