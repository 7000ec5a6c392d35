// A complete product the catalogue sells: the guided selection's head and body run on the
// sample catalogue (the complete product's reference names model 2 of ASI) with the
// recording choice guide; the user takes the complete product and gets one result for it.
#include <gtest/gtest.h>

#include "cnavi/config/guide_dialog.h"
#include "cnavi/config/head_body_dialog.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "navres_config_ids.h"
#include "sample_market.h"

namespace {

class CompleteFound : public SampleMarket {
protected:
    void SetUp() override
    {
        SampleMarket::SetUp();
        ASSERT_NE(resources.handle(), nullptr);
        connectCatalogue(task);
        write(at("complete.txt"), "ZD-4I\tXB4HEAD\tXB4BODY\t\t\nZD-4O\tXB4HEAD\tXB5BODY\t\t\n");
        guide = at("guide.ini");
        write(guide, "[PRODUITCOMPLET]\nFILE=complete.txt\n");
    }
    void TearDown() override
    {
        task.Close();
        SampleMarket::TearDown();
    }

    NavigatorResources resources;
    CTaskCATX task;
    std::string guide;
};

} // namespace

TEST_F(CompleteFound, TheCompleteProductChosenGivesOneResult)
{
    gdcrec::Shape shape;
    shape.references[gdcrec::kHeadSession] = {{"XB4HEAD", "Head"}};
    shape.references[gdcrec::kBodySession] = {{"XB4BODY", ""}};
    shape.references[gdcrec::kComplementSession] = {{"ZD-4I", "Module"}};
    shape.nextAnswers[gdcrec::kComplementSession] = {1};
    gdcrec::Recording recording(shape);
    cnavi::CGuideDialog selection(&settings, nullptr);
    selection.SetGuideFile(guide.c_str());
    selection.SetTask("NAVTEST");
    selection.SetPath(scratch.path().string().c_str());
    bool offered = false;
    int checked = 0;
    std::string label;
    DialogDriver driver({
        DialogDriver::press(IDC_HEAD_BODY_OK),
        [&](HWND d) {
            offered = ::IsWindowEnabled(::GetDlgItem(d, IDC_COMPLETE_CHOICE)) != FALSE;
            checked = int(::IsDlgButtonChecked(d, IDC_COMPLETE_CHOICE));
            char text[128] = {};
            ::GetDlgItemText(d, IDC_FIRST_FRAME, text, sizeof text);
            label = text;
            DialogDriver::press(IDOK)(d);
        },
    });
    int code = 0;
    EXPECT_EQ(selection.RunHeadBody(nullptr, "ASI", 1, "", "ASI", 3, "", code), 1);
    EXPECT_EQ(code, 1047);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_TRUE(offered);
    EXPECT_EQ(checked, BST_CHECKED);
    EXPECT_EQ(label, "ZD-4I (Module) ");
    EXPECT_EQ(selection.GetHeadResult(), nullptr);
    EXPECT_EQ(selection.GetBodyResult(), nullptr);
    ASSERT_NE(selection.GetCompleteResult(), nullptr);
    EXPECT_STREQ(selection.GetCompleteResult()->GetModelCode(), "ASI");
    EXPECT_EQ(selection.GetCompleteResult()->GetModelNumber(), 2);
    EXPECT_EQ(selection.GetCompleteResult()->GetUpdateFlag(), 1);
    EXPECT_EQ(recording.only({"EnableComposant"}),
              "EnableComposant(21,2,0) EnableComposant(22,2,0) EnableComposant(23,2,1)");
    EXPECT_EQ(recording.only({"EndConsult"}), "EndConsult(21) EndConsult(22) EndConsult(23)");
}
