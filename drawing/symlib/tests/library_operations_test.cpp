// Whole libraries: the sample library saved and restored, copied, appended into others,
// exchanged through the clipboard; its general information, its dump, the 16-bit
// upgrade, and a library symbol painted through Sketch.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "library_description.h"
#include "sample_library.h"
#include "symlib_fixture.h"

using namespace symlib;
using library_description::describe;

namespace {

class SampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        sample = symlib_samples::buildAsiLibrary();
        ASSERT_NE(sample, 0);
    }
    void TearDown() override {
        for (WORD* lib : {&sample, &other})
            if (*lib) {
                EXPECT_EQ(BG_BibDelete(lib), 0u);
            }
    }
    WORD sample = 0, other = 0;
};

} // namespace

TEST_F(SampleTest, TheSampleHoldsItsSymbols) {
    const std::string text = describe(sample);
    for (const char* name : {"MASTER", "SLAVE", "ALIM", "DERIV", "BORNIER"})
        EXPECT_NE(BG_SymLocate(sample, name, nullptr, nullptr, nullptr), 0u) << name;
    DWORD slave = BG_SymLocate(sample, "SLAVE", nullptr, nullptr, nullptr);
    EXPECT_EQ(BG_SymPosNbr(sample, slave), 3u);
    LONG address = 0;
    ASSERT_EQ(BG_AttGetLngDef(sample, slave, "ADR", 0, &address), 0u);
    EXPECT_EQ(address, 1);
    EXPECT_NE(text.find("att BORNE"), std::string::npos) << text;
    EXPECT_NE(text.find("graphic 1"), std::string::npos) << text;
}

TEST_F(SampleTest, FileRoundTripKeepsEverything) {
    const std::string name = "sample.bib";
    ASSERT_EQ(BG_BibFicSav(sample, name.c_str(), 0), 0u);
    BYTE updated = 9;
    other = BG_BibFicRst(name.c_str(), 0, &updated);
    ASSERT_NE(other, 0);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(describe(other), describe(sample));
    std::remove(name.c_str());
}

TEST_F(SampleTest, CopiesAndAppendsKeepEverything) {
    other = BG_BibCopy(sample);
    ASSERT_NE(other, 0);
    EXPECT_EQ(describe(other), describe(sample));
    ASSERT_EQ(BG_BibDelete(&other), 0u);
    other = BG_BibCreate();
    ASSERT_EQ(BG_BibAppend(sample, other, 0x100), 0u);
    EXPECT_EQ(describe(other), describe(sample));
    ASSERT_EQ(BG_BibAppend(sample, other, 0x100), 0u) << "namesakes replaced";
    EXPECT_EQ(describe(other), describe(sample));
    EXPECT_EQ(BG_BibAppend(sample, other, 0x300), 1u);
}

