// The search tree over two markets' bases: roots per base with hits, group nodes with their
// counts, the best group selected, the scope switches and the range of bases searched.
#include "cnavi/list_search.h"

#include "cnavi/mm_node.h"
#include "market_bases.h"

#include <gtest/gtest.h>

namespace {

// Market AB: under a product folder, one model of each type 1 to 6 (6 belongs to no group),
// and a function folder: "sensor" finds two products, an accessory, a page, a guide, the
// type-6 model and two folders.
const char* const kMarketAB =
    "group|S|102|0|Sensors|1|\n"
    "group|F|101|0|Sensor functions|1|\n"
    "model|M1|1|S|Sensor one|AB|1|1||\n"
    "model|M3|3|S|Sensor three|AB|3|1||\n"
    "model|M2|2|S|Sensor accessory|AB|2|1||\n"
    "model|M5|5|S|Sensor page|AB|5|1||\n"
    "model|M4|4|S|Sensor guide|AB|4|1||\n"
    "model|M6|6|S|Sensor other|AB|6|1||\n";
// Market CD: three accessories, the biggest group of the search.
const char* const kMarketCD =
    "group|T|103|0|Ranges|1|\n"
    "model|N1|2|T|Sensor acc one|CD|1|1||\n"
    "model|N2|2|T|Sensor acc two|CD|2|1||\n"
    "model|N3|2|T|Sensor acc three|CD|3|1||\n";

class SearchTree : public MarketBasesTest {
protected:
    void open(const std::string& extra = "")
    {
        openMarkets({{"AB", "Market AB", kMarketAB}, {"CD", "Market CD", kMarketCD}}, extra);
        ASSERT_TRUE(tree.Create(&settings, CRect(0, 0, 300, 400), &panes, 1100));
    }
    std::vector<std::string> lines() const { return TreeLines(tree); }
    static std::vector<std::string> labels(const CObArray* nodes)
    {
        std::vector<std::string> all;
        for (int i = 0; nodes != nullptr && i < nodes->GetSize(); ++i) {
            CString label;
            static_cast<CMMNode*>(nodes->GetAt(i))->GetLabel(label);
            all.emplace_back(label);
        }
        return all;
    }
    CListSearch tree;
};

TEST_F(SearchTree, EachBaseWithHitsGetsARootAndOneGroupPerKind)
{
    open();
    ASSERT_EQ(tree.Search("sensor"), 1);
    const std::vector<std::string> expected = {
        "Market AB", "  Products (2)", "  Choice guides (1)", "  Accessories (1)", "  Pages (1)", "  Folders (2)",
        "Market CD", "  Accessories (3)",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(tree.GetHitCount(0), 8u) << "the type-6 model counts but belongs to no group";
    EXPECT_EQ(tree.GetHitCount(1), 3u);

    // The biggest group is selected; its hits are what the result view lists.
    EXPECT_EQ(tree.GetCurSel(), 7);
    EXPECT_EQ(tree.GetSelectedBrand(), 1);
    EXPECT_EQ(labels(tree.GetSelectedResults()),
              (std::vector<std::string>{"Sensor acc one", "Sensor acc two", "Sensor acc three"}));
    // A root lists its group headings.
    tree.SetCurLine(0);
    EXPECT_EQ(tree.GetSelectedBrand(), 0);
    EXPECT_EQ(labels(tree.GetSelectedResults()),
              (std::vector<std::string>{"Products (2)", "Choice guides (1)", "Accessories (1)", "Pages (1)", "Folders (2)"}));
    tree.SetCurLine(1);
    EXPECT_EQ(labels(tree.GetSelectedResults()), (std::vector<std::string>{"Sensor one", "Sensor three"}));

    // Nothing found: an empty tree and 0.
    EXPECT_EQ(tree.Search("nothing"), 0);
    EXPECT_EQ(tree.CListBox::GetCount(), 0);
    EXPECT_EQ(tree.GetSelectedResults(), nullptr);
    EXPECT_EQ(tree.GetSelectedBrand(), -1);
}

TEST_F(SearchTree, OnEqualCountsTheGroupMetFirstIsSelected)
{
    open();
    // "one" finds one product in AB ("Sensor one") and one accessory in CD.
    ASSERT_EQ(tree.Search("one"), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Market AB", "  Products (1)", "Market CD", "  Accessories (1)"}));
    EXPECT_EQ(tree.GetCurSel(), 1);
}

TEST_F(SearchTree, SwitchesGateTheirGroupsButHitsStillCount)
{
    open("[SEARCH]\nPRODUIT=0\nPAGE=0\nACCESSOIRE=0\n");
    ASSERT_EQ(tree.Search("sensor"), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Market AB", "  Choice guides (1)", "  Folders (2)", "Market CD"}))
        << "a base whose hits are all switched off keeps its root";
    EXPECT_EQ(tree.GetHitCount(1), 3u);
}

TEST_F(SearchTree, OneBaseInTheCatalogueModesWhenAllBaseIsOff)
{
    open("[SEARCH]\nALLBASE=0\n");
    struct Case {
        DWORD mode;
        int current;
        std::vector<std::string> roots;
    };
    const Case cases[] = {
        {1, 1, {"Market CD"}},               // FUNCTION: the view's current base only
        {4, -1, {"Market AB"}},              // RANGE without a current base: the first
        {128, 1, {"Market AB", "Market CD"}}, // SEARCH itself: all bases
    };
    for (const Case& c : cases) {
        panes.navigationMode = c.mode;
        panes.currentBase = c.current;
        ASSERT_EQ(tree.Search("sensor"), 1);
        std::vector<std::string> roots;
        for (const std::string& line : lines())
            if (line[0] != ' ') roots.push_back(line);
        EXPECT_EQ(roots, c.roots) << "mode " << c.mode;
    }
}

// Deliberate: a search never resizes the session's base list to the brand codes (which
// dropped opened bases without closing them and searched empty slots).
TEST_F(SearchTree, TheSessionsBaseListIsNeverChanged)
{
    open("[BRANDS]\nCODES=K1,K2,K3,K4\n");
    CObArray* bases = settings.GetBases();
    const std::vector<CObject*> before = {bases->GetAt(0), bases->GetAt(1)};
    ASSERT_EQ(tree.Search("sensor"), 1);
    ASSERT_EQ(bases->GetSize(), 2);
    EXPECT_EQ(bases->GetAt(0), before[0]);
    EXPECT_EQ(bases->GetAt(1), before[1]);
    EXPECT_EQ(tree.GetHitCount(2), 0u);
}

TEST_F(SearchTree, SelectingAHiddenGroupExpandsItsOwnRoot)
{
    open();
    ASSERT_EQ(tree.Search("sensor"), 1);
    const int cdGroup = tree.GetItemId(7);
    tree.Collapse(tree.GetItemId(6), FALSE);
    ASSERT_EQ(tree.GetItemInfo(LHQ_VISIBLE, cdGroup), 0);
    // Line 1 (the base's position) shows a group of AB: expanding it would show nothing.
    tree.SelectNode(cdGroup);
    EXPECT_EQ(tree.GetItemInfo(LHQ_VISIBLE, cdGroup), 1);
    EXPECT_EQ(tree.GetCurSel(), 7);
}

} // namespace
