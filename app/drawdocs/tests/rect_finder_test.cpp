#include "drawdocs/rect_finder.h"

#include <sketch/sketch.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A drawing with rectangles (left, top, right, bottom) on the given layers, and its finder.
class Finder : public ::testing::Test {
protected:
    void SetUp() override { drawing = EG_InitSketch(); }
    void TearDown() override { EG_FreeSketch(drawing); }
    DWORD Add(RECT r, DWORD layer = 1) {
        EG_ChangeLevelCalc(drawing, layer);
        DWORD id = EG_CreateRectangle(drawing, nullptr, &r, FALSE);
        EXPECT_NE(id, 0u);
        return id;
    }
    WORD drawing = 0;
    CRectFinder finder;
};

TEST(RectItem, CornersInAnyOrderGiveANormalRectangle) {
    CRectItem item(7, 1, POINT{10, 5}, POINT{2, 20});
    EXPECT_EQ(item.m_rect.left, 2);
    EXPECT_EQ(item.m_rect.top, 20);
    EXPECT_EQ(item.m_rect.right, 10);
    EXPECT_EQ(item.m_rect.bottom, 5);
    item.m_dwMarques = 6;
    CRectItem copy(item);
    EXPECT_EQ(copy.m_dwId, 7u);
    EXPECT_EQ(copy.m_dwMarques, 6u);
    EXPECT_EQ(copy.m_rect.top, 20);
}

TEST_F(Finder, CollectsByLevelAndArea) {
    const DWORD a = Add({0, 100, 100, 0}, 1);
    const DWORD b = Add({200, 100, 300, 0}, 2);
    Add({-500, -400, -400, -500}, 1);
    EXPECT_EQ(finder.Collect(drawing, 0, 0, 0, 0, 0), 0) << "level mask 0: nothing, however full";
    EXPECT_EQ(finder.Collect(drawing, 0, 0, 0, 0, 0xFFFFFFFF), 3) << "area all zero: no filter";
    EXPECT_EQ(finder.Collect(drawing, 0, 0, 0, 0, 2), 1);
    EXPECT_EQ(finder.GetRect(0, nullptr), b);
    // The area filter is inclusive: an object touching the area's edge is taken.
    EXPECT_EQ(finder.Collect(drawing, 100, 300, 200, 50, 0xFFFFFFFF), 2);
    RECT r;
    EXPECT_EQ(finder.GetRect(0, &r), a);
    EXPECT_EQ(finder.GetRect(5, &r), 0u);
    EXPECT_TRUE(r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0);
    EXPECT_EQ(finder.Clear(), 2);
    EXPECT_EQ(finder.GetCount(), 0);
}

TEST_F(Finder, OverlapNeedsMoreThanOneUnit) {
    const DWORD a = Add({0, 100, 100, 0});
    finder.Collect(drawing, 0, 0, 0, 0, 0xFFFFFFFF);
    struct Case {
        RECT query;
        size_t found;
    };
    const Case cases[] = {
        {{100, 100, 200, 0}, 0},     // shares the right edge
        {{99, 100, 200, 0}, 0},      // overlaps by one unit
        {{98, 100, 200, 0}, 1},      // by two units
        {{0, 200, 100, 100}, 0},     // shares the top edge
        {{0, 200, 100, 98}, 1},      // two units down into it
        {{-50, 50, -49, 49}, 0},     // far away and tiny
        {{10, 90, 20, 80}, 1},       // a query inside the item
    };
    for (const Case& c : cases) {
        CDWordArray ids;
        finder.FindOverlapping(c.query.left, c.query.top, c.query.right, c.query.bottom, ids, 0);
        EXPECT_EQ(size_t(ids.GetSize()), c.found)
                << "query " << c.query.left << "," << c.query.top << "," << c.query.right << "," << c.query.bottom;
    }
    CDWordArray ids;
    EXPECT_EQ(finder.FindAtPoint(50, 50, ids, 0), 1);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(finder.FindAtPoint(100, 50, ids, 0), 0) << "the edge is not under the point";
    EXPECT_EQ(finder.FindAtPoint(50, 0, ids, 0), 0);
}

TEST_F(Finder, ExtractsMarkSharedItemsAndExcludeThem) {
    const DWORD a = Add({0, 100, 100, 0});
    const DWORD b = Add({200, 100, 300, 0});
    finder.Collect(drawing, 0, 0, 0, 0, 0xFFFFFFFF);

    EXPECT_EQ(finder.Extract(1000, 2000, 2000, 1000, TRUE, 1), nullptr) << "nothing found: no finder";
    EXPECT_EQ(finder.GetItem(0)->m_dwMarques, 0u) << "and no mark set";

    // Inside (edges included) versus overlapping.
    std::unique_ptr<CRectFinder> inside(finder.Extract(0, 100, 100, 0, FALSE, 1));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->GetCount(), 1);
    EXPECT_EQ(finder.GetItem(0)->m_dwMarques, 2u) << "the mark is on the shared item";
    std::unique_ptr<CRectFinder> overlapping(finder.Extract(50, 100, 250, 0, TRUE, -1));
    ASSERT_NE(overlapping, nullptr);
    EXPECT_EQ(overlapping->GetCount(), 2);
    EXPECT_EQ(finder.GetItem(1)->m_dwMarques, 0u) << "a negative mark bit sets nothing";

    CDWordArray ids;
    EXPECT_EQ(finder.FindOverlapping(-1000, 1000, 1000, -1000, ids, 2), 1) << "marked items are left out";
    EXPECT_EQ(ids[0], b);

    CDWordArray wanted;
    wanted.Add(b);
    wanted.Add(999);
    wanted.Add(b);
    std::unique_ptr<CRectFinder> byIds(finder.ExtractByIds(wanted, 33));
    ASSERT_NE(byIds, nullptr);
    EXPECT_EQ(byIds->GetCount(), 2) << "a repeated id adds its item again, an unknown one nothing";
    EXPECT_EQ(finder.GetItem(1)->m_dwMarques, 2u) << "bit 33 mod 32";
    inside.reset();
    EXPECT_EQ(finder.GetRect(0, nullptr), a) << "an extract leaves the items it borrowed";
}

} // namespace
