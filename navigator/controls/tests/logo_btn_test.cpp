// The logo button: its size, the shared palette it sets, red shown as what lies behind,
// and the files it refuses.
#include "cnavi/logo_btn.h"

#include "cnavi/dib.h"

#include <busplan/scratch_folder.h>

#include "bmp_samples.h"
#include "memory_canvas.h"

#include <gtest/gtest.h>

#include <string>

using namespace cnavi;
using namespace bmp_samples;

namespace {

class LogoBtn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(toolbar.CreateEx(0, nullptr, "Barre", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 60), nullptr, 0));
    }
    void TearDown() override { toolbar.DestroyWindow(); }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = (scratch.path() / name).string();
        writeFile(path, bytes);
        return path;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"logotest_"};
    CWnd toolbar;
};

TEST_F(LogoBtn, ShowsTheLogoWithRedTransparentAndSetsTheSharedPalette)
{
    // 3 x 1, 8 bits: red, blue, yellow.
    const std::string logo = write("logo.bmp", bmpFile({40, 3, 1, 8, 3, {0xFF0000, 0x0000FF, 0xFFFF00}, {0, 1, 2}}));
    CLogoBtn button;
    ASSERT_TRUE(button.Create(logo.c_str(), CRect(300, 2, 340, 30), &toolbar, 1300));
    EXPECT_EQ(button.GetSize(), CSize(3, 1));
    EXPECT_EQ(button.GetStyle() & 0x5000000F, 0x5000000Bu);

    HPALETTE shared = CDib::GetSharedPalette();
    ASSERT_NE(shared, nullptr);
    PALETTEENTRY entries[3] = {};
    ASSERT_EQ(::GetPaletteEntries(shared, 0, 3, entries), 3u);
    EXPECT_EQ(RGB(entries[2].peRed, entries[2].peGreen, entries[2].peBlue), RGB(255, 255, 0));

    MemoryCanvas toolbarBehind(8, 4, RGB(0, 128, 0));
    CDC& dc = toolbarBehind.dc;
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.hwndItem = button.GetSafeHwnd();
    draw.hDC = dc.GetSafeHdc();
    draw.rcItem = {0, 0, 40, 28};
    button.DrawItem(&draw);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 128, 0)) << "red shows the toolbar";
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(3, 0), RGB(0, 128, 0));
}

TEST_F(LogoBtn, FilesThatGiveNoLogo)
{
    const std::string notBitmap = write("logo.txt", {'N', 'O', 'T', ' ', 'B', 'M', 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> cut = bmpFile({40, 300, 200, 24, 0, {}, {}});
    cut.resize(cut.size() / 2);
    const std::string cutBits = write("cut.bmp", cut);
    struct Case { const char* name; const char* path; bool window; };
    const Case cases[] = {
        {"no file name", "", false},
        {"missing file", "/nonexistent/logo.bmp", true},
        {"no BM header", notBitmap.c_str(), true},  // the button exists, the logo does not
        {"bits cut short", cutBits.c_str(), true},  // no image list of the size the header claims
    };
    for (const Case& c : cases) {
        CLogoBtn button;
        EXPECT_FALSE(button.Create(c.path, CRect(0, 0, 20, 20), &toolbar, 1300)) << c.name;
        EXPECT_EQ(button.GetSafeHwnd() != nullptr, c.window) << c.name;
        EXPECT_EQ(button.GetSize(), CSize(0, 0)) << c.name;
    }
}

} // namespace
