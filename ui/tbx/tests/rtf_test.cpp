#include "tbx_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace tbxtest {
namespace {

// The RTF text of a block, which the caller frees.
std::string takeText(HGLOBAL block) {
    if (!block) return std::string();
    const char* p = static_cast<const char*>(GlobalLock(block));
    std::string text(p, strnlen(p, GlobalSize(block)));
    EXPECT_LT(text.size(), GlobalSize(block)) << "zero-terminated inside the block";
    EXPECT_EQ(GlobalSize(block) % (32 * 1024), 0u) << "whole 32 KB steps";
    GlobalUnlock(block);
    GlobalFree(block);
    return text;
}

// Braces balance outside escapes, and never close more than they opened.
bool balanced(const std::string& rtf) {
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{') ++depth;
        if (rtf[i] == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

class RtfTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog();
        TBFSetStyle(table, TBFF_COLHEADERS | TBFF_ROWHEADERS, FALSE);
        HDC dc = GetDC(grid);
        ppi = GetDeviceCaps(dc, LOGPIXELSX);
        ReleaseDC(grid, dc);
        TBFAppendCols(table, 2, ppi);
        TBFAppendRows(table, 2, 14);
        TBFSetColHeaderValue(table, 0, TBFT_TEXT, "Name", FALSE);
        TBFSetCellValue(table, 0, 0, TBFT_TEXT, "one", FALSE);
        TBFSetCellValue(table, 1, 1, TBFT_TEXT, "two\nlines", FALSE);
        info = TBFRTFINFO{0, nullptr, 0, nullptr, 11907, 16840, 1000, 1000, 1000, 1000, 500, 500, 0, 0};
    }
    int ppi = 96;
    TBFRTFINFO info{};
};

TEST_F(RtfTest, CellPositionsHeadersAndBorders) {
    info.flags = TBFRI_COLHEADERS | TBFRI_SHADECOL10;
    TBFSetDefBorders(table, TBFS_CELL, 0, 1, TBFB_LEFT, 0x21, FALSE);
    const std::string rtf = takeText(TBFRtf(table, &info, nullptr));
    ASSERT_FALSE(rtf.empty());
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi \\deff5\\deflang1033", 0), 0u);
    EXPECT_NE(rtf.find("\\cellx1440"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx2880"), std::string::npos);
    EXPECT_NE(rtf.find("\\colsx114"), std::string::npos) << "minimum width 0";
    EXPECT_NE(rtf.find("\\clshdng1000\n\\cellx1440"), std::string::npos) << "a shaded header cell";
    EXPECT_NE(rtf.find("\\clbrdrl\\brdrdot\\brdrw15\\brdrcf16 "), std::string::npos) << "dotted grey side";
    EXPECT_NE(rtf.find("\\qc\\intbl \\f0{\\fs16 Name\\cell }\\pard"), std::string::npos);
    EXPECT_NE(rtf.find("two\\par \\pard \\ql\\intbl lines"), std::string::npos) << "two paragraphs in the cell";
    EXPECT_EQ(rtf.substr(rtf.size() - 12), "\\pard \\par }");
    EXPECT_TRUE(balanced(rtf));
}

TEST_F(RtfTest, TextsAreEscaped) {
    TBFSetCellValue(table, 0, 0, TBFT_TEXT, "a{b}c\\par d\xE9", FALSE);
    const std::string rtf = takeText(TBFRtf(table, &info, nullptr));
    EXPECT_NE(rtf.find("a\\{b\\}c\\\\par d\\'e9"), std::string::npos);
    EXPECT_TRUE(balanced(rtf));
}

TEST_F(RtfTest, RecordsAreCheckedAndLargeTextsComeBackWhole) {
    const SHORT rows[] = {0, 2};
    TBFRTFINFO bad = info;
    bad.rowCount = 2;
    bad.rows = rows;
    EXPECT_EQ(TBFRtf(table, &bad, nullptr), nullptr);
    TBFSetStyle(table, 0, FALSE);
    TBFRTFINFO headers = info;
    headers.flags = TBFRI_ROWHEADERS;
    EXPECT_EQ(TBFRtf(table, &headers, nullptr), nullptr);
    TBFAppendRows(table, 2000, 14);
    for (int r = 0; r < 2000; ++r) TBFSetCellValue(table, r, 1, TBFT_TEXT, "some text of a row", FALSE);
    const std::string rtf = takeText(TBFRtf(table, &info, nullptr));
    EXPECT_GT(rtf.size(), 100000u);
    EXPECT_EQ(rtf.substr(rtf.size() - 12), "\\pard \\par }");
}

TEST_F(RtfTest, ThePageEngineWritesEveryColumnGroup) {
    TBFAppendCols(table, 6, ppi);
    TBFSetCellValue(table, 1, 7, TBFT_TEXT, "last column", FALSE);
    TBFPRINTJOB job{};
    job.flags = TBFPJ_HDRROWS | TBFPJ_LANDSCAPE;
    job.right = 400;
    job.bottom = 300;
    job.footer = "footer one\nfooter {two}";
    HDC reference = CreateIC("PDF", "PDF", nullptr, nullptr);
    const std::string rtf = takeText(TBFRtfEx(table, reference, &job));
    DeleteDC(reference);
    ASSERT_FALSE(rtf.empty());
    EXPECT_NE(rtf.find("\\lndscpsxn"), std::string::npos);
    EXPECT_NE(rtf.find("last column"), std::string::npos) << "every column group is written";
    EXPECT_NE(rtf.find("\\trhdr "), std::string::npos);
    EXPECT_NE(rtf.find("footer \\{two\\}"), std::string::npos);
    EXPECT_TRUE(balanced(rtf));
}

TEST_F(RtfTest, AnOutsideReaderReadsTheDocument) {
    if (system("command -v unrtf > /dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
    TBFSetCellValue(table, 0, 1, TBFT_TEXT, "brace { and } back \\ slash", FALSE);
    info.flags = TBFRI_COLHEADERS | TBFRI_BORDERS;
    const std::string rtf = takeText(TBFRtf(table, &info, nullptr));
    const std::string path = testing::TempDir() + "tbx_reader.rtf";
    std::ofstream(path, std::ios::binary) << rtf;
    FILE* reader = popen(("unrtf --text '" + path + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(reader, nullptr);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, reader)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(reader), 0);
    EXPECT_NE(text.find("brace { and } back \\ slash"), std::string::npos) << text;
    EXPECT_NE(text.find("Name"), std::string::npos);
    std::filesystem::remove(path);
}

} // namespace
} // namespace tbxtest
