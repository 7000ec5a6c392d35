// A selection carried between folios: a new folio holding a copy of the selection (and of
// the drawing's selected graphics), entirely selected; and that folio pasted as the
// STANDARD of another, dragged and validated there; each checked on the records and the
// connections of the folio that receives them.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class NewFolioTest : public FolioTest {
protected:
    // A slave with a wire on its first point, a rectangle of the drawing; all selected.
    void selectSlaveWireAndGraphics() {
        slave = place("SLAVE", {5000, 5000});
        std::vector<DWORD> points;
        ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
        segment = wire({1000, 3500}, {4500, 3500});
        attach(segment, 1, points[0]);
        ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
        ASSERT_EQ(FL_LstSelPutObj(folio, segment, nullptr), 0);
        RECT box{1000, 8000, 2000, 7000};
        ASSERT_NE(EG_CreateRectangle(WORD(FL_FolGetSketch(folio)), nullptr, &box, TRUE), 0u);
    }
    static std::vector<DWORD> all(WORD f, WORD type) {
        std::vector<DWORD> ids;
        EXPECT_TRUE(recordsOf(f, type, ids));
        if (type == kSym) std::erase(ids, kFrameId);
        return ids;
    }
    static int drawingObjects(WORD f) {
        int count = 0;
        for (DWORD o = 0; (o = EG_GetNextObject(WORD(FL_FolGetSketch(f)), DWORD(-1), o)) != 0;) ++count;
        return count;
    }
    // The symbol's points each on a junction, the wire's second end on the first point's.
    static void expectConnected(WORD f, DWORD symbol, DWORD wire) {
        std::vector<DWORD> points;
        ASSERT_TRUE(related(f, symbol, kRelSymPtc, points));
        ASSERT_EQ(points.size(), 2u);
        for (DWORD p : points) EXPECT_NE(inverse(f, p, kRelBouPtc), 0u);
        const DWORD end = entityOf(f, inverse(f, wire, kRelObdSeg));
        EXPECT_EQ(end, inverse(f, points[0], kRelBouPtc));
        EXPECT_NE(inverse(f, wire, kRelObgSeg), 0u);
    }
    DWORD slave = 0, segment = 0;
};

} // namespace

TEST_F(NewFolioTest, ANewFolioHoldsTheSelectionEntirelySelected) {
    selectSlaveWireAndGraphics();
    const int objects = FL_FolRecGetNbr(folio, kObj);
    WORD made = FL_LstSelCreFol(folio);
    ASSERT_NE(made, 0);
    const auto symbols = all(made, kSym), segments = all(made, kSeg);
    ASSERT_EQ(symbols.size(), 1u);
    ASSERT_EQ(segments.size(), 1u);
    expectConnected(made, symbols[0], segments[0]);
    EXPECT_TRUE(samePoint(entityPoint(record(made, symbols[0])), POINT{5000, 5000}));
    char name[9] = "";
    EXPECT_EQ(FL_FolSymGetBib(made, symbols[0], name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "SLAVE");
    // Everything selected, nothing in the STANDARD.
    int selected = 0;
    ASSERT_EQ(FL_LstSelGetDef(made, &selected, nullptr), 0);
    EXPECT_EQ(selected, FL_FolRecGetNbr(made, kObj) - 1); // all but the page frame
    EXPECT_EQ(firstRelated(made, kStandardId, kRelLstObj), 0u);
    // The drawing's selected rectangle, where it was, not selected.
    EXPECT_EQ(drawingObjects(made), 1);
    const WORD drawing = WORD(FL_FolGetSketch(made));
    EXPECT_EQ(EG_IsSelectionEmpty(drawing), 1);
    RECT extent{};
    ASSERT_TRUE(EG_RetrieveRectEncombre(drawing, &extent));
    EXPECT_TRUE(extent.left <= 1000 && extent.right >= 2000 && extent.top >= 8000 && extent.bottom <= 7000);
    // The source is untouched.
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), objects);
    EXPECT_EQ(FL_FolDelete(made, TRUE), 0);
}

