// Multi-brand bases over markets AB and CD: opening, the node lists a view shows (plain and
// detailed builds), access keys, models and symbols.
#include "market_fixture.h"

#include <gtest/gtest.h>

namespace {

using Labels = std::vector<std::string>;

class MMBaseTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        openBase(base, "AB");
        h = base.GetHandle();
    }
    int32_t node(const char* label) { return numberOf(h, label); }
    std::vector<DWORD> numbers(std::initializer_list<const char*> list)
    {
        std::vector<DWORD> out;
        for (const char* label : list) out.push_back(DWORD(label == nullptr ? 0 : node(label)));
        return out;
    }
    static void fill(CDWordArray& array, const std::vector<DWORD>& numbers)
    {
        array.RemoveAll();
        for (DWORD n : numbers) array.Add(n);
    }

    CMMBase base;
    int32_t h = 0;
};

TEST_F(MMBaseTest, OpensOnceAndTellsWhatDoesNotOpen)
{
    EXPECT_EQ(base.Open(at("bases/AB").c_str(), "AB", nullptr, 1), 1);
    EXPECT_EQ(base.GetHandle(), h) << "no second session";
    EXPECT_EQ(base.GetCode(), "AB");

    CMMBase missing;
    EXPECT_EQ(missing.Open(at("bases/ZZ").c_str(), "ZZ", nullptr, 1), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("bases/ZZ"), std::string::npos);

    // A hiding filter hides the listed codes; a filter that cannot be applied leaves the
    // base open and unfiltered.
    CMMBase hidden;
    openBase(hidden, "AB", dataFile("hide_ab.txt").c_str(), 0);
    EXPECT_FALSE(CMMNode(hidden.GetHandle(), "AB-M3").IsValid());
    EXPECT_TRUE(CMMNode(hidden.GetHandle(), "AB-M4").IsValid());
    CMMBase unfiltered;
    openBase(unfiltered, "AB", at("no_filter.txt").c_str(), 0);
    EXPECT_TRUE(CMMNode(unfiltered.GetHandle(), "AB-M3").IsValid());
    EXPECT_EQ(boxes().size(), 2u);

    // A session opened elsewhere is never closed by its wrapper.
    {
        CMMBase wrapper(h);
        EXPECT_EQ(wrapper.GetHandle(), h);
        EXPECT_FALSE(wrapper.IsOpen());
    }
    EXPECT_TRUE(CMMNode(h, "AB-M1").IsValid());
}

TEST_F(MMBaseTest, DetailedBuilds)
{
    struct Case {
        const char* what;
        std::vector<DWORD> list;
        Labels plain, detailed;
    };
    const Case cases[] = {
        {"labels met twice: the first wins", numbers({"Motor 4", "Motor 5", nullptr, "Motor 4"}),
         {"Motor 4", "Motor 5", "Motor 4"}, {"Motor 4", "Motor 5"}},
        {"models by type: 4 latest first, others in order, 5, then 2",
         numbers({"Motor 5", "Motor 1", "Motor 4", "Motor 2", "Motor 6", "Motor 3"}),
         {"Motor 5", "Motor 1", "Motor 4", "Motor 2", "Motor 6", "Motor 3"},
         {"Motor 6", "Motor 4", "Motor 1", "Motor 3", "Motor 5", "Motor 2"}},
        {"depths 3, 2 and 2: the nearest, latest first", numbers({"Motors", "Sensors", "Empty group"}),
         {"Motors", "Sensors", "Empty group"}, {"Empty group", "Sensors"}},
        {"types 102 and 103: 103 dropped", numbers({"Sensor range", "Motors"}),
         {"Sensor range", "Motors"}, {"Motors"}},
        {"types 103 and 104 only: none dropped", numbers({"Range A", "Guides"}),
         {"Range A", "Guides"}, {"Guides", "Range A"}},
        {"models before the nearest nodes", numbers({"Sensors", "Motor 1", "Small motors"}),
         {"Sensors", "Motor 1", "Small motors"}, {"Motor 1", "Sensors"}},
    };
    for (const Case& c : cases) {
        CDWordArray numbers;
        fill(numbers, c.list);
        EXPECT_EQ(base.BuildNodeList(numbers, FALSE), INT_PTR(c.plain.size())) << c.what;
        EXPECT_EQ(labels(base.GetNodes()), c.plain) << c.what;
        EXPECT_EQ(base.ShowNodes(numbers), INT_PTR(c.plain.size())) << c.what;
        EXPECT_EQ(base.BuildNodeList(numbers, TRUE), INT_PTR(c.detailed.size())) << c.what;
        EXPECT_EQ(labels(base.GetNodes()), c.detailed) << c.what;
        EXPECT_EQ(base.BuildNodeList(numbers, WORD(1)), INT_PTR(c.detailed.size())) << c.what;
        EXPECT_EQ(base.BuildNodeList(numbers, WORD(2)), INT_PTR(c.plain.size())) << c.what;
    }
    // Numbers the base does not give are left out.
    CDWordArray missing;
    missing.Add(99999);
    missing.Add(DWORD(node("Motor 1")));
    EXPECT_EQ(base.BuildNodeList(missing, TRUE), 1);
    EXPECT_EQ(base.BuildNodeList(missing, FALSE), 1);
}

