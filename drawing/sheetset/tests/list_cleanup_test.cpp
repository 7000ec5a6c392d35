// Repairs of a folio's lists and attributes: stray list flags cleared, the STANDARD emptied,
// attributes without owner deleted, and the STANDARD's primitives that these rest on.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

BYTE flagsOf(WORD folio, DWORD entity) { return record(folio, entity)[ent::kFlags]; }

} // namespace

TEST_F(FolioTest, StrayListFlagsAreClearedAndCounted) {
    struct Case {
        const char* name;
        BYTE flags;      // flags written on the entity
        DWORD list;      // list its object is in (0: none)
        int cleared;     // flags the clean-up clears
        BYTE left;       // flags left afterwards
        const char* trace;
    };
    const Case cases[] = {
        {"selected in no list", ent::kSelected, 0, 1, 0, "(1 s\xc3\xa9lectionn\xc3\xa9s, 0 standard)"},
        {"standard in the selection", ent::kSelected | ent::kStandard, kSelectionId, 1, ent::kSelected,
         "(0 s\xc3\xa9lectionn\xc3\xa9s, 1 standard)"},
        {"both in no list", ent::kSelected | ent::kStandard | ent::kGrouped, 0, 2, ent::kGrouped,
         "(1 s\xc3\xa9lectionn\xc3\xa9s, 1 standard)"},
        {"selected in the selection", ent::kSelected, kSelectionId, 0, ent::kSelected, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DWORD s = wire({0, 0}, {100, 0});
        rec(s)[ent::kFlags] = c.flags;
        if (c.list) {
            ASSERT_EQ(DM_RELAdd(folio, kRelLstObj, c.list, iFL_FolGetObj(folio, s)), 0);
        }
        int cleared = -1;
        const std::string traces = tracesOf([&] { cleared = iFL_FolResetList(folio); });
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_EQ(flagsOf(folio, s), c.left);
        if (c.trace) EXPECT_NE(traces.find(std::string("Menage orphelins : ") + c.trace), std::string::npos) << traces;
        else EXPECT_EQ(traces.find("Menage orphelins"), std::string::npos) << traces;
        ASSERT_EQ(DM_RELZer(folio, kSelectionId, kRelLstObj), 0);
        rec(s)[ent::kFlags] = 0;
    }
}

TEST_F(FolioTest, CleanUpEmptiesTheStandardWithoutSelectingIt) {
    const POINT a{0, 0}, b{50, 0};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
    const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
    ASSERT_NE(segment, 0u);
    EXPECT_EQ(iFL_FolResetList(folio), 0);
    EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
    EXPECT_EQ(firstRelated(folio, kSelectionId, kRelLstObj), 0u);
    EXPECT_EQ(flagsOf(folio, segment) & (ent::kSelected | ent::kStandard), 0);
}

TEST_F(FolioTest, VerificationDeletesOrphanAttributesAndKeepsTheirStrings) {
    const DWORD symbol = place("SLAVE", {1000, 1000});
    std::vector<DWORD> owned;
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, symbol), kRelObjAtt, owned));
    ASSERT_FALSE(owned.empty());
    // An attribute whose owner went without it.
    const DWORD orphan = owned[0];
    ASSERT_EQ(DM_RELDel(folio, iFL_FolGetObj(folio, symbol), kRelObjAtt, orphan), 0);
    const int table = FL_FolGetStrTab(folio);
    const WORD name = u16(rec(orphan) + att::kName);
    char text[16] = "";
    const int references = ST_GetStrTab(table, name, sizeof text, text);
    ASSERT_GT(references, 0);
    int status = -1;
    const std::string traces = tracesOf([&] { status = iFL_FolVerify(folio, 0, 0); });
    EXPECT_EQ(status, 0);
    EXPECT_NE(traces.find("iFL_FolVerify : 1 attribut(s) orphelin(s)"), std::string::npos) << traces;
    EXPECT_FALSE(DM_RECExi(folio, orphan));
    for (size_t i = 1; i < owned.size(); ++i) EXPECT_TRUE(DM_RECExi(folio, owned[i]));
    EXPECT_EQ(ST_GetStrTab(table, name, sizeof text, text), references);
    // A folio without orphans says nothing.
    EXPECT_EQ(tracesOf([&] { EXPECT_EQ(iFL_FolVerify(folio, 0, 0), 0); }).find("iFL_FolVerify"), std::string::npos);
}

