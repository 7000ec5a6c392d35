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

TEST_F(FolioTest, ShiftMovesTheEntitiesAndOnRequestTheDrawingAndFrame) {
    struct Case {
        const char* name;
        DWORD parts;
        bool entities, drawing, frame;
    };
    const Case cases[] = {
        {"entities", 2, true, false, false},
        {"drawing", 1, false, true, false},
        {"everything", 7, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const WORD drawing = WORD(FL_FolGetSketch(folio));
        RECT graphic{100, 900, 700, 100};
        EG_CreateRectangle(drawing, nullptr, &graphic, FALSE);
        const DWORD slave = place("SLAVE", {5000, 5000});
        const DWORD w = wire({1000, 8000}, {3000, 8000});
        std::vector<DWORD> entities;
        for (WORD type : {kAtt, kSym, kPtc, kSeg, kBou})
            for (DWORD id = 0; (id = FL_FolRecNxt(folio, type, id)) != 0;)
                if (id != kFrameId) entities.push_back(id);
        std::vector<POINT> before;
        for (DWORD e : entities) before.push_back(entityPoint(rec(e)));
        const POINT frameBefore = entityPoint(rec(kFrameId));
        ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
        const POINT offset{10, -20};
        RECT redraw{};
        ASSERT_EQ(FL_FolShiftAll(folio, &offset, c.parts, 0, &redraw), 0);
        const int dx = c.entities ? 10 : 0, dy = c.entities ? -20 : 0;
        for (size_t i = 0; i < entities.size(); ++i) {
            EXPECT_EQ(entityPoint(rec(entities[i])).x, before[i].x + dx) << std::hex << entities[i];
            EXPECT_EQ(entityPoint(rec(entities[i])).y, before[i].y + dy) << std::hex << entities[i];
            EXPECT_EQ(rec(entities[i])[ent::kFlags] & (ent::kSelected | ent::kStandard), 0);
        }
        POINT a{}, b{};
        ASSERT_EQ(FL_FolGetSegExt(folio, w, &a, &b), 0);
        EXPECT_EQ(a.x, 1000 + dx);
        EXPECT_EQ(entityPoint(rec(kFrameId)).x, frameBefore.x + (c.frame ? 10 : 0));
        RECT box{};
        ASSERT_TRUE(EG_RetrieveRectEncombre(drawing, &box));
        EXPECT_NEAR(box.left, 100 + (c.drawing ? 10 : 0), 2);
        EXPECT_EQ(firstRelated(folio, kSelectionId, kRelLstObj), 0u);
        EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
    }
}

TEST(WholeFolioTest, ShiftOfAFolioWithoutDrawingSucceedsAndBadArgumentsFail) {
    const WORD folio = FL_FolCreate(0, FALSE);
    ASSERT_NE(folio, 0);
    const POINT offset{5, 5};
    EXPECT_EQ(FL_FolShiftAll(folio, &offset, 1, 0, nullptr), 0);
    EXPECT_EQ(FL_FolShiftAll(folio, nullptr, 2, 0, nullptr), 1);
    const POINT wild{LONG(0x7FFFFF00), 0};
    EXPECT_EQ(FL_FolShiftAll(folio, &wild, 2, 0, nullptr), 1);
    EXPECT_EQ(FL_FolDelete(folio, TRUE), 0);
}
