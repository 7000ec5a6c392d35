// The PDF printer's device mode: paper and orientation on creation and between pages,
// the printer's defaults, and the abort procedure of a job.
#include "canvas.h"
#include "pdf_pages.h"

#include <cstring>

namespace {

DEVMODEA settings(DWORD fields, short orientation, short paper, short length = 0, short width = 0) {
    DEVMODEA dm{};
    dm.dmSize = sizeof dm;
    dm.dmFields = fields;
    dm.dmOrientation = orientation;
    dm.dmPaperSize = paper;
    dm.dmPaperLength = length;
    dm.dmPaperWidth = width;
    return dm;
}

} // namespace

TEST(PrinterSettings, PaperAndOrientationSetThePage) {
    struct Case { const char* what; DEVMODEA dm; int horzRes, vertRes, horzSize, vertSize; };
    const WORD tooShort = offsetof(DEVMODEA, dmOrientation);
    DEVMODEA truncated = settings(DM_ORIENTATION, DMORIENT_LANDSCAPE, 0);
    truncated.dmSize = tooShort;
    const Case cases[] = {
        {"no fields", settings(0, DMORIENT_LANDSCAPE, DMPAPER_A3), 2480, 3508, 210, 297},
        {"A4 landscape", settings(DM_ORIENTATION, DMORIENT_LANDSCAPE, 0), 3508, 2480, 297, 210},
        {"letter", settings(DM_PAPERSIZE, 0, DMPAPER_LETTER), 2550, 3300, 216, 279},
        {"A3 landscape", settings(DM_ORIENTATION | DM_PAPERSIZE, DMORIENT_LANDSCAPE, DMPAPER_A3), 4961, 3508, 420, 297},
        {"A5", settings(DM_PAPERSIZE, 0, DMPAPER_A5), 1748, 2480, 148, 210},
        {"custom paper", settings(DM_PAPERLENGTH | DM_PAPERWIDTH, 0, 0, 1000, 10), 12, 1181, 1, 100},
        {"custom paper turned", settings(DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH, DMORIENT_LANDSCAPE, 0, 10000, 5000), 11811, 5906, 1000, 500},
        {"unknown orientation", settings(DM_ORIENTATION, 3, 0), 2480, 3508, 210, 297},
        {"unknown paper", settings(DM_PAPERSIZE, 0, 999), 2480, 3508, 210, 297},
        {"paper lengths out of range", settings(DM_PAPERLENGTH | DM_PAPERWIDTH, 0, 0, 9, -2100), 2480, 3508, 210, 297},
        {"paper longer than a metre", settings(DM_PAPERLENGTH, 0, 0, 10001), 2480, 3508, 210, 297},
        {"structure too short", truncated, 2480, 3508, 210, 297},
    };
    for (const Case& k : cases) {
        HDC ic = CreateIC(nullptr, "PDF", nullptr, &k.dm);
        ASSERT_NE(ic, nullptr) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, HORZRES), k.horzRes) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, VERTRES), k.vertRes) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, HORZSIZE), k.horzSize) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, VERTSIZE), k.vertSize) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, PHYSICALWIDTH), k.horzRes) << k.what;
        EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), 300) << k.what;
        DeleteDC(ic);
    }
}

TEST(PrinterSettings, DocumentPropertiesGivesTheDefaultsMergedWithTheCallers) {
    EXPECT_EQ(DocumentProperties(nullptr, nullptr, const_cast<LPSTR>("PDF"), nullptr, nullptr, 0), LONG(sizeof(DEVMODEA)));
    DEVMODEA out;
    std::memset(&out, 0xAB, sizeof out);
    ASSERT_EQ(DocumentProperties(nullptr, nullptr, nullptr, &out, nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.dmDeviceName), "PDF");
    EXPECT_EQ(out.dmSize, sizeof out);
    EXPECT_EQ(out.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(out.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(out.dmCopies, 1);
    EXPECT_TRUE(out.dmFields & DM_ORIENTATION);
    EXPECT_TRUE(out.dmFields & DM_PAPERSIZE);

    DEVMODEA in = settings(DM_ORIENTATION | DM_PAPERSIZE, DMORIENT_LANDSCAPE, 77);
    ASSERT_EQ(DocumentProperties(nullptr, nullptr, nullptr, &out, &in, DM_OUT_BUFFER | DM_IN_BUFFER | DM_IN_PROMPT), IDOK);
    EXPECT_EQ(out.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(out.dmPaperSize, DMPAPER_A4) << "a paper the printer lacks is not taken";
    EXPECT_LT(DocumentProperties(nullptr, nullptr, nullptr, nullptr, nullptr, DM_OUT_BUFFER), 0);
}

TEST(PrinterSettings, ResetDCTurnsTheNextPagesAndClearsTheAttributes) {
    std::string path = scratchFolder("landscape") + "/out.pdf";
    DEVMODEA landscape = settings(DM_ORIENTATION, DMORIENT_LANDSCAPE, 0);
    HDC dc = CreateDC(nullptr, "PDF", nullptr, &landscape);
    DOCINFO info{sizeof(DOCINFO), "Test", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    SetMapMode(dc, MM_LOMETRIC);
    HPEN pen = CreatePen(PS_SOLID, 5, RGB(255, 0, 0));
    SelectObject(dc, pen);
    Rectangle(dc, 100, -100, 2800, -2000);
    DEVMODEA portrait = settings(DM_ORIENTATION | DM_PAPERSIZE, DMORIENT_PORTRAIT, DMPAPER_A5);
    EXPECT_EQ(ResetDC(dc, &portrait), nullptr) << "not while a page is open";
    ASSERT_GT(EndPage(dc), 0);
    EXPECT_EQ(ResetDC(dc, &portrait), dc);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen)) << "the pen is no longer selected";
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1748);
    ASSERT_GT(StartPage(dc), 0);
    Rectangle(dc, 10, 10, 1700, 2400);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    auto sizes = pdfPageSizes(path);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].first, 3508 * 72.0 / 300, 0.01) << "A4 landscape is 297 mm wide";
    EXPECT_NEAR(sizes[0].second, 2480 * 72.0 / 300, 0.01);
    EXPECT_NEAR(sizes[1].first, 1748 * 72.0 / 300, 0.01);
    EXPECT_NEAR(sizes[1].second, 2480 * 72.0 / 300, 0.01);
}

namespace {

int abortCalls = 0;
HDC abortDC = nullptr;
BOOL CALLBACK cancelAtThirdCall(HDC hdc, int) {
    abortDC = hdc;
    return ++abortCalls < 3;
}

} // namespace

TEST(PrinterSettings, AnAbortProcedureCancelsTheJobAtAPageBoundary) {
    std::string folder = scratchFolder("abortproc");
    HDC dc = CreateDC(nullptr, "PDF", nullptr, nullptr);
    EXPECT_EQ(SetAbortProc(nullptr, cancelAtThirdCall), SP_ERROR);
    ASSERT_GT(SetAbortProc(dc, cancelAtThirdCall), 0);
    std::string path = folder + "/out.pdf";
    DOCINFO info{sizeof(DOCINFO), "Test", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDoc(dc, &info), 0);
    EXPECT_GT(StartPage(dc), 0);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_APPABORT);
    EXPECT_EQ(abortDC, dc);
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a cancelled job leaves nothing";
    DeleteDC(dc);
}
