// The sheet names, called through their table with the grammar's calling form: lookup and
// fallback, answers without a sheet document (or with another kind of document active),
// creation, the title-block choice and the page-grid names.
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_folio_dl.h"
#include "drawdocs/doc_names.h"
#include "drawdocs/folio_names.h"
#include "folio_fixture.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <bpres_drawdocs_sheet_ids.h>

#include <fstream>
#include <set>
#include <string>

namespace {

using folio_test::LibraryFile;
using infoformtest::DialogRunner;

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetFolioFunctionByName(name));
}

MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

void Activate(const void* document) { Named<1>("DocActivate")(Cell(document)); }

TEST(FolioNameTable, TwentyTwoNamesThenTheDecorChain) {
    ASSERT_EQ(FolioNames().count, 22u);
    std::set<FARPROC> functions;
    for (size_t i = 0; i < FolioNames().count; ++i) {
        EXPECT_EQ(GetFolioFunctionByName(FolioNames().entries[i].name), FolioNames().entries[i].function);
        functions.insert(FolioNames().entries[i].function);
    }
    EXPECT_NE(GetFolioFunctionByName("FolPushStandard"), GetFolioFunctionByName("FolPushStandard2"));
    EXPECT_EQ(GetFolioFunctionByName("DocCreateSketch"), GetDecorFunctionByName("DocCreateSketch"));
    EXPECT_EQ(GetFolioFunctionByName("DocPaint"), GetDocBaseFunctionByName("DocPaint"));
    for (const char* unknown : {"folcreate", "FolCreate ", "FolPushStandard3", "Fol", ""})
        EXPECT_EQ(GetFolioFunctionByName(unknown), nullptr) << unknown;
}

// Without a sheet document (none, or a drawing-engine document) every document entry
// answers 0 and does nothing; the two error entries answer 1.
TEST(FolioNameTable, OnlySheetDocumentsAnswer) {
    CDocSketch decor;
    for (const void* active : {static_cast<const void*>(nullptr), static_cast<const void*>(&decor)}) {
        Activate(active);
        LONG flag = 1, x = 0, y = 0;
        WORD mode = 1, code = 63488;
        CPointArray area;
        EXPECT_EQ(Named<0>("FolGetLogicVisible")()->result, 0);
        EXPECT_EQ(Named<2>("FolSetLogicVisible")(Cell(&flag), Cell(&area))->result, 0);
        EXPECT_EQ(Named<2>("FolSetLogicActive")(Cell(&flag), Cell(&area))->result, 0);
        EXPECT_EQ(Named<0>("FolRotateStandard")()->result, 0);
        EXPECT_EQ(Named<0>("FolDebugOut")()->result, 0);
        EXPECT_EQ(Named<0>("FolDestroyStandard")()->result, 0);
        EXPECT_EQ(Named<4>("FolPushStandard")(Cell(&x), Cell(&y), Cell(&mode), Cell(&area))->result, 0);
        EXPECT_EQ(Named<3>("FolCreateStandardObject")(Cell(&code), Cell(&mode), 0)->result, 0);
        EXPECT_EQ(mode, 1) << "untouched";
        EXPECT_EQ(Named<0>("FolInitErreurs")()->result, 1);
        EXPECT_EQ(Named<0>("FolVoirErreursInternes")()->result, 1);
    }
    Activate(nullptr);
}

TEST(FolioNameTable, CreationAnswersTheDocumentAsAValue) {
    GetActionStatus()->result = 5;
    ActionStatus* made = Named<1>("FolCreate")(0);
    EXPECT_EQ(made->hasValue, 1);
    EXPECT_EQ(made->result, 5) << "the success word left as it was";
    auto* folio = reinterpret_cast<CDocFolio*>(made->value);
    ASSERT_NE(folio, nullptr);
    EXPECT_EQ(dynamic_cast<CDocFolioDl*>(folio), nullptr);
    Named<1>("DocDelete")(Cell(folio));
    LONG check = 1;
    made = Named<1>("FolDlCreate")(Cell(&check));
    auto* grid = reinterpret_cast<CDocFolioDl*>(made->value);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetCheckPages());
    Named<1>("DocDelete")(Cell(grid));
}

class FolioNamesOnASheet : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        Activate(&folio());
    }
    void TearDown() override {
        Activate(nullptr);
        FolioTest::TearDown();
    }
};

TEST_F(FolioNamesOnASheet, LayerFlagsAndStandardThroughTheNames) {
    LONG hidden = 0;
    CPointArray area;
    EXPECT_EQ(Named<2>("FolSetLogicVisible")(Cell(&hidden), Cell(&area))->result, 1);
    EXPECT_EQ(Named<0>("FolGetLogicVisible")()->result, 0);
    EXPECT_EQ(Named<0>("FolGetLogicActive")()->result, 0);
    EXPECT_EQ(area.GetSize(), 2);
    WORD code = 63489, mode = 0;
    EXPECT_EQ(Named<3>("FolCreateStandardObject")(Cell(&code), Cell(&mode), 0)->result, 1);
    EXPECT_EQ(mode, 1);
    LONG x = 2000, y = 0, result = 9;
    EXPECT_EQ(Named<5>("FolPushStandard2")(Cell(&x), Cell(&y), Cell(&mode), Cell(&area), Cell(&result))->result, 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Named<0>("FolRotateStandard")()->result, 1) << "whatever the standard list holds";
    EXPECT_EQ(Named<0>("FolDestroyStandard")()->result, 1);
    const DWORD cart = folio_test::SymbolId("CART");
    EXPECT_EQ(Named<2>("FolSetFdp")(Cell(LibraryFile().c_str()), Cell(&cart))->result, 1);
    EXPECT_EQ(folio().GetRectWork()->top, 3083);
    // The page-grid names need a page-grid document.
    LONG rows = 0;
    char name[16] = {};
    EXPECT_EQ(Named<5>("FolDlGetFormatDrapLit")(Cell(&rows), Cell(&rows), Cell(name), Cell(&rows), Cell(&rows))->result,
              0);
}

