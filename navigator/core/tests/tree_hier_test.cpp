// The hierarchy state tree and its state file, against files written by hand.
#include "cnavi/tree_hier.h"

#include "archive_bytes.h"

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// A node's record after its tag: item value, line, state, child count.
std::string record(long item, long line, int state, int children)
{
    return le32(item) + le32(line) + le16(state) + le16(children);
}
const std::string kNewClass = std::string("\xFF\xFF\x00\x00\x09\x00", 6) + "CTreeHier";
const std::string kKnownClass = le16(0x8001);  // the class read first, again

// The root (construction values) with A (10, line 1, state 2) holding B (11, 2, 0) holding
// C (12, 3, 5), and D (13, 4, 0) beside A; selection 2.
const std::string kThreeLevels = record(0, -1, 0, 2) + kNewClass + record(10, 1, 2, 1) + kKnownClass +
                                 record(11, 2, 0, 1) + kKnownClass + record(12, 3, 5, 0) + kKnownClass +
                                 record(13, 4, 0, 0) + le32(2);
const std::string kNoChildren = record(0, -1, 0, 0) + le32(7);

class TreeHierTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = (scratch.path() / ("L" + std::to_string(++files) + ".TMP")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string saved(const CTreeHier& root, LONG selection)
    {
        const std::string path = (scratch.path() / "saved.TMP").string();
        EXPECT_TRUE(cnavi::SaveHierarchyState(path.c_str(), root, selection));
        return fileBytes(path);
    }
    busplan::ScratchFolder scratch{"treehier_"};
    int files = 0;
};

TEST_F(TreeHierTest, ARootWithoutChildrenReadsAndWritesByteForByte)
{
    CTreeHier root;
    LONG selection = -5;
    ASSERT_TRUE(cnavi::LoadHierarchyState(write(kNoChildren).c_str(), root, selection));
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(root.GetLine(), -1);
    EXPECT_EQ(selection, 7);
    EXPECT_EQ(saved(root, selection), kNoChildren);
}

TEST_F(TreeHierTest, ATreeThreeLevelsDeepSurvivesItsFile)
{
    CTreeHier root;
    LONG selection = 0;
    ASSERT_TRUE(cnavi::LoadHierarchyState(write(kThreeLevels).c_str(), root, selection));
    ASSERT_EQ(root.GetChildCount(), 2);
    const CTreeHier* a = root.GetChild(0);
    EXPECT_EQ(a->GetItemValue(), 10u);
    EXPECT_EQ(a->GetLine(), 1);
    EXPECT_EQ(a->GetState(), 2);
    ASSERT_EQ(a->GetChildCount(), 1);
    ASSERT_EQ(a->GetChild(0)->GetChildCount(), 1);
    const CTreeHier* c = a->GetChild(0)->GetChild(0);
    EXPECT_EQ(c->GetItemValue(), 12u);
    EXPECT_EQ(c->GetLine(), 3);
    EXPECT_EQ(c->GetState(), 5);
    EXPECT_EQ(root.GetChild(1)->GetItemValue(), 13u);
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(saved(root, selection), kThreeLevels);

    // The same tree made by the list, written to the same bytes.
    CTreeHier made;
    auto node = [](DWORD item, LONG line, WORD state) {
        auto* n = new CTreeHier;
        n->SetItemValue(item);
        n->SetLine(line);
        n->SetState(state);
        return n;
    };
    CTreeHier* madeA = node(10, 1, 2);
    CTreeHier* madeB = node(11, 2, 0);
    madeB->AddChild(node(12, 3, 5));
    madeA->AddChild(madeB);
    made.AddChild(madeA);
    made.AddChild(node(13, 4, 0));
    EXPECT_EQ(saved(made, 2), kThreeLevels);
    EXPECT_EQ(cnavi::HierarchyStateFile("C:\\TMP\\", 0x1F), "C:\\TMP\\L1F.TMP");
}

TEST_F(TreeHierTest, AFileThatDoesNotHoldTogetherIsNotRead)
{
    std::string deep = record(0, -1, 0, 1) + kNewClass + record(1, 1, 0, 1);
    for (int level = 0; level < 5000; ++level) deep += kKnownClass + record(1, 1, 0, 1);
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {record(0, -1, 0, 2) + kNewClass + record(10, 1, 2, 0) + le16(2) + le32(0), "the second child names the first again"},
        {record(0, -1, 0, 1) + kNewClass + record(10, 1, 2, 1) + le16(2) + le32(0), "a child names its own parent"},
        {record(0, -1, 0, 3) + kNewClass + record(10, 1, 2, 0), "a count beyond the file"},
        {kNoChildren.substr(0, kNoChildren.size() - 1), "the selection cut short"},
        {record(0, -1, 0, 1) + std::string("\xFF\xFF\x00\x00\x07\x00", 6) + "CObList" + le32(0), "a child of another class"},
        {deep, "a tree nested deeper than any list"},
        {"", "an empty file"},
    };
    for (const Case& c : cases) {
        CTreeHier root;
        root.AddChild(new CTreeHier);
        LONG selection = 99;
        EXPECT_FALSE(cnavi::LoadHierarchyState(write(c.bytes).c_str(), root, selection)) << c.why;
        EXPECT_EQ(root.GetChildCount(), 1) << c.why << ": the list keeps what it had";
        EXPECT_EQ(selection, 99) << c.why;
    }
    CTreeHier root;
    LONG selection = 0;
    EXPECT_FALSE(cnavi::LoadHierarchyState((scratch.path() / "none.TMP").string().c_str(), root, selection));
}

TEST_F(TreeHierTest, AFileThatCannotBeWrittenAnswersFalse)
{
    CTreeHier root;
    EXPECT_FALSE(cnavi::SaveHierarchyState((scratch.path() / "no" / "L1.TMP").string().c_str(), root, 0));
}

} // namespace
