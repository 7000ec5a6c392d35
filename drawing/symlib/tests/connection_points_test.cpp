// Connection points: definition at the ends of the coordinate range, numbers unique per
// symbol, renumbering, walking and deletion with their attributes.
#include <climits>

#include "symlib_fixture.h"

using namespace symlib;

namespace {

class PointTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        symbol = BG_SymCreate(library, "SYM", WORD(EG_VCompactInit()), nullptr, 0, 0);
        other = BG_SymCreate(library, "AUTRE", WORD(EG_VCompactInit()), nullptr, 0, 0);
        ASSERT_NE(symbol, 0u);
    }
    DWORD symbol = 0, other = 0;
};

} // namespace

TEST_F(PointTest, PointsKeepTheirPositionNumberAndCode) {
    const struct {
        BYTE number;
        POINT at;
        BYTE code;
    } cases[] = {{1, {0, 0}, 0}, {2, {INT_MIN, INT_MAX}, 255}, {255, {-1, -70000}, 0x80}, {0, {123456, -7}, 9}};
    std::vector<DWORD> ids;
    for (auto c : cases) {
        ids.push_back(BG_PtcCreate(library, symbol, c.number, &c.at, c.code));
        ASSERT_NE(ids.back(), 0u) << int(c.number);
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        BYTE number = 0, code = 0;
        POINT at{};
        ASSERT_EQ(BG_PtcGetDef(library, ids[i], &number, &at, &code), 0u);
        EXPECT_EQ(number, cases[i].number);
        EXPECT_EQ(at.x, cases[i].at.x);
        EXPECT_EQ(at.y, cases[i].at.y);
        EXPECT_EQ(code, cases[i].code);
        EXPECT_EQ(BG_PtcLocate(library, symbol, cases[i].number), ids[i]);
    }
    DWORD walked = 0;
    for (DWORD id : ids) EXPECT_EQ(walked = BG_PtcGetNxt(library, symbol, walked), id) << "creation order";
    EXPECT_EQ(BG_PtcGetNxt(library, symbol, walked), 0u);
    EXPECT_EQ(BG_PtcGetNxt(library, other, 0), 0u);
    EXPECT_EQ(BG_PtcLocate(library, symbol, 3), 0u);
    EXPECT_EQ(BG_PtcLocate(library, other, 1), 0u);
}

TEST_F(PointTest, NumbersAreUniquePerSymbol) {
    POINT at{5, 5};
    DWORD one = BG_PtcCreate(library, symbol, 1, &at, 0);
    DWORD two = BG_PtcCreate(library, symbol, 2, &at, 0);
    EXPECT_NE(BG_PtcCreate(library, other, 1, &at, 0), 0u) << "another symbol may use it";
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_PtcCreate(library, symbol, 1, &at, 0), 0u); });
    EXPECT_NE(traces.find("Num\xc3\xa9ro de point de connexion d\xc3\xa9j\xc3\xa0 existant"), std::string::npos) << traces;
    BYTE number = 2;
    traces = tracesOf([&] { EXPECT_EQ(BG_PtcModify(library, one, &number, nullptr, nullptr), 1u); });
    EXPECT_NE(traces.find("d\xc3\xa9j\xc3\xa0 existant"), std::string::npos) << traces;
    number = 1;
    EXPECT_EQ(BG_PtcModify(library, one, &number, nullptr, nullptr), 0u) << "its own number";
    number = 7;
    POINT moved{-3, 4};
    BYTE code = 42;
    ASSERT_EQ(BG_PtcModify(library, two, &number, &moved, &code), 0u);
    EXPECT_EQ(BG_PtcLocate(library, symbol, 7), two);
    EXPECT_EQ(BG_PtcLocate(library, symbol, 2), 0u);
    POINT at2{};
    BG_PtcGetDef(library, two, nullptr, &at2, &code);
    EXPECT_EQ(at2.x, -3);
    EXPECT_EQ(at2.y, 4);
    EXPECT_EQ(code, 42);
    // Wrong kinds of ids.
    EXPECT_EQ(BG_PtcCreate(library, one, 9, &at, 0), 0u);
    EXPECT_EQ(BG_PtcGetDef(library, symbol, nullptr, nullptr, nullptr), 1u);
    EXPECT_EQ(BG_PtcDelete(library, symbol), 1u);
    EXPECT_EQ(BG_PtcLocate(library, one, 1), DWORD(-1));
}

TEST_F(PointTest, DeletingAPointDeletesItsAttributes) {
    BYTE parent = 2;
    ASSERT_EQ(BG_AttTypCreate(library, "BORNE", nullptr, nullptr, kString, &parent), 0u);
    ASSERT_EQ(BG_AttTypSetStr(library, "BORNE", 10), 0u);
    POINT at{1, 1};
    DWORD point = BG_PtcCreate(library, symbol, 1, &at, 0);
    DWORD attribute = BG_AttCreate(library, point, "BORNE", nullptr, 0, 0, &at);
    ASSERT_NE(attribute, 0u);
    ASSERT_EQ(BG_AttSetStrDef(library, point, "BORNE", 0, "X1:7"), 0u);
    ASSERT_EQ(BG_PtcDelete(library, point), 0u);
    EXPECT_EQ(ST_FindStrTab(table(), "X1:7"), 0);
    EXPECT_EQ(DM_RECNbr(library, kAtt), 0);
    EXPECT_EQ(DM_RECNbr(library, kPos), 0);
    EXPECT_EQ(BG_PtcGetNxt(library, symbol, 0), 0u);
    DM_Unlock(library);
}