TEST_F(FolioNamesOnASheet, AttributesOnlyWithAPictureOnSuccess) {
    CStringArray names, values;
    CWordArray kinds, aspects;
    HMETAFILE picture = reinterpret_cast<HMETAFILE>(uintptr_t(0x1234));
    WORD current = 0;
    EXPECT_EQ(Named<6>("FolGetObjAttributes")(Cell(&names), Cell(&values), Cell(&kinds), Cell(&aspects), Cell(&current),
                                              Cell(&picture))
                  ->result,
              0);
    EXPECT_EQ(picture, reinterpret_cast<HMETAFILE>(uintptr_t(0x1234)));
    FL_LstSelPutObj(sheet, Place("ALIM", POINT{0, 0}), nullptr);
    EXPECT_EQ(Named<6>("FolGetObjAttributes")(Cell(&names), Cell(&values), Cell(&kinds), Cell(&aspects), Cell(&current),
                                              Cell(&picture))
                  ->result,
              1);
    ASSERT_NE(picture, reinterpret_cast<HMETAFILE>(uintptr_t(0x1234)));
    DeleteMetaFile(picture);
    EXPECT_EQ(Named<5>("FolSetObjAttributes")(Cell(&names), Cell(&values), Cell(&kinds), Cell(&aspects), 0)->result, 1);
}

TEST_F(FolioNamesOnASheet, DebugDumpGoesToTheCurrentFolder) {
    char previous[MAX_PATH] = {};
    GetCurrentDirectory(sizeof previous, previous);
    ASSERT_TRUE(SetCurrentDirectory(testing::TempDir().c_str()));
    EXPECT_EQ(Named<0>("FolDebugOut")()->result, 1);
    std::ifstream dump(testing::TempDir() + "DEBUG.OUT");
    EXPECT_TRUE(dump.good());
    SetCurrentDirectory(previous);
}

// The title-block choice: cancelled, the first line, an unreadable library.
TEST_F(FolioNamesOnASheet, SelectFdpAnswersTheChosenPosition) {
    DWORD answer = 77;
    std::string caption;
    int lines = 0;
    {
        DialogRunner runner({[&](HWND dialog) {
            char text[128] = {};
            GetWindowText(dialog, text, sizeof text);
            caption = text;
            lines = int(SendDlgItemMessage(dialog, IDC_CHOIX_FDP_LIST, LB_GETCOUNT, 0, 0));
            DialogRunner::press(dialog, IDC_CHOIX_FDP_CANCEL);
        }});
        EXPECT_EQ(Named<2>("SelectFdp")(Cell(LibraryFile().c_str()), Cell(&answer))->result, 1);
    }
    EXPECT_EQ(answer, 3u) << "kind 3, occurrence 0";
    EXPECT_EQ(caption, "Choix du cartouche");
    EXPECT_GT(lines, 5);
    std::string first;
    {
        DialogRunner runner({[&](HWND dialog) {
            SendDlgItemMessage(dialog, IDC_CHOIX_FDP_LIST, LB_SETCURSEL, 0, 0);
            char text[128] = {};
            SendDlgItemMessage(dialog, IDC_CHOIX_FDP_LIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
            first = text;
            DialogRunner::press(dialog, IDC_CHOIX_FDP_CHOOSE);
        }});
        EXPECT_EQ(Named<2>("SelectFdp")(Cell(LibraryFile().c_str()), Cell(&answer))->result, 1);
    }
    EXPECT_EQ(answer, 0x10003u);
    EXPECT_EQ(first, "MASTER\tMa\xeetre AS-i");
    answer = 77;
    EXPECT_EQ(Named<2>("SelectFdp")(Cell(Path("missing.bib").c_str()), Cell(&answer))->result, 0);
    EXPECT_EQ(answer, 77u);
}

class FolioDlNames : public FolioNamesOnASheet {
protected:
    std::unique_ptr<CDocFolio> MakeDocument() override { return std::make_unique<CDocFolioDl>(FALSE); }
};

TEST_F(FolioDlNames, PageGridThroughTheNames) {
    const DWORD cart = folio_test::SymbolId("CART");
    EXPECT_EQ(Named<2>("FolSetFdp")(Cell(LibraryFile().c_str()), Cell(&cart))->result, 0);
    LONG rows = 2, columns = 3;
    EXPECT_EQ(Named<4>("FolDlSetDrapLit")(Cell(LibraryFile().c_str()), Cell("CART"), Cell(&rows), Cell(&columns))->result,
              1);
    LONG outRows = 0, outColumns = 0, height = 0, width = 0;
    char name[16] = {};
    EXPECT_EQ(Named<5>("FolDlGetFormatDrapLit")(Cell(&outRows), Cell(&outColumns), Cell(name), Cell(&height),
                                                Cell(&width))
                  ->result,
              1);
    EXPECT_EQ(outRows, 2);
    EXPECT_EQ(outColumns, 3);
    EXPECT_STREQ(name, "CART");
    EXPECT_EQ(width, 4200);
}

} // namespace