TEST_F(SampleTest, UpdateReplacesOnlyNamesakes) {
    other = BG_BibCreate();
    DWORD master = BG_SymCreate(other, "MASTER", WORD(EG_VCompactInit()), "ancien", 0, 0);
    DWORD own = BG_SymCreate(other, "PROPRE", WORD(EG_VCompactInit()), "propre", 0, 0);
    ASSERT_EQ(BG_BibAppend(sample, other, 0x200), 0u);
    char label[80];
    ASSERT_EQ(BG_SymGetDef(other, master, nullptr, label, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_STREQ(label, "Ma\xeetre AS-i");
    ASSERT_EQ(BG_SymGetDef(other, own, nullptr, label, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_STREQ(label, "propre");
    EXPECT_EQ(BG_SymLocate(other, "SLAVE", nullptr, nullptr, nullptr), 0u) << "not added";
    EXPECT_EQ(BG_AttPosGetNxt(other, master, 0, 0) != 0, true) << "the master's attributes came";
    char name[8];
    int types = 0;
    for (DWORD t = 0; (t = BG_AttTypGetNxt(other, t, name)) != 0;) ++types;
    EXPECT_EQ(types, 6);
}

TEST_F(SampleTest, SymbolCopiesBetweenAndWithinLibraries) {
    other = BG_BibCreate();
    DWORD slave = BG_SymLocate(sample, "SLAVE", nullptr, nullptr, nullptr);
    DWORD copy = BG_SymCopy(sample, slave, other, "ESCL2", 0);
    ASSERT_NE(copy, 0u);
    char name[8];
    BG_SymGetDef(other, copy, name, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "ESCL2");
    EXPECT_EQ(BG_SymCopy(sample, slave, other, "ESCL2", 1), copy) << "flags 1 keeps the namesake";
    EXPECT_EQ(BG_SymCopy(sample, slave, sample, nullptr, 2), slave) << "itself";
    DWORD twin = BG_SymCopy(sample, slave, sample, "TWIN", 2);
    ASSERT_NE(twin, 0u);
    LONG address = 0;
    ASSERT_EQ(BG_AttGetLngDef(sample, twin, "ADR", 0, &address), 0u);
    EXPECT_EQ(address, 1);
    EXPECT_EQ(BG_SymCopy(sample, slave, other, "TROPLONG", 0), 0u);
    EXPECT_EQ(BG_SymCopy(sample, kHeaderId, other, nullptr, 0), 0u);
    // A kept namesake type of another kind would read the value as something else: the
    // copy is refused and leaves no symbol behind.
    WORD third = BG_BibCreate();
    ASSERT_EQ(BG_AttTypCreate(third, "ADR", nullptr, nullptr, kString, nullptr), 0u);
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_SymCopy(sample, slave, third, nullptr, 2), 0u); });
    EXPECT_NE(traces.find("INCOHERENTS"), std::string::npos) << traces;
    EXPECT_EQ(BG_SymLocate(third, "SLAVE", nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(DM_RECNbr(third, kAtt), 0);
    DM_Unlock(third);
    BG_BibDelete(&third);
}

TEST_F(SampleTest, ClipboardExchange) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_EQ(BG_ClipToBib(10), 0);
    EXPECT_EQ(BG_ClipToBib(11), 0) << "nothing there";
    EXPECT_EQ(BG_ClipToBib(12), 0);
    ASSERT_EQ(BG_BibToClip(sample), 0u);
    EXPECT_EQ(BG_ClipToBib(10), 1);
    other = BG_ClipToBib(11);
    ASSERT_NE(other, 0);
    EXPECT_EQ(describe(other), describe(sample));
    WORD again = BG_ClipToBib(11);
    EXPECT_NE(again, 0) << "the clipboard keeps its block";
    if (again) BG_BibDelete(&again);
    EmptyClipboard();
    CloseClipboard();
}

TEST_F(SampleTest, GeneralInformationTravelsWithTheFile) {
    BYTE info[DM_INFO_SIZE] = {}, read[DM_INFO_SIZE];
    foundation::storeU16(info, 0xFFFF);
    std::strcpy(reinterpret_cast<char*>(info + 4), "AS-i");
    std::strcpy(reinterpret_cast<char*>(info + 24), "Biblioth\xe8que d'exemple");
    for (int i = 154; i < DM_INFO_SIZE; ++i) info[i] = BYTE(0x80 + i);
    std::memset(read, 0xEE, sizeof read);
    ASSERT_EQ(BG_Bib_Infos(sample, 1, nullptr, read), 0u);
    EXPECT_EQ(read[4], 0) << "nothing written yet";
    ASSERT_EQ(BG_Bib_Infos(sample, 2, nullptr, info), 0u);
    char date[12];
    ASSERT_EQ(BG_Bib_Infos(sample, 1, date, read), 0u);
    EXPECT_STREQ(reinterpret_cast<char*>(read + 24), "Biblioth\xe8que d'exemple");
    EXPECT_EQ(read[165], info[165]);
    EXPECT_EQ(BG_Bib_Infos(sample, 3, nullptr, read), 1u);
    const std::string name = "info.bib";
    ASSERT_EQ(BG_BibFicSav(sample, name.c_str(), 0), 0u);
    std::memset(read, 0, sizeof read);
    ASSERT_EQ(BG_BibFicInf(name.c_str(), read), 0u);
    EXPECT_EQ(foundation::loadU16(read), 0xFFFF);
    EXPECT_STREQ(reinterpret_cast<char*>(read + 4), "AS-i");
    EXPECT_EQ(read[160], info[160]);
    EXPECT_EQ(BG_BibFicInf("absent.bib", read), 1u);
    std::remove(name.c_str());
}

TEST_F(SampleTest, DumpNamesRecordsAndTexts) {
    const std::string name = "sample.txt";
    ASSERT_EQ(BG_BibToAsci(sample, name.c_str(), 0), 0u);
    std::ifstream in(name);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* word : {"BGSYM", "MASTER", "BGTAT", "Module esclave AS-i"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    EXPECT_FALSE(std::ifstream(name + ".tmp").good());
    std::remove(name.c_str());
}

TEST_F(SampleTest, SixteenBitLibrariesGetWidePoints) {
    // A library of the 16-bit program: points of two 16-bit coordinates in 4-byte fields.
    WORD old = DM_DatCre();
    ASSERT_NE(old, 0);
    BYTE info[DM_INFO_SIZE] = {};
    foundation::storeU16(info, 16);
    ASSERT_EQ(DM_DatInf(old, 1, DM_INFO_SIZE, info), 0);
    ASSERT_EQ(DM_TypCre(old, kBib, DM_KIND_RECORD, "BGBIB", 2, 0, 0), 0);
    ASSERT_EQ(DM_TypCre(old, 20, DM_KIND_BYTES, "hBgBibTab", kBib, 0, 2), 0);
    ASSERT_EQ(DM_TypCre(old, kSym, DM_KIND_RECORD, "BGSYM", 11, 0, 0), 0);
    ASSERT_EQ(DM_TypCre(old, 31, DM_KIND_TEXT, "sBgSymNom", kSym, 2, 8), 0);
    ASSERT_EQ(DM_TypCre(old, kPtc, DM_KIND_RECORD, "BGPTC", 6, 0, 0), 0);
    ASSERT_EQ(DM_TypCre(old, 40, DM_KIND_BYTES, "ptBgPtcImp", kPtc, 0, 4), 0);
    ASSERT_EQ(DM_TypCre(old, 41, DM_KIND_BYTES, "byBgPtcNum", kPtc, 4, 1), 0);
    ASSERT_EQ(DM_TypCre(old, kRelSymPtc, DM_KIND_RELATION, "BG_SYM_PTC", kSym, kPtc, 0), 0);
    DWORD header = 0, symbol = 0, point = 0;
    ASSERT_EQ(DM_RECCre(old, kBib, &header), 0);
    ASSERT_EQ(DM_RECCre(old, kSym, &symbol), 0);
    ASSERT_EQ(DM_FLDSet(old, symbol, 31, "OLD\0\0\0\0"), 0);
    ASSERT_EQ(DM_RECCre(old, kPtc, &point), 0);
    const BYTE narrow[6] = {0x10, 0x00, 0xF0, 0xFF, 3, 0}; // (16, -16), number 3
    ASSERT_EQ(DM_RECSwp(old, point, 1, const_cast<BYTE*>(narrow)), 0);
    ASSERT_EQ(DM_RELAdd(old, kRelSymPtc, symbol, point), 0);
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    ASSERT_EQ(DM_Flat(old, device), 0);
    int table = ST_CreStrTab();
    HGLOBAL strings = ST_WriteMemStrTab(table);
    ASSERT_EQ(DM_DevMemory(device, &strings), 0);
    GlobalFree(strings);
    ST_FreeStrTab(table);
    HGLOBAL block = DM_DevHandle(device);
    DM_DevRemove(FALSE, &device);
    DM_DatDst(1, &old);
    device = DM_DevCreMem(DM_DEV_READ, block);
    BYTE updated = 0;
    std::string traces = tracesOf([&] { other = BG_BibUnflat(device, &updated); });
    DM_DevRemove(TRUE, &device);
    ASSERT_NE(other, 0);
    EXPECT_EQ(updated, 1);
    EXPECT_NE(traces.find("Upgrading data to 32 bits"), std::string::npos) << traces;
    DWORD found = BG_SymLocate(other, "OLD", nullptr, nullptr, nullptr);
    ASSERT_NE(found, 0u);
    POINT at{};
    ASSERT_EQ(BG_PtcGetDef(other, BG_PtcLocate(other, found, 3), nullptr, &at, nullptr), 0u);
    EXPECT_EQ(at.x, 16);
    EXPECT_EQ(at.y, -16);
}

TEST_F(SampleTest, ALibrarySymbolPaintsThroughSketch) {
    WORD graphic = 0;
    ASSERT_NE(BG_SymLocate(sample, "MASTER", &graphic, nullptr, nullptr), 0u);
    WORD drawing = EG_InitSketch();
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 400);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 400, 400, WHITENESS);
    ASSERT_EQ(EG_GetMetricDC(drawing, dc), 1);
    POINT where{10000, 10000};
    ASSERT_EQ(EG_VCompactDraw(dc, graphic, drawing, 0xFFFFFFFF, FALSE, FALSE, nullptr, &where, 1.0, 1.0, 0), 1);
    // The master's frame runs from (-3000, -2000) to (3000, 2000) about its origin.
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_NE(GetPixel(dc, 7000, 10500), white) << "left side";
    EXPECT_NE(GetPixel(dc, 13000, 9500), white) << "right side";
    EXPECT_NE(GetPixel(dc, 10500, 12000), white) << "top";
    EXPECT_EQ(GetPixel(dc, 10000, 10500), white) << "inside, between the strokes";
    EXPECT_EQ(GetPixel(dc, 15000, 15000), white) << "outside";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EG_FreeSketch(drawing);
}
