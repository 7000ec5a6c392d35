// The client's reading of a folio: walks over records and objects, fields by type (numbers,
// strings, bytes), the fields it may set, unique identifiers, entity headers and
// rectangles, library definitions and the search of the entity under a point.
#include "sheetset_fixture.h"

using namespace sheetset;

TEST_F(FolioTest, ObjectWalkAnswersEntitiesInObjectOrder) {
    EXPECT_EQ(FL_FolRecNxt(folio, kObj, 0), kFrameId);
    EXPECT_EQ(FL_FolRecNxt(folio, kObj, kFrameId), 0u);
    const DWORD s = wire({0, 0}, {50, 0});
    std::vector<DWORD> seen;
    for (DWORD e = 0; (e = FL_FolRecNxt(folio, kObj, e)) != 0;) seen.push_back(e);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), s), seen.end());
    EXPECT_EQ(FL_FolRecGetNbr(folio, 56), -1);
    EXPECT_EQ(FL_FolDWIDtype(s), 5u);
    EXPECT_EQ(FL_FolGetHdrDWID(), kHeaderId);
    const DWORD first = FL_FolRelNxt(folio, kStandardId, kRelLstObj, 0);
    EXPECT_EQ(first, 0u);
}

TEST_F(FolioTest, FieldsAreReadByWidthAndOnlyDisplayBytesMayBeSet) {
    const DWORD s = wire({0, 0}, {50, 0}, 9);
    DWORD d = 0;
    ASSERT_EQ(FL_FolGetDWORD(folio, s, 86, &d), 0);
    EXPECT_EQ(d, 9u);
    WORD w = 0;
    ASSERT_EQ(FL_FolGetWORD(folio, kHeaderId, 19, &w), 0);
    EXPECT_EQ(w, 5); // the last identifier given: junction, segment, junction
    EXPECT_EQ(FL_FolGetBYTE(folio, kHeaderId, 16, nullptr), 1106);
    BYTE zone[16] = {};
    EXPECT_EQ(FL_FolGetNbytes(folio, kHeaderId, 16, 8, zone), -1);
    EXPECT_EQ(FL_FolGetNbytes(folio, kHeaderId, 16, 16, zone), 0);
    EXPECT_EQ(loadRect(zone).top, 32767);
    EXPECT_EQ(FL_FolSetBYTE(folio, kHeaderId, 20, 1), 1146);
    ASSERT_EQ(FL_FolSetBYTE(folio, kHeaderId, 46, 0xFE), 0);
    BYTE b = 0;
    ASSERT_EQ(FL_FolGetBYTE(folio, kHeaderId, 46, &b), 0);
    EXPECT_EQ(b, 0xFE);
}

TEST_F(FolioTest, StringFieldsAreCutAndTold) {
    char value[4] = "";
    BYTE ten[] = "ABCDEFGHIJ";
    ASSERT_EQ(FL_FolConnType(folio, 5, 22, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             reinterpret_cast<char*>(ten), nullptr),
              0);
    // Names keep 7 characters; the atom field reads back cut to the buffer.
    EXPECT_EQ(FL_FolGetString(folio, makeId(kSig, 5), 106, sizeof value, value), -1);
    EXPECT_STREQ(value, "ABC");
    char whole[16] = "";
    EXPECT_EQ(FL_FolGetString(folio, makeId(kSig, 5), 106, sizeof whole, whole), 0);
    EXPECT_STREQ(whole, "ABCDEFG");
    EXPECT_EQ(FL_FolGetString(folio, kHeaderId, 16, sizeof whole, whole), 1122);
}

