// The framework drawing document's drawings, file tail, format, pages and title block.
#include "mini_fixture.h"

#include "drawdocs/title_block.h"

#include "framework/upward_services.h"

#include <infoform/info_gen.h>
#include <symlib/symlib.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using minitest::MiniTest;

std::string Scratch(const char* name) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ("docmini_" + std::to_string(::getpid()) + "_" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

int Objects(WORD drawing, DWORD mask = 0xFFFFFFFF) {
    int count = 0;
    for (DWORD id = 0; (id = EG_GetNextObject(drawing, mask, id)) != 0 && count < 100000;)
        ++count;
    return count;
}

TEST_F(MiniTest, SegmentsSwapTheDrawingsOnce) {
    const WORD first = Sketch();
    const WORD other = document.GetSketch(4);
    ASSERT_NE(other, 0);
    ASSERT_NE(other, first);
    struct Case {
        WORD segment;
        BOOL result;
        WORD current;
    };
    const Case cases[] = {{4, TRUE, other}, {4, TRUE, other}, {2, FALSE, other}, {0, TRUE, first}};
    for (const Case& c : cases) {
        EXPECT_EQ(document.SetSegment(c.segment), c.result) << c.segment;
        EXPECT_EQ(document.GetSketch(0xFFFF), c.current) << c.segment;
    }
    EXPECT_EQ(document.GetSketch(2), 0);
    EXPECT_EQ(document.GetSketch(0), first);
    EXPECT_EQ(document.GetSketch(4), other);
}

TEST_F(MiniTest, FormatAndPageRectangles) {
    RECT work{};
    char title[64] = {};
    ASSERT_TRUE(document.New(&work, title));
    EXPECT_STREQ(title, "Nouveau sch\xE9ma");
    EXPECT_EQ(work.left, -2970);
    EXPECT_EQ(work.top, 2100);
    EXPECT_EQ(work.right, 2970);
    EXPECT_EQ(work.bottom, -2100);

    document.SetFormat(3, FALSE);
    const RECT format = document.GetRectFormat();
    EXPECT_EQ(format.left, -2970);
    EXPECT_EQ(format.top, 4200);
    const RECT quarter = document.GetRectQuart(2);
    EXPECT_EQ(quarter.left, 0);
    EXPECT_EQ(quarter.right, 2970);
    EXPECT_EQ(quarter.top, 0);
    EXPECT_EQ(quarter.bottom, -4200);
    // No useful area: page 1 is the format rectangle moved by (-10 W, -10 H).
    const RECT page1 = document.GetRectPageDe(1);
    EXPECT_EQ(page1.left, -2970 * 2);
    EXPECT_EQ(page1.top, 0);
    EXPECT_EQ(page1.bottom, -4200 * 2);
    document.SetZoneUtile(RECT{100, 4000, 2800, 200});
    document.SetPage(3);
    EXPECT_EQ(document.GetRectPage().left, 100 - 2970);
    EXPECT_EQ(document.GetRectPage().top, 4000);
    document.SetFormat(9, TRUE);
    const RECT none = document.GetRectFormat();
    EXPECT_TRUE(none.left == 0 && none.right == 0) << "a format outside 0 to 4 has no size";
}

TEST_F(MiniTest, PagesInUseCountOnlyObjectsStrictlyInsideAQuarter) {
    EXPECT_EQ(document.GetNombrePagesNonVide(), 1);
    EXPECT_TRUE(document.EstDessinVide());
    // On the border line between pages 1 and 2, and across the centre.
    AddSymbol(-50, -500, 100, 50, 1);
    AddSymbol(-50, -25, 100, 50, 2);
    for (int page = 0; page <= 5; ++page)
        EXPECT_TRUE(document.EstPageVide(page)) << page;
    EXPECT_EQ(document.GetNombrePagesNonVide(), 1);
    EXPECT_FALSE(document.EstDessinVide());
    AddSymbol(-1000, -1000);   // page 1
    AddSymbol(-1000, 1000);    // page 3
    AddSymbol(1000, 1000, 100, 50, 0);   // page 4, but on layer 1: the background plan's
    EXPECT_FALSE(document.EstPageVide(1));
    EXPECT_TRUE(document.EstPageVide(2));
    EXPECT_FALSE(document.EstPageVide(3));
    EXPECT_TRUE(document.EstPageVide(4));
    EXPECT_EQ(document.GetNombrePagesNonVide(), 3);
}

TEST_F(MiniTest, FileKeepsTheTailAndTheSecondDrawing) {
    AddSymbol(100, 100);
    document.SetSegment(4);
    AddSymbol(-300, -300);
    AddSymbol(-600, -300);
    document.SetSegment(0);
    document.SetFormat(2, FALSE);
    document.SetZoneUtile(RECT{-10, 20, 30, -40});
    document.SetType(7);
    const std::string path = Scratch("schema.skm");
    ASSERT_TRUE(document.Save(path.c_str(), 0));

    CDocMini read;
    RECT work{};
    ASSERT_TRUE(read.Open(&work, path.c_str(), 0));
    EXPECT_EQ(read.GetFormat(), 2);
    EXPECT_FALSE(read.GetPaysage());
    EXPECT_EQ(read.GetType(), 7);
    RECT useful;
    read.GetZoneUtile(&useful);
    EXPECT_EQ(useful.left, -10);
    EXPECT_EQ(useful.bottom, -40);
    EXPECT_EQ(Objects(read.GetSketch(0)), 1);
    EXPECT_EQ(Objects(read.GetSketch(4)), 2);
}

TEST_F(MiniTest, OlderTailAndDamagedCountsAreReadSafely) {
    AddSymbol(100, 100);
    const std::string path = Scratch("schema.skm");
    ASSERT_TRUE(document.Save(path.c_str(), 0));
    RECT work{};
    std::vector<char> bytes = Bytes(path);
    // Locate the tail by its marker -1 followed by the 16-byte area of zeros and format 4.
    const char marker[] = {'\xFF', '\xFF', '\xFF', '\xFF', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
    ASSERT_NE(at, bytes.end());
    const size_t tail = size_t(at - bytes.begin());

    std::vector<char> older(bytes.begin(), bytes.begin() + long(tail));
    const char oldTail[] = {9, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    older.insert(older.end(), std::begin(oldTail), std::end(oldTail));
    WriteBytes(path, older);
    CDocMini fromOlder;
    ASSERT_TRUE(fromOlder.Open(&work, path.c_str(), 0));
    EXPECT_EQ(fromOlder.GetType(), 9) << "the type is the older form's first word";
    EXPECT_EQ(fromOlder.GetFormat(), 1);
    EXPECT_EQ(Objects(fromOlder.GetSketch(4)), 0) << "the second drawing is a new empty one";

    // A second drawing whose count runs past the file: refused before anything is allocated.
    std::vector<char> damaged(bytes.begin(), bytes.begin() + long(tail) + 34);
    const char huge[] = {'\xF0', '\xFF', '\xFF', '\x7F'};
    damaged.insert(damaged.end(), std::begin(huge), std::end(huge));
    damaged.insert(damaged.end(), 16, 0);
    WriteBytes(path, damaged);
    CDocMini fromDamaged;
    fromDamaged.SetType(3);
    EXPECT_FALSE(fromDamaged.Open(&work, path.c_str(), 0));
    EXPECT_EQ(fromDamaged.GetType(), 3) << "the tail's fields stay as they were";

    // A tail cut short fails too.
    std::vector<char> cut(bytes.begin(), bytes.begin() + long(tail) + 10);
    WriteBytes(path, cut);
    CDocMini fromCut;
    EXPECT_FALSE(fromCut.Open(&work, path.c_str(), 0));
}

} // namespace
