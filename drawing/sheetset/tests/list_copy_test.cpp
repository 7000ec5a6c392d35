// Copying the selection into the STANDARD of the same folio or into another folio: every
// entity copied once, the copies related to each other as their sources were, and refused
// destination lists.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class CopyTest : public FolioTest {
protected:
    // A slave with its points and attributes, and a wire from its first point, selected.
    void selectSlaveAndWire() {
        slave = place("SLAVE", {5000, 5000});
        ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
        segment = wire({2000, 3500}, {4500, 3500});
        attach(segment, 1, points[0]);
        std::vector<DWORD> attributes;
        ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes));
        for (DWORD e : {slave, points[0], points[1], segment, endOf(segment, 0), endOf(segment, 1)}) selectAlone(e);
        for (DWORD a : attributes) selectAlone(a);
        selected = 6 + attributes.size();
    }
    // The STANDARD's or selection's entities of one type.
    std::vector<DWORD> members(WORD f, DWORD list, WORD type) {
        std::vector<DWORD> objects, out;
        EXPECT_TRUE(related(f, list, kRelLstObj, objects));
        for (DWORD o : objects)
            if (typeOf(entityOf(f, o)) == type) out.push_back(entityOf(f, o));
        return out;
    }
    DWORD slave = 0, segment = 0;
    std::vector<DWORD> points;
    size_t selected = 0;
};

} // namespace

TEST_F(CopyTest, SelectionCopiedIntoTheStandardKeepsItsRelations) {
    selectSlaveAndWire();
    const int before = FL_FolRecGetNbr(folio, kObj);
    ASSERT_EQ(FL_LstSelCopStd(folio), 0);
    std::vector<DWORD> standard;
    ASSERT_TRUE(related(folio, kStandardId, kRelLstObj, standard));
    EXPECT_EQ(standard.size(), selected);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), before + int(selected));
    const auto symbols = members(folio, kStandardId, kSym);
    ASSERT_EQ(symbols.size(), 1u);
    const DWORD copy = symbols[0];
    EXPECT_NE(copy, slave);
    std::vector<DWORD> copiedPoints, copiedAttributes, attributes;
    ASSERT_TRUE(related(folio, copy, kRelSymPtc, copiedPoints));
    EXPECT_EQ(copiedPoints.size(), 2u);
    for (DWORD p : copiedPoints) EXPECT_EQ(record(folio, p)[ent::kFlags] & ent::kStandard, ent::kStandard);
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, copy), kRelObjAtt, copiedAttributes));
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes));
    EXPECT_EQ(copiedAttributes.size(), attributes.size());
    // The copied wire ends on copied junctions, the second holding the copied first point.
    const auto segments = members(folio, kStandardId, kSeg);
    ASSERT_EQ(segments.size(), 1u);
    const DWORD end = endOf(segments[0], 1);
    EXPECT_NE(end, endOf(segment, 1));
    EXPECT_EQ(record(folio, end)[ent::kFlags] & ent::kStandard, ent::kStandard);
    EXPECT_EQ(firstRelated(folio, end, kRelBouPtc), copiedPoints[0]);
    // The sources stay selected; a second copy replaces the first.
    EXPECT_EQ(members(folio, kSelectionId, kSym), std::vector<DWORD>{slave});
    ASSERT_EQ(FL_LstSelCopStd(folio), 0);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), before + int(selected));
}

TEST_F(CopyTest, CopyIntoAnotherFolioBringsItsLibrarySymbol) {
    selectSlaveAndWire();
    const WORD other = FL_FolCreate(0, FALSE);
    ASSERT_NE(other, 0);
    ASSERT_EQ(FL_LstCopyToLst(folio, kSelectionId, other, kSelectionId, nullptr), 0);
    const auto symbols = members(other, kSelectionId, kSym);
    ASSERT_EQ(symbols.size(), 1u);
    char name[9] = "";
    DWORD libSymbol = 0;
    EXPECT_EQ(FL_FolSymGetBib(other, symbols[0], name, nullptr, &libSymbol), 0);
    EXPECT_STREQ(name, "SLAVE");
    EXPECT_EQ(record(other, symbols[0])[ent::kFlags] & (ent::kSelected | ent::kStandard), ent::kSelected);
    EXPECT_EQ(members(other, kSelectionId, kPtc).size(), 2u);
    EXPECT_EQ(FL_FolRecGetNbr(other, kSeg), 1);
    EXPECT_EQ(FL_FolDelete(other, TRUE), 0);
}

TEST_F(CopyTest, CopyRefusesAListThatIsNeitherOfTheTwo) {
    selectSlaveAndWire();
    const int objects = FL_FolRecGetNbr(folio, kObj);
    const std::string traces =
        tracesOf([&] { EXPECT_EQ(FL_LstCopyToLst(folio, kSelectionId, folio, makeId(kLst, 3), nullptr), 1); });
    EXPECT_NE(traces.find("FL_LstCopyToLst"), std::string::npos);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), objects);
}

TEST_F(CopyTest, FailedCopyRemovesEveryCopyAndEmptiesTheLists) {
    selectSlaveAndWire();
    // A selected attribute that no longer names its owner fails the copy after its
    // entities were made.
    std::vector<DWORD> attributes;
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes));
    ASSERT_EQ(DM_RELDel(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes[0]), 0);
    const int objects = FL_FolRecGetNbr(folio, kObj);
    EXPECT_EQ(FL_LstSelCopStd(folio), 1);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), objects);
    EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
    EXPECT_EQ(firstRelated(folio, kSelectionId, kRelLstObj), 0u);
}