TEST_F(FolioTest, StandardIsTakenOutIntoTheSelectionOrNot) {
    for (bool select : {false, true}) {
        SCOPED_TRACE(select);
        const POINT a{0, 100}, b{80, 100};
        ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
        const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
        ASSERT_NE(segment, 0u);
        const DWORD first = endOf(segment, 0);
        rec(first)[ent::kFlags2] |= ent::kAnchored; // an anchored junction is selected all the same
        RECT redraw{};
        ASSERT_EQ(FL_LstStdRemove(folio, select, &redraw), 0);
        EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
        std::vector<DWORD> selected;
        ASSERT_TRUE(related(folio, kSelectionId, kRelLstObj, selected));
        EXPECT_EQ(selected.size(), select ? 3u : 0u);
        for (DWORD e : {segment, first, endOf(segment, 1)})
            EXPECT_EQ(flagsOf(folio, e) & (ent::kSelected | ent::kStandard), select ? ent::kSelected : 0);
        EXPECT_LE(redraw.left, 0);
        EXPECT_GE(redraw.right, 80);
        ASSERT_EQ(emptySelection(folio, nullptr), 0);
    }
}

TEST_F(FolioTest, AnchoredSegmentIsLeftOutOfTheSelection) {
    const POINT a{0, 0}, b{0, 90};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
    const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
    rec(segment)[ent::kFlags2] |= ent::kAnchored;
    ASSERT_EQ(FL_LstStdRemove(folio, true, nullptr), 0);
    EXPECT_EQ(flagsOf(folio, segment) & (ent::kSelected | ent::kStandard), 0);
    EXPECT_EQ(inverse(folio, iFL_FolGetObj(folio, segment), kRelLstObj), 0u);
    EXPECT_EQ(inverse(folio, iFL_FolGetObj(folio, endOf(segment, 0)), kRelLstObj), kSelectionId);
}

TEST_F(FolioTest, StandardPrimitivesKeepFlagsAndListTogether) {
    const POINT a{0, 0}, b{60, 0};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
    const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
    std::vector<DWORD> before;
    ASSERT_TRUE(related(folio, kStandardId, kRelLstObj, before));
    // Putting a member again adds nothing.
    EXPECT_EQ(FL_LstStdPutObj(folio, segment), 0);
    std::vector<DWORD> after;
    ASSERT_TRUE(related(folio, kStandardId, kRelLstObj, after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(FL_LstStandard(folio, segment), 1);
    EXPECT_EQ(FL_LstStandard(folio, iFL_FolGetObj(folio, segment)), 1);
    // Fresh identifiers for every member.
    std::vector<DWORD> uids;
    for (DWORD o : after) uids.push_back(FL_FolGetUID(folio, o));
    ASSERT_EQ(FL_LstStdSetNew(folio), 0);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_GT(FL_FolGetUID(folio, after[i]), uids.back());
    // Greying marks symbols, points, segments and junctions; the validity follows.
    bool valid = false;
    ASSERT_EQ(iFL_EdtStdGetVal(folio, &valid), 0);
    EXPECT_TRUE(valid);
    ASSERT_EQ(FL_EdtStdMkGray(folio), 0);
    ASSERT_EQ(iFL_EdtStdGetVal(folio, &valid), 0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(flagsOf(folio, segment) & ent::kInvalid, ent::kInvalid);
    ASSERT_EQ(FL_EdtStdDelete(folio), 0);
    EXPECT_FALSE(DM_RECExi(folio, segment));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kBou), 0);
}