TEST_F(NewFolioTest, WhatCannotStandAloneStaysBehind) {
    struct Case {
        const char* name;
        bool attributeAlone;
        int symbols, attributes;
    };
    for (const Case& c : {Case{"empty selection", false, 0, 0}, Case{"an attribute alone", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        slave = place("SLAVE", {5000, 5000});
        if (c.attributeAlone) selectAlone(FL_FolRecNxt(folio, kAtt, 0));
        WORD made = FL_LstSelCreFol(folio);
        ASSERT_NE(made, 0);
        EXPECT_EQ(int(all(made, kSym).size()), c.symbols);
        EXPECT_EQ(FL_FolRecGetNbr(made, kAtt), c.attributes);
        EXPECT_NE(FL_FolGetSketch(made), 0u);
        EXPECT_EQ(FL_FolDelete(made, TRUE), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(NewFolioTest, AFolioPastedAsTheStandardOfAnother) {
    selectSlaveWireAndGraphics();
    WORD made = FL_LstSelCreFol(folio);
    ASSERT_NE(made, 0);
    const WORD target = FL_FolCreate(0, TRUE);
    ASSERT_NE(target, 0);
    // Graphic mode: the pasted graphics come along.
    ASSERT_EQ(FL_GraSetMode(target, 0x10), 0);
    const POINT r{5000, 5000}, to{15000, 5000};
    RECT out{1, 1, 1, 1};
    ASSERT_EQ(FL_LstStdGetFol(target, made, &r, &out), 0);
    EXPECT_TRUE(out.left <= 1000 && out.top >= 8000); // the symbol, the wire and the rectangle
    EXPECT_EQ(EG_IsSelectionEmpty(WORD(FL_FolGetSketch(made))), 0);
    int inStandard = 0;
    ASSERT_EQ(FL_LstStdGetDef(target, &inStandard, std::vector<int>(7).data()), 0);
    EXPECT_EQ(inStandard, FL_FolRecGetNbr(made, kObj) - 1);
    EXPECT_NE(u16(record(target, kHeaderId) + fol::kStCompact), 0);
    ASSERT_EQ(FL_GraStdCopMov(target, &to), 0);
    int valid = -1;
    EXPECT_EQ(FL_GraValidCopy(target, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    const auto symbols = all(target, kSym), segments = all(target, kSeg);
    ASSERT_EQ(symbols.size(), 1u);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_TRUE(samePoint(entityPoint(record(target, symbols[0])), POINT{15000, 5000}));
    expectConnected(target, symbols[0], segments[0]);
    EXPECT_EQ(firstRelated(target, kStandardId, kRelLstObj), 0u);
    EXPECT_EQ(drawingObjects(target), 1);
    RECT extent{};
    ASSERT_TRUE(EG_RetrieveRectEncombre(WORD(FL_FolGetSketch(target)), &extent));
    EXPECT_LE(extent.left, 11000);
    EXPECT_GE(extent.right, 12000);
    // The source folio is left as it was, but for its drawing's selection.
    EXPECT_EQ(all(made, kSym).size(), 1u);
    EXPECT_EQ(FL_FolDelete(target, TRUE), 0);
    EXPECT_EQ(FL_FolDelete(made, TRUE), 0);
}

TEST_F(NewFolioTest, BadInputIsRefused) {
    selectSlaveWireAndGraphics();
    const POINT r{0, 0};
    RECT out{};
    const WORD other = FL_FolCreate(0, FALSE);
    ASSERT_NE(other, 0);
    const std::string traces = tracesOf([&] {
        EXPECT_EQ(FL_LstSelCreFol(0), 0);
        EXPECT_EQ(FL_LstStdGetFol(other, folio, nullptr, &out), 1);
        EXPECT_EQ(FL_LstStdGetFol(other, folio, &r, nullptr), 1);
        EXPECT_EQ(FL_LstStdGetFol(other, 0, &r, &out), 1);
        EXPECT_EQ(FL_LstStdGetFol(0, folio, &r, &out), 1);
    });
    EXPECT_NE(traces.find("partir de la s"), std::string::npos);
    EXPECT_NE(traces.find("partir du contenu"), std::string::npos);
    EXPECT_EQ(firstRelated(other, kStandardId, kRelLstObj), 0u);
    EXPECT_EQ(FL_FolDelete(other, TRUE), 0);
}

TEST_F(NewFolioTest, AFailedCopyLeavesNothingBehind) {
    selectSlaveWireAndGraphics();
    // The slave names a library symbol its folio's library lacks: its copy fails midway.
    put16(rec(slave) + sym::kBib, 999);
    const int objects = FL_FolRecGetNbr(folio, kObj);
    const WORD target = FL_FolCreate(0, TRUE);
    ASSERT_NE(target, 0);
    const POINT r{0, 0};
    RECT out{};
    const std::string traces = tracesOf([&] {
        EXPECT_EQ(FL_LstSelCreFol(folio), 0);
        EXPECT_EQ(FL_LstStdGetFol(target, folio, &r, &out), 1);
    });
    EXPECT_NE(traces.find("FL_LstCopyToLst"), std::string::npos);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), objects);
    // The target holds no half-made STANDARD.
    EXPECT_EQ(firstRelated(target, kStandardId, kRelLstObj), 0u);
    EXPECT_EQ(FL_FolRecGetNbr(target, kObj), 1); // its page frame
    EXPECT_EQ(FL_FolDelete(target, TRUE), 0);
}
