// Whole-folio operations: another symbol library (refused while symbols use the current one,
// connection-type names carried over), a folio turned into one drawing, and a folio shifted
// with its drawing and page frame on request.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

int connName(WORD folio, DWORD code, WORD op, char* name) {
    return FL_FolConnType(folio, code, op, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, name,
                          nullptr);
}

// An attribute named `name` hung on the object of `owner` by hand.
DWORD hangAttribute(WORD folio, DWORD owner, const char* name) {
    DWORD attribute = 0;
    EXPECT_EQ(iFL_FolRecCre(folio, kAtt, 0, &attribute), 0);
    put16(record(folio, attribute) + att::kName, ST_AddStrTab(FL_FolGetStrTab(folio), name));
    EXPECT_EQ(DM_RELAdd(folio, kRelObjAtt, iFL_FolGetObj(folio, owner), attribute), 0);
    return attribute;
}

} // namespace

TEST_F(FolioTest, LibraryIsReplacedOnlyWhenNoSymbolUsesTheCurrentOne) {
    const WORD own = WORD(FL_FolGetSymlib(folio));
    WORD other = BG_BibCreate();
    ASSERT_NE(other, 0);
    struct Case {
        const char* name;
        WORD library;
        const char* trace;
    };
    const Case refusals[] = {
        {"no library", 0, "Biblioth\xc3\xa8que obligatoire (NULL interdit)"},
        {"its own library", own, nullptr},
        {"the folio itself", folio, nullptr},
        {"not a library", 0x7F7F, nullptr},
    };
    const DWORD s = wire({0, 0}, {100, 0});
    hangAttribute(folio, s, "NOTE");
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        std::string traces = tracesOf([&] { EXPECT_EQ(FL_FolSetSymlib(folio, c.library), 1); });
        if (c.trace) {
            EXPECT_NE(traces.find(c.trace), std::string::npos) << traces;
        }
        EXPECT_EQ(FL_FolGetSymlib(folio), own);
        EXPECT_EQ(FL_FolRecGetNbr(folio, kAtt), 1);
    }
    place("SLAVE", {5000, 5000});
    const std::string traces = tracesOf([&] { EXPECT_EQ(FL_FolSetSymlib(folio, other), 1); });
    EXPECT_NE(traces.find("Ancienne biblioth\xc3\xa8que utilis\xc3\xa9" "e"), std::string::npos) << traces;
    EXPECT_EQ(FL_FolGetSymlib(folio), own);
    BG_BibDelete(&other);
}

TEST_F(FolioTest, NewLibraryTakesTheAttributesAwayAndKeepsConnectionTypeNames) {
    char name[8] = "";
    ASSERT_EQ(connName(folio, 3, 22, const_cast<char*>("ASI")), 0);
    ASSERT_EQ(connName(folio, 4, 22, const_cast<char*>("24V")), 0);
    const DWORD s = wire({0, 0}, {100, 0}, 3);
    hangAttribute(folio, s, "NOTE");
    hangAttribute(folio, s, "LONGUEUR");
    WORD other = BG_BibCreate();
    const int table = int(BG_BibStrTab(other));
    // The new table already holds strings, so its atoms are not the old table's.
    for (const char* text : {"A", "B", "C", "D"}) ST_AddStrTab(table, text);
    ASSERT_EQ(FL_FolSetSymlib(folio, other), 0);
    EXPECT_EQ(FL_FolGetSymlib(folio), other);
    EXPECT_EQ(FL_FolGetStrTab(folio), DWORD(table));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kAtt), 0);
    ASSERT_EQ(connName(folio, 3, 21, name), 0);
    EXPECT_STREQ(name, "ASI");
    ASSERT_EQ(connName(folio, 4, 21, name), 0);
    EXPECT_STREQ(name, "24V");
    ASSERT_EQ(connName(folio, 1, 21, name), 0);
    EXPECT_STREQ(name, "");
    // The segment and its junctions stay as they were.
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, s, &a, &b), 0);
    EXPECT_EQ(b.x, 100);
    // The folio owns the new library now and frees it with itself (TearDown).
}
