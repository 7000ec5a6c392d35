// The welcome and about window on the manual clock: its size, version line and check box,
// the delay, the clicks that close it or not, and Escape.
#include "cnavi/about_dialog.h"


#include <busplan/scratch_folder.h>

#include "bmp_samples.h"
#include "satellite_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace cnavi;

namespace {

class AboutDialog : public SatelliteFixture {
protected:
    void SetUp() override
    {
        SatelliteFixture::SetUp();
        win32UseManualClock(true);
        picture = (scratch.path() / "welcome.bmp").string();
        bmp_samples::writeFile(picture, bmp_samples::bmpFile({40, 300, 200, 24, 0, {}, std::vector<uint32_t>(300 * 200, 0x0000FF)}));
    }
    void TearDown() override
    {
        SatelliteFixture::TearDown();
        win32UseManualClock(false);
    }
    void clickAt(CAboutDialog& dialog, int x, int y)
    {
        CPoint point(x, y);
        dialog.ClientToScreen(&point);
        win32MouseClick(Win32MouseButton::Left, point.x, point.y);
        win32PumpMessages();
    }

    busplan::ScratchFolder scratch{"abouttest_"};
    std::string picture;
};

TEST_F(AboutDialog, APictureOf300By200GivesAWindowOf300By219WithTheVersionLine)
{
    CAboutDialog dialog(picture.c_str(), 0, &owner);
    ASSERT_TRUE(dialog.Create(&owner));
    CRect window;
    dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(300, 219));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(CAboutDialog::GetProductVersion(), "1.0") << "the library's own version block";
    EXPECT_EQ(dialog.GetVersionText(), "Version 32 bits  1.0");

    CClientDC dc(&dialog);
    EXPECT_EQ(dc.GetPixel(150, 100), RGB(0, 0, 255)) << "the picture at natural size";
    auto inkIn = [&](const CRect& area) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (dc.GetPixel(x, y) != RGB(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(CRect(200, 203, 300, 219))) << "the version text from right - 100, bottom - 16";
    EXPECT_FALSE(inkIn(CRect(0, 200, 199, 219))) << "nothing left of it without a check box";
    dialog.Close();
}

TEST_F(AboutDialog, TheDelayClosesTheWindowAndNoDelayKeepsIt)
{
    struct Case { int seconds; bool openAfter5000; };
    const Case cases[] = {{5, false}, {0, true}};
    for (const Case& c : cases) {
        CAboutDialog dialog(picture.c_str(), c.seconds, &owner);
        ASSERT_TRUE(dialog.Create(&owner));
        dialog.StartTimer();
        win32AdvanceClock(4999);
        win32PumpMessages();
        EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << c.seconds;
        win32AdvanceClock(1);
        win32PumpMessages();
        EXPECT_EQ(::IsWindow(dialog.GetSafeHwnd()) != FALSE, c.openAfter5000) << c.seconds;
        EXPECT_EQ(dialog.HasPicture(), c.openAfter5000) << "closing frees the picture";
        if (c.openAfter5000) dialog.Close();
    }
}

TEST_F(AboutDialog, ClicksOutsideTheCheckBoxCornerCloseAndEscapeDoesNot)
{
    CAboutDialog dialog(picture.c_str(), 0, &owner);
    dialog.ShowCheckBox(TRUE, "Ne plus afficher");
    ASSERT_TRUE(dialog.Create(&owner));
    CButton* check = static_cast<CButton*>(dialog.GetDlgItem(CAboutDialog::kCheckBoxId));
    ASSERT_NE(check, nullptr);
    CRect box;
    check->GetWindowRect(&box);
    dialog.ScreenToClient(&box);
    EXPECT_EQ(box, CRect(5, 219 - 16, 18, 219 - 3));

    dialog.SetFocus();
    win32KeyPress(VK_ESCAPE);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << "Escape and Enter do nothing";

    clickAt(dialog, 10, 210);  // the check box
    EXPECT_EQ(check->GetCheck(), BST_CHECKED);
    clickAt(dialog, 30, 185);  // inside the corner, beside the box
    EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << "the lower-left 40 x 40 corner does not close";

    clickAt(dialog, 150, 100);
    EXPECT_FALSE(::IsWindow(dialog.GetSafeHwnd()));
    EXPECT_EQ(dialog.GetCheckState(), BST_CHECKED) << "kept when the window closed";
}

TEST_F(AboutDialog, NoPictureNoWindow)
{
    bmp_samples::writeFile((scratch.path() / "text.bmp").string(), {'t', 'e', 'x', 't'});
    const std::string notPicture = (scratch.path() / "text.bmp").string();
    for (const char* file : {"/nonexistent/welcome.bmp", notPicture.c_str()}) {
        CAboutDialog dialog(file, 5, &owner);
        EXPECT_FALSE(dialog.HasPicture()) << file;
        EXPECT_FALSE(dialog.Create(&owner)) << file;
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << file;
    }
}

} // namespace
