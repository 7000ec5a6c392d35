// The characteristics panel: which result it shows, the node's picture in the result's
// brand with the news icon, the grid above 230 pixels of picture.
#include "cnavi/caract_panel.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"

#include "bmp_samples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace cnavi;

namespace {

class CaractPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = ::testing::TempDir() + "caract_panel/";
        ::CreateDirectory(folder.c_str(), nullptr);
        ini = folder + "CNAVI.INI";
        std::ofstream(ini) << "[PATH]\nBMP=" << folder << "\n[BRANDS]\nCODES=KX,SE\n";
        settings.SetIniFile(ini.c_str());
        picture("SE.BMP", 0x00FF00);
        picture("NEWS.BMP", 0x0000FF);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, CRect(0, 0, 400, 600), nullptr, 0));
        ASSERT_TRUE(panel.Create(&settings, CRect(0, 0, 300, 500), &parent, 1020));
        for (const char* code : {"SEX", "ZZ"}) {
            auto* result = new CResult;
            result->SetModelCode(code);
            settings.GetListResult()->Add(result);
        }
    }
    void TearDown() override { parent.DestroyWindow(); }
    void picture(const char* name, uint32_t colour)
    {
        bmp_samples::writeFile(folder + name, bmp_samples::bmpFile({40, 2, 2, 24, 0, {}, {colour, colour, colour, colour}}));
    }

    std::string folder, ini;
    CConfigur settings;
    CWnd parent;
    CCaractPanel panel;
};

TEST_F(CaractPanelTest, TheResultsBrandPictureWithTheNewsIconOfTheNode)
{
    CMMNode node("Relays", 5, 2);
    node.SetExtraFlags(CMMNode::kNews);
    node.SetNewsBitmaps((folder + "NEWS.BMP").c_str(), "");
    panel.ShowCaract(&node, 0);
    EXPECT_EQ(panel.GetGrid().GetCaract(), settings.GetListResult()->GetAt(0));
    EXPECT_EQ(std::string(panel.GetPicture().GetCurrentFile()), folder + "SE.BMP");
    EXPECT_TRUE(panel.GetPicture().IsIconShown());

    // A brand the settings do not know leaves the picture.
    panel.ShowCaract(&node, 1);
    EXPECT_EQ(panel.GetGrid().GetCaract(), settings.GetListResult()->GetAt(1));
    EXPECT_EQ(std::string(panel.GetPicture().GetCurrentFile()), folder + "SE.BMP");

    // No node: the picture is cleared.
    panel.ShowCaract(nullptr, 0);
    EXPECT_STREQ(panel.GetPicture().GetCurrentFile(), CPictureBtn::kNotOpen);
}

TEST_F(CaractPanelTest, IndexesBeyondTheListShowNothingOrDoNothing)
{
    panel.ShowCaract(nullptr, 0);
    struct Case {
        int index;
        bool emptied;
    };
    for (const Case& c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{-1, false}}) {
        panel.ShowCaract(nullptr, 0);
        panel.ShowCaract(nullptr, c.index);
        EXPECT_EQ(panel.GetGrid().GetCaract() == nullptr, c.emptied) << c.index;
    }
}

TEST_F(CaractPanelTest, TheGridTakesAllBut230PixelsAboveThePicture)
{
    panel.MoveWindow(0, 0, 300, 500);
    CRect grid, picture;
    panel.GetGrid().GetWindowRect(&grid);
    panel.GetPicture().GetWindowRect(&picture);
    panel.ScreenToClient(&grid);
    panel.ScreenToClient(&picture);
    EXPECT_EQ(grid, CRect(0, 0, 300, 270));
    EXPECT_EQ(picture, CRect(0, 270, 300, 500));
}

} // namespace