TEST_F(FolioTest, UidsHeadersAndRectanglesAcceptObjectsOrEntities) {
    const DWORD s = wire({0, 0}, {50, 0});
    const DWORD object = FL_FolInsGetObj(folio, s);
    const DWORD uid = FL_FolGetUID(folio, s);
    EXPECT_EQ(FL_FolGetUID(folio, object), uid);
    DWORD foundObject = 0, foundEntity = 0;
    ASSERT_EQ(FL_FolLocateUID(folio, uid, &foundObject, &foundEntity), 0);
    EXPECT_EQ(foundEntity, s);
    EXPECT_EQ(FL_FolLocateUID(folio, 0xFFFFFF, &foundObject, &foundEntity), -1);
    EXPECT_EQ(foundObject, 0u);
    BYTE head[40] = {};
    ASSERT_EQ(FL_FolGetEntet(folio, object, sizeof head, head), 0);
    EXPECT_EQ(entityPoint(head).x, 25);
    RECT redraw{};
    const RECT far{1000, 2000, 1100, 1900};
    EXPECT_EQ(FL_FolSetObjRct(folio, s, &far, &redraw), 1361);
    const RECT moved{10, 20, 60, 0};
    ASSERT_EQ(FL_FolSetObjRct(folio, object, &moved, &redraw), 0);
    EXPECT_EQ(entityRect(rec(s)).left, 10);
    EXPECT_EQ(redraw.right, 60);
}

TEST_F(FolioTest, LibraryDefinitionsOfSymbolsPointsAndTheFrame) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    char name[8] = "";
    WORD graphic = 0;
    DWORD libSymbol = 0;
    ASSERT_EQ(FL_FolSymGetBib(folio, slave, name, &graphic, &libSymbol), 0);
    EXPECT_STREQ(name, "SLAVE");
    EXPECT_NE(graphic, 0);
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    BYTE number = 0;
    DWORD libPoint = 0;
    ASSERT_EQ(FL_FolPtcGetBib(folio, points[1], &number, &libPoint), 0);
    EXPECT_EQ(number, 2);
    EXPECT_NE(libPoint, 0u);
    DWORD frame = 0;
    ASSERT_EQ(FL_FolGetFdp(folio, &frame, name, nullptr, &libSymbol), 0);
    EXPECT_EQ(frame, kFrameId);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(FL_FolSymGetBib(folio, kFrameId, name, nullptr, nullptr), 1211);
}

TEST_F(FolioTest, PointSearchFindsTheEntityDrawnLastAndAttributesFirst) {
    const DWORD under = place("SLAVE", {8000, 8000});
    const DWORD over = place("SLAVE", {8500, 8000});
    DWORD found = 0;
    const POINT both{8200, 8000};
    ASSERT_EQ(FL_FolLocByPnt(folio, 8, &both, &found), 0);
    EXPECT_EQ(found, over);
    // A shown attribute over the symbol is found first.
    const DWORD attribute = DWORD(FL_FolAttLocate(folio, over, "REF"));
    rec(attribute)[att::kType] |= 0x80;
    storeRect(rec(attribute), RECT{8100, 8100, 8300, 7900});
    ASSERT_EQ(FL_FolLocByPnt(folio, 8, &both, &found), 0);
    EXPECT_EQ(found, attribute);
    // A wire is hit within its type's selection width only.
    const DWORD s = wire({20000, 20000}, {25000, 20000});
    const POINT near{21000, 20006}, off{21000, 20009};
    ASSERT_EQ(FL_FolLocByPnt(folio, 8, &near, &found), 0);
    EXPECT_EQ(found, s);
    ASSERT_EQ(FL_FolLocByPnt(folio, 8, &off, &found), 0);
    EXPECT_EQ(found, 0u);
    EXPECT_NE(FL_FolLocByPnt(folio, 6, &near, &found), 0);
    // A member of a group of a group answers as the outer group.
    DWORD inner = 0, outer = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kGrp, 0, &inner), 0);
    ASSERT_EQ(iFL_FolRecCre(folio, kGrp, 0, &outer), 0);
    ASSERT_EQ(DM_RELAdd(folio, kRelGrpMem, inner, iFL_FolGetObj(folio, under)), 0);
    ASSERT_EQ(DM_RELAdd(folio, kRelGrpMem, outer, iFL_FolGetObj(folio, inner)), 0);
    rec(under)[ent::kFlags] |= 0x40;
    rec(inner)[ent::kFlags] |= 0x40;
    const POINT onUnder{6200, 8000};
    ASSERT_EQ(FL_FolLocByPnt(folio, 8, &onUnder, &found), 0);
    EXPECT_EQ(found, outer);
}
