// The library's schema, header record and string table, its copy and deletion.
#include "symlib_fixture.h"

using namespace symlib;
using foundation::loadU16;

TEST_F(LibraryTest, NewLibraryNamesItsStructureAndOwnsAStringTable) {
    BYTE info[DM_INFO_SIZE] = {};
    ASSERT_EQ(DM_DatInf(library, 0, DM_INFO_SIZE, info), 0);
    EXPECT_EQ(loadU16(info), 32);
    EXPECT_EQ(loadU16(info + 2), 3);
    EXPECT_STREQ(reinterpret_cast<char*>(info + 4), "Symlib");
    EXPECT_STREQ(reinterpret_cast<char*>(info + 24), "Biblioth\xe8que de symboles CIRQ.AL");
    EXPECT_STREQ(reinterpret_cast<char*>(info + 104), "R.TALVEN");
    EXPECT_STREQ(reinterpret_cast<char*>(info + 134), "Symlib.DLL");
    EXPECT_TRUE(DM_RECExi(library, kHeaderId));
    EXPECT_NE(BG_BibStrTab(library), 0u);
}

TEST_F(LibraryTest, RecordsHaveTheirDeclaredSizes) {
    // Each record type takes exactly its packed size: the last field ends at the record's end.
    const struct {
        WORD type;
        WORD lastField;
        int size;
    } cases[] = {{kSym, 35, sym::kSize}, {kPtc, 42, ptc::kSize}, {kAtt, 57, att::kSize},
                 {kPos, 63, pos::kSize}, {kTat, 77, tat::kSize}};
    for (const auto& c : cases) {
        DWORD id = 0;
        ASSERT_EQ(DM_RECCre(library, c.type, &id), 0) << c.type;
        BYTE image[32];
        std::memset(image, 0xA5, sizeof image);
        ASSERT_EQ(DM_RECSwp(library, id, 0, image), 0) << c.type;
        for (int i = 0; i < c.size; ++i) EXPECT_EQ(image[i], 0) << c.type << " byte " << i;
        EXPECT_EQ(image[c.size], 0xA5) << c.type;
        EXPECT_EQ(DM_RECDel(library, id, TRUE), 0);
    }
}

TEST_F(LibraryTest, UnknownDataOperationIsRefused) {
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_BibDataOp(library, 3), 1);
        EXPECT_EQ(BG_BibDataOp(library, 0), 1); });
    EXPECT_NE(traces.find("ration incorrect"), std::string::npos) << traces;
    EXPECT_TRUE(DM_RECExi(library, kHeaderId));
}

TEST_F(LibraryTest, DeleteFreesGraphicsAndClearsTheHandle) {
    addSymbol("Maitre", true);
    addSymbol("", false);
    WORD handle = library;
    EXPECT_EQ(BG_BibDelete(&handle), 0u);
    EXPECT_EQ(handle, 0);
    library = 0;
    WORD none = 0;
    EXPECT_EQ(BG_BibDelete(&none), 1u);
    EXPECT_EQ(BG_BibDelete(nullptr), 1u);
}

TEST_F(LibraryTest, CopyIsIndependent) {
    DWORD id = addSymbol("Esclave", true);
    WORD copy = BG_BibCopy(library);
    ASSERT_NE(copy, 0);
    EXPECT_NE(BG_BibStrTab(copy), BG_BibStrTab(library));
    EXPECT_EQ(labelOf(copy, id), "Esclave");
    EXPECT_NE(graphicOf(copy, id), 0);
    EXPECT_NE(graphicOf(copy, id), graphicOf(library, id));
    // Deleting the copy leaves the source's graphic and labels whole.
    EXPECT_EQ(BG_BibDelete(&copy), 0u);
    EXPECT_EQ(labelOf(library, id), "Esclave");
    RECT r{};
    EXPECT_NE(EG_VCompactGetRect(graphicOf(library, id), TRUE, &r), 0);
    DM_Unlock(library);
}
