// The picture button: which file it opens (first hyphen, brand fallback, clearing), icons
// read once, and what it paints (centred, reduced to 55 %, icon at (2, 2), metafile).
#include "cnavi/picture_btn.h"

#include "bmp_samples.h"
#include "memory_canvas.h"
#include "metafile_samples.h"

#include <gtest/gtest.h>

#include <string>

using namespace cnavi;
using bmp_samples::bmpFile;

namespace {

class PictureBtnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = ::testing::TempDir() + "picture_btn/";
        ::CreateDirectory(folder.c_str(), nullptr);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(button.Create(CRect(0, 0, 300, 200), &parent, 1013));
        button.SetBitmapFolder(folder.c_str());
    }
    void TearDown() override { parent.DestroyWindow(); }

    // A one-colour picture file.
    std::string picture(const std::string& name, int width, int height, uint32_t colour)
    {
        const std::string path = folder + name;
        bmp_samples::writeFile(path, bmpFile({40, width, height, 24, 0, {}, std::vector<uint32_t>(size_t(width * height), colour)}));
        return path;
    }
    void paint(MemoryCanvas& canvas)
    {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.hDC = canvas.dc.GetSafeHdc();
        item.rcItem = CRect(0, 0, canvas.width(), canvas.height());
        button.DrawItem(&item);
    }

    std::string folder;
    CWnd parent;
    CPictureBtn button;
};

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

TEST_F(PictureBtnTest, TheFirstHyphenIsOpenedAsAnUnderscoreAndTheNameIsKeptAsGiven)
{
    picture("AB_12-3.BMP", 4, 4, 0xFF0000);
    const std::string asked = folder + "AB-12-3.BMP";
    button.SetPicture(asked.c_str(), nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(std::string(button.GetCurrentFile()), asked);
    EXPECT_EQ(button.GetPictureSize(), CSize(4, 4));

    // Asked again, nothing is read: the picture stays though the file is gone.
    ::DeleteFile((folder + "AB_12-3.BMP").c_str());
    button.SetPicture(asked.c_str(), nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(std::string(button.GetCurrentFile()), asked);
    EXPECT_EQ(button.GetPictureSize(), CSize(4, 4));
}

TEST_F(PictureBtnTest, AMissingPictureFallsBackToTheBrandsPicture)
{
    picture("SE.BMP", 6, 3, 0x00FF00);
    button.SetPicture((folder + "MISSING.BMP").c_str(), "SEX", nullptr, FALSE, nullptr);
    EXPECT_EQ(std::string(button.GetCurrentFile()), folder + "SE.BMP");
    EXPECT_EQ(button.GetPictureSize(), CSize(6, 3));

    button.SetPicture("", nullptr, nullptr, FALSE, nullptr);
    EXPECT_STREQ(button.GetCurrentFile(), CPictureBtn::kNotOpen);
    MemoryCanvas canvas(300, 200, RGB(0, 0, 0));
    paint(canvas);
    EXPECT_FALSE(canvas.holds(RGB(0, 0, 0), CRect(0, 0, 300, 200)));

    // Without a file the brand is shown too.
    button.SetPicture(nullptr, "SEX", nullptr, FALSE, nullptr);
    EXPECT_EQ(std::string(button.GetCurrentFile()), folder + "SE.BMP");
}

TEST_F(PictureBtnTest, PicturesAreCentredAndReducedTo55Percent)
{
    const std::string path = picture("WIDE.BMP", 200, 100, 0xFF0000);
    struct Case {
        BOOL reduced;
        CRect drawn;
    };
    const Case cases[] = {{FALSE, CRect(50, 50, 250, 150)}, {TRUE, CRect(95, 72, 205, 127)}};
    for (const Case& c : cases) {
        CPictureBtn fresh;
        ASSERT_TRUE(fresh.Create(CRect(0, 0, 300, 200), &parent, 1014));
        fresh.SetPicture(path.c_str(), nullptr, nullptr, c.reduced, nullptr);
        MemoryCanvas canvas(300, 200, RGB(0, 0, 0));
        DRAWITEMSTRUCT item = {};
        item.hDC = canvas.dc.GetSafeHdc();
        item.rcItem = CRect(0, 0, 300, 200);
        fresh.DrawItem(&item);
        const CRect& r = c.drawn;
        EXPECT_EQ(canvas.at(r.left, r.top), kRed) << c.reduced;
        EXPECT_EQ(canvas.at(r.right - 1, r.bottom - 1), kRed) << c.reduced;
        EXPECT_EQ(canvas.at(r.left - 1, r.top), kWhite) << c.reduced;
        EXPECT_EQ(canvas.at(r.right, r.bottom - 1), kWhite) << c.reduced;
        EXPECT_EQ(canvas.at(r.left, r.bottom), kWhite) << c.reduced;
        fresh.DestroyWindow();
    }
}

TEST_F(PictureBtnTest, AnIconFileIsReadOnceAndDrawnAtTwoTwo)
{
    const std::string path = picture("BIG.BMP", 300, 200, 0xFF0000);
    // A 70 x 70 icon: a blue square of 10 on grey, which is transparent.
    std::vector<uint32_t> pixels(70 * 70, 0x808080);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) pixels[size_t(y * 70 + x)] = 0x0000FF;
    const std::string icon = folder + "ICON.BMP";
    bmp_samples::writeFile(icon, bmpFile({40, 70, 70, 24, 0, {}, pixels}));
    button.SetPicture(path.c_str(), nullptr, nullptr, FALSE, icon.c_str());
    button.SetPicture(path.c_str(), nullptr, nullptr, FALSE, icon.c_str());
    EXPECT_EQ(button.GetIconCount(), 1);
    EXPECT_TRUE(button.IsIconShown());
    MemoryCanvas canvas(300, 200, RGB(0, 0, 0));
    paint(canvas);
    EXPECT_EQ(canvas.at(2, 2), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(11, 11), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(1, 1), kRed);
    EXPECT_EQ(canvas.at(12, 12), kRed);

    // A second file takes the next id; the first one comes back from the list.
    const std::string other = picture("ICON2.BMP", 10, 10, 0x00FF00);
    button.SetIconFile(other.c_str());
    EXPECT_EQ(button.GetIconCount(), 2);
    EXPECT_EQ(button.GetCurrentIcon(), 1);
    button.SetIconFile(icon.c_str());
    EXPECT_EQ(button.GetCurrentIcon(), 0);
    EXPECT_EQ(button.GetIconCount(), 2);
}

TEST_F(PictureBtnTest, MetafilesAreStretchedOverTheButtonAndOnlyCapitalWmfNamesAreMetafiles)
{
    const std::string path = folder + "BOXES.WMF";
    bmp_samples::writeFile(path, boxesMetafile());
    button.SetPicture(path.c_str(), nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(button.GetMode(), CPictureBtn::kMetafile);
    ASSERT_TRUE(button.HasMetafile());
    MemoryCanvas canvas(300, 200, RGB(0, 255, 0));
    paint(canvas);
    EXPECT_EQ(canvas.at(20, 180), RGB(0, 0, 0));
    EXPECT_NE(canvas.at(280, 20), RGB(0, 0, 0));
    EXPECT_NE(canvas.at(280, 20), RGB(0, 255, 0));

    const std::string lower = folder + "boxes.wmf";
    bmp_samples::writeFile(lower, boxesMetafile());
    button.SetPicture(lower.c_str(), nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(button.GetMode(), CPictureBtn::kBitmap);
}

} // namespace
