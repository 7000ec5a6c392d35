// The guided model selection over the recording choice guide: the guide model opened in
// its fixed places or refused, the combinations that enable next, the complete-product
// list named by the guide file, and references looked up exactly.
#include <gtest/gtest.h>

#include <windows.h>

#include "cnavi/config/guide_dialog.h"
#include "cnavi/configur.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"

using cnavi::CGuideDialog;

namespace {

constexpr BLBXSESSION kGuide = 7;

class GuideDialog : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        guide = at("guide.ini");
        write(guide, "[IDMODEL]\nMODELGUIDE=ABC;345\n[PRODUITCOMPLET]\nFILE=complete_products.txt\n");
        write(at("complete_products.txt"), read(BUSPLAN_TEST_DATA_DIR "/complete_products.txt"));
    }
    // Runs the dialog; `check` sees it once it is open, then it is cancelled.
    INT_PTR run(std::function<void(HWND)> check)
    {
        CGuideDialog dialog(&settings, nullptr);
        dialog.SetGuideFile(guide.c_str());
        dialog.SetSession(kGuide);
        DialogDriver driver({[&](HWND d) {
            check(d);
            DialogDriver::press(ID_ASSISTANT_BACK)(d);
        }});
        return dialog.DoModal();
    }

    NavigatorResources resources;
    CConfigur settings;
    std::string guide;
};

bool nextEnabled(HWND dialog)
{
    HWND bar = ::GetDlgItem(dialog, AFX_IDW_TOOLBAR);
    return ::SendMessage(bar, TB_ISBUTTONENABLED, ID_ASSISTANT_NEXT, 0) != 0;
}

} // namespace

TEST_F(GuideDialog, TheGuideModelIsBuiltInItsFixedPlaces)
{
    gdcrec::Recording recording({});
    CRect window;
    EXPECT_EQ(run([&](HWND d) { ::GetWindowRect(d, &window); }), IDCANCEL);
    EXPECT_EQ(recording.only({"InitModelHwnd", "CreateCaract", "ShowDefault", "EnableCaractInRect"}),
              "InitModelHwnd(7,1) CreateCaractInRect(9,3,193,107,0,0,1004,1) ShowDefaultCarInRect(0,0) "
              "EnableCaractInRect(0,1) CreateCaractInRect(197,3,540,107,1,1,1004,2) ShowDefaultCarInRect(1,0) "
              "EnableCaractInRect(1,1) CreateCaractInRect(9,111,540,309,2,2,1007,6) ShowDefaultCarGraph(0,0) "
              "CreateCaractGraph(9,309,540,442,3) ShowDefaultCarGraph(1,0)");
    EXPECT_EQ(window.Size(), CSize(555, 505));
    EXPECT_EQ(recording.only({"OnPrevModel", "EndModel"}), "OnPrevModel(0) EndModel(1)");
}

TEST_F(GuideDialog, AGuideModelCodeLongerThanARequestHoldsClosesTheDialogAtStart)
{
    write(guide, "[IDMODEL]\nMODELGUIDE=AB12;345\n");
    gdcrec::Recording recording({});
    CGuideDialog dialog(&settings, nullptr);
    dialog.SetGuideFile(guide.c_str());
    dialog.SetSession(kGuide);
    DialogDriver driver({});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.overrun(), 0);
    EXPECT_EQ(recording.only({"InitModelHwnd"}), "") << "no model of a cut code is opened";
}

TEST_F(GuideDialog, NextIsEnabledWhenTheCombinationsAgreeOutsideTheirSecondValue)
{
    const struct {
        const char* name;
        std::vector<std::vector<WORD>> combinations;
        bool enabled;
    } cases[] = {
        {"differing in the second value only", {{1, 2, 3, 4}, {1, 5, 3, 4}}, true},
        {"differing in the third value", {{1, 2, 3, 4}, {1, 2, 9, 4}}, false},
        {"a combination too short to compare", {{1, 2, 3, 4}, {1, 2, 3}}, false},
        {"no valid combination", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdcrec::Shape shape;
        shape.combinations = c.combinations;
        gdcrec::Recording recording(shape);
        bool enabled = !c.enabled;
        run([&](HWND d) { enabled = nextEnabled(d); });
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(GuideDialog, ADoubleClickOnAGraphicValidatesAtOnceWhenTheCombinationsAgree)
{
    gdcrec::Shape shape;
    shape.combinations = {{1, 2, 3, 4}, {1, 5, 3, 4}};
    gdcrec::Recording recording(shape);
    run([&](HWND d) { ::SendMessage(d, ::RegisterWindowMessage("IHM_CARACT_GRAPHDBLCLK"), 0, 0); });
    // No selector answers (no catalogue): the guide model is opened again.
    EXPECT_EQ(recording.only({"OnNextModel", "BeginConsult", "InitModelHwnd"}),
              "InitModelHwnd(7,1) OnNextModel(0,0) BeginConsult(||GTETE) InitModelHwnd(7,1)");
}

TEST_F(GuideDialog, SetPathOpensTheListTheGuideFileNames)
{
    CGuideDialog dialog(&settings, nullptr);
    dialog.SetGuideFile(guide.c_str());
    dialog.SetPath(scratch.path().string().c_str());
    CStringArray rows;
    EXPECT_EQ(dialog.GetCompleteProducts().Search("", 1, rows), 1);
    EXPECT_EQ(rows.GetSize(), 3);

    write(guide, "[PRODUITCOMPLET]\nFILE=\n");
    CGuideDialog none(&settings, nullptr);
    none.SetGuideFile(guide.c_str());
    none.SetPath(scratch.path().string().c_str());
    rows.RemoveAll();
    EXPECT_EQ(none.GetCompleteProducts().Search("", 1, rows), 0);
}

TEST_F(GuideDialog, AReferenceOnlyPartOfLongerTextsSelectsNothing)
{
    CGuideDialog dialog(&settings, nullptr);
    dialog.SetGuideFile(guide.c_str());
    dialog.SetPath(scratch.path().string().c_str());
    EXPECT_EQ(dialog.SelectByReference("XB4", ""), 0);
    EXPECT_EQ(dialog.GetHeadResult(), nullptr);
    EXPECT_EQ(dialog.GetBodyResult(), nullptr);
}