TEST_F(MMBaseTest, ListsOfChildrenPathsCodesEntriesAndSearches)
{
    EXPECT_EQ(base.ShowChildren(node("Small motors"), 0), 7);
    EXPECT_EQ(labels(base.GetNodes()),
              (Labels{"Motor 1", "Motor 2", "Motor 3", "Motor 4", "Motor 5", "Motor 4", "Motor 6"}));
    EXPECT_EQ(base.ShowChildren(node("Motors"), 1), 6);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"Motor 6", "Motor 4", "Motor 1", "Motor 3", "Motor 5", "Motor 2"}));
    EXPECT_EQ(base.ShowPath(node("Small motors")), 4);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"Small motors", "Motors", "Drives", "PRODUCT"}));
    CStringArray codes;
    for (const char* code : {"AB-M2", "AB-NONE", "AB-M1"}) codes.Add(code);
    EXPECT_EQ(base.ShowCodes(codes), 2);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"Motor 2", "Motor 1"}));

    EXPECT_EQ(base.GetNodeAt(-1), nullptr);
    EXPECT_EQ(base.GetNodeAt(2), nullptr);
    ASSERT_NE(base.GetNodeAt(1), nullptr);
    EXPECT_EQ(base.GetNodeAt(1)->GetNodeNumber(), node("Motor 1"));

    // An entry type without entry node leaves the list as it was.
    EXPECT_EQ(base.ShowEntry(150), nullptr);
    EXPECT_EQ(base.GetNodes().GetSize(), 2);
    CMMNode* entry = base.ShowEntry(102);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetNodeNumber(), 2);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"PRODUCT"}));

    EXPECT_EQ(base.Search("motor\\small", 0), 1);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"Small motors"}));
    // Searches are built detailed: the models first, one per label.
    ASSERT_EQ(base.Search("motor", 1), 6);
    EXPECT_EQ(labels(base.GetNodes()), (Labels{"Motor 6", "Motor 4", "Motor 1", "Motor 3", "Motor 5", "Motor 2"}));
    EXPECT_EQ(base.Search("nothing at all", 0), 0);
    base.ClearNodes();
    EXPECT_EQ(base.GetNodes().GetSize(), 0);

    EXPECT_EQ(base.GetFirstChild(2), node("Drives"));
    EXPECT_EQ(base.GetFirstChild(node("Motor 1")), 0);
}

TEST_F(MMBaseTest, AModelIsLookedUpInTheBasesOwnSession)
{
    CMMBase other;
    openBase(other, "CD");
    // The handle given is another base's: the base asks its own and keeps it.
    EXPECT_EQ(base.FindNodeByModel(other.GetHandle(), "KR", 3), node("Motor 3"));
    EXPECT_EQ(base.GetHandle(), h);
    EXPECT_EQ(base.FindNodeByModel(h, "KR", 99), 0);
    EXPECT_EQ(base.FindNodeByModel(h, nullptr, 3), 0);
}

TEST_F(MMBaseTest, SymbolNodesAreCollectedOnceEach)
{
    CObArray nodes;
    EXPECT_EQ(base.CollectSymbolNodes("MOTOR", nodes), 1);
    EXPECT_EQ(labels(nodes), (Labels{"Motor 1"}));
    EXPECT_EQ(base.CollectSymbolNodes("PUMP", nodes), 1);
    EXPECT_EQ(nodes.GetSize(), 1);
    for (INT_PTR i = 0; i < nodes.GetSize(); ++i) delete static_cast<CMMNode*>(nodes[i]);
}

TEST_F(MMBaseTest, AccessKeysNameTheBaseByItsMarketsPosition)
{
    constexpr char mark = char(178);
    auto marked = [](const char* label) { return std::string(1, mark) + label + mark; };
    // A base opened by hand names itself by its handle.
    EXPECT_EQ(std::string(base.GetAccessKey(node("Small motors"), FALSE)), "2|" + std::to_string(h) + "|0|0|0");
    EXPECT_EQ(std::string(base.GetAccessKey(99999, TRUE)), "");

    CConfigur settings;
    settings.SetIniFile(settingsFile.c_str());
    ASSERT_EQ(settings.LoadBases(), 1);
    auto* ab = static_cast<CMMBase*>(settings.GetBases()->GetAt(0));
    auto* cd = static_cast<CMMBase*>(settings.GetBases()->GetAt(1));
    EXPECT_EQ(ab->GetKeyNumber(), 1);
    EXPECT_EQ(cd->GetKeyNumber(), 2);
    struct Case {
        CMMBase* in;
        const char* label;
        BOOL withLabels;
        std::string key;
    };
    const Case cases[] = {
        {ab, "Small motors", FALSE, "2|1|0|0|0"},
        {ab, "Small motors", TRUE, "2|1|0" + marked("Drives") + "|0" + marked("Motors") + "|0" + marked("Small motors")},
        {ab, "Empty group", FALSE, "2|1|2"},
        {ab, "Motor 3", FALSE, "2|1|0|0|0|2"},
        {ab, "Guide small", TRUE, "4|1|0" + marked("Guides") + "|0" + marked("Guide motors") + "|0" + marked("Guide small")},
        {cd, "Small motors CD", FALSE, "2|2|0|0|0"},
        {ab, "PRODUCT", TRUE, "2|1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.in->GetAccessKey(numberOf(c.in->GetHandle(), c.label), c.withLabels)), c.key) << c.label;

    // The single-market loader numbers the base by its market's position too.
    CConfigur one;
    one.SetIniFile(settingsFile.c_str());
    ASSERT_EQ(one.LoadBase("cd"), 1);
    ASSERT_EQ(one.GetBaseCount(), 1);
    EXPECT_EQ(static_cast<CMMBase*>(one.GetBases()->GetAt(0))->GetKeyNumber(), 2);
}

} // namespace
