// Handles, stock objects, selection rules, device capabilities and printing to PDF.
#include "canvas.h"

#include <fstream>

TEST(Objects, HandlesAreSmallAndStaleOnesAreRefused) {
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    EXPECT_LE(reinterpret_cast<uintptr_t>(pen), 0xFFFFFFFFu);
    LOGPEN lp;
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    ASSERT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));
    HPEN next = CreatePen(PS_SOLID, 0, 0);
    EXPECT_NE(next, pen) << "a reused slot gets a new handle value";
    DeleteObject(next);
}

TEST(Objects, SelectionReturnsThePreviousObjectAndProtectsIt) {
    Canvas c(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_EQ(SelectObject(c.dc(), brush), GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(brush)) << "selected objects are not deleted";
    EXPECT_EQ(SelectObject(c.dc(), GetStockObject(NULL_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))) << "stock objects ignore deletion";
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), DWORD(OBJ_PEN));
    // A bitmap lives in one memory DC at a time.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, c.bitmap()), nullptr);
    DeleteDC(other);
}

TEST(Devices, ScreenAndPrinterCapabilities) {
    struct Case { const char* device; int dpi, horzRes, vertRes, horzSize, vertSize, technology; };
    const Case cases[] = {{"DISPLAY", 96, 1920, 1440, 508, 381, DT_RASDISPLAY},
                          {"PDF", 300, 2480, 3508, 210, 297, DT_RASPRINTER}};
    for (const Case& k : cases) {
        HDC ic = CreateIC(nullptr, k.device, nullptr, nullptr);
        ASSERT_NE(ic, nullptr);
        EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), k.dpi) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSY), k.dpi) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, HORZRES), k.horzRes) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, VERTRES), k.vertRes) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, HORZSIZE), k.horzSize) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, VERTSIZE), k.vertSize) << k.device;
        EXPECT_EQ(GetDeviceCaps(ic, TECHNOLOGY), k.technology) << k.device;
        HDC mem = CreateCompatibleDC(ic);
        EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSX), k.dpi) << k.device << ": a compatible memory DC";
        DeleteDC(mem);
        DeleteDC(ic);
    }
}

// The display DC and memory DCs made after a presenter gave the screen's size report that
// size (a frame lays its panes out from HORZRES and VERTRES), and the display DC's own
// image has it; 0 x 0 brings back the layer's 1920 x 1440.
TEST(Devices, TheDisplayDcFollowsTheScreenSize) {
    struct Case { int width, height, horzRes, vertRes, horzSize, vertSize; };
    const Case cases[] = {{1280, 800, 1280, 800, 339, 212}, {1024, 768, 1024, 768, 271, 203}, {0, 0, 1920, 1440, 508, 381}};
    for (const Case& c : cases) {
        gdi32::setScreenSize(c.width, c.height);
        HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        HDC memory = CreateCompatibleDC(nullptr);
        for (HDC dc : {display, memory}) {
            EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horzRes) << c.width;
            EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vertRes) << c.width;
            EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), c.horzSize) << c.width;
            EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), c.vertSize) << c.width;
        }
        cairo_surface_t* image = gdi32::surfaceOfDC(display);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(image), c.horzRes);
        EXPECT_EQ(cairo_image_surface_get_height(image), c.vertRes);
        DeleteDC(memory);
        DeleteDC(display);
    }
}

TEST(Printing, PagesGoToAPdfFileWrittenAtTheEnd) {
    std::string folder = scratchFolder("print");
    std::string path = folder + "/out.pdf";
    HDC dc = CreateDC(nullptr, "PDF", nullptr, nullptr);
    DOCINFO info{sizeof(DOCINFO), "Test", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &info), 0);
    for (int page = 0; page < 2; ++page) {
        ASSERT_GT(StartPage(dc), 0);
        SetMapMode(dc, MM_LOMETRIC);
        Rectangle(dc, 100, -100, 2000, -2800);
        TextOut(dc, 200, -200, "Page", 4);
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing under the final name before EndDoc";
        ASSERT_GT(EndPage(dc), 0);
    }
    ASSERT_GT(EndDoc(dc), 0);
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf[at + 11] != 's'; // "/Type /Pages" is the page tree
    EXPECT_EQ(pages, 2u);

    std::string aborted = folder + "/aborted.pdf";
    DOCINFO second{sizeof(DOCINFO), "Test", aborted.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &second), 0);
    StartPage(dc);
    AbortDoc(dc);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "an aborted job leaves nothing behind";
    DeleteDC(dc);
}
