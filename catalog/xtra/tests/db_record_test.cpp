// The record layer on a generated catalogue: typed records, creation and keys, file order,
// set walks and counts, auto-read, the type check and transactions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue_fixture.h"
#include "win32/msgbox.h"
#include "xtra/db_record.h"

using namespace xtratest;

namespace {

// Message boxes shown while a test runs, answered OK.
std::vector<std::string> shownMessages;
int recordMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    shownMessages.push_back(text != nullptr ? text : "");
    return IDOK;
}

class RecordLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createCatalogue(folder.path()));
        task = std::make_unique<VistaAppTask>("TST0", (folder.path() + "/").c_str(), "x", 3, 4);
        ASSERT_TRUE(task->IsReady());
        db = task->GetDb((folder.path() + "/QBRA").c_str());
        ASSERT_TRUE(db->Open());
        shownMessages.clear();
        previousHook = win32SetMessageBoxHook(recordMessage);
        ASSERT_TRUE(root().GetAddress() != 0);
    }
    void TearDown() override { win32SetMessageBoxHook(previousHook); }

    CFabrRecord root()
    {
        CFabrRecord node(db);
        node.FirstOfType();
        return node;
    }
    // A child of `parent` in the tree.
    CFabrRecord addNode(CFabrRecord parent, const char* name, WORD kind = 0)
    {
        EXPECT_TRUE(parent.SetOwner());
        CFabrRecord node(db);
        node.SetName(name);
        node.SetId(kind);
        EXPECT_TRUE(node.Create(TRUE));
        return node;
    }
    CRefRecord addRef(CFabrRecord owner, const char* reference, const char* fabr)
    {
        EXPECT_TRUE(owner.SetOwner(xtra::nodeReferencesSet));
        CRefRecord ref(db);
        ref.SetDataText(reference);
        ref.SetFabr(fabr);
        EXPECT_TRUE(ref.Create(TRUE));
        return ref;
    }
    std::vector<std::string> childNames(CFabrRecord parent)
    {
        std::vector<std::string> names;
        EXPECT_TRUE(parent.SetOwner());
        CFabrRecord child(db);
        for (BOOL found = child.FirstMember(); found; found = child.NextMember())
            names.push_back(std::string(child.GetName()));
        return names;
    }

    TempFolder folder;
    std::unique_ptr<VistaAppTask> task;
    VistaDb* db = nullptr;
    MessageBoxHook previousHook = nullptr;
};

TEST(TypedRecords, CarryTheirTypeKeyAndSets)
{
    struct Case {
        CDbRecord* record;
        WORD type, key, owned, member;
    };
    CDbRecord bare;
    CTextRecord text(nullptr);
    CFabrRecord node(nullptr);
    CRefRecord ref(nullptr);
    CTreeNodeRecord treeNode(nullptr);
    CArticleLinkRecord link(nullptr);
    const Case cases[] = {
        {&bare, 0, 0xFFFF, 0xFFFF, 0xFFFF},          {&text, 10000, 0, 0xFFFF, 0xFFFF},
        {&node, 10001, 0xFFFF, 20000, 20000},        {&ref, 10002, 2000, 0xFFFF, 20001},
        {&treeNode, 10003, 0xFFFF, 20002, 20002},    {&link, 10005, 0xFFFF, 0xFFFF, 20004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.record->GetRecordType(), c.type);
        EXPECT_EQ(c.record->GetKeyField(), c.key);
        EXPECT_EQ(c.record->GetOwnedSet(), c.owned);
        EXPECT_EQ(c.record->GetMemberSet(), c.member);
        EXPECT_EQ(c.record->GetAddress(), 0u);
        EXPECT_TRUE(c.record->GetAutoRead());
    }
    EXPECT_EQ(bare.GetData(), nullptr);
    // A record without database refuses every operation.
    EXPECT_FALSE(text.Create());
    EXPECT_FALSE(text.First());
    EXPECT_FALSE(bare.Read());
    EXPECT_FALSE(node.SetOwner());
}

TEST(TypedRecords, FieldsKeepTheirWidthsAndCopiesTheirData)
{
    CRefRecord ref(nullptr);
    ref.SetDataText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 characters into char[18]
    ref.SetFabr("ABCDE");
    ref.SetText40(std::string(80, 'd').c_str());
    ref.SetMinimum(-5);
    ref.SetMaximum(0x7FFFFFFF);
    ref.SetBatch(0xFFFF);
    EXPECT_EQ(std::string(ref.GetDataText()), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(std::string(ref.GetFabr()), "ABC");
    EXPECT_EQ(ref.GetText40().GetLength(), 59);
    const BYTE* data = static_cast<const BYTE*>(ref.GetData());
    EXPECT_EQ(data[36 + 3], 0) << "the manufacturer code keeps its NUL";
    EXPECT_EQ(data[40], 'd') << "the code does not run into the description";
    CRefRecord copy = ref;
    EXPECT_NE(copy.GetData(), ref.GetData());
    EXPECT_EQ(copy.GetMinimum(), -5);
    EXPECT_EQ(copy.GetMaximum(), 0x7FFFFFFF);
    EXPECT_EQ(copy.GetBatch(), 0xFFFF);
}

TEST_F(RecordLayer, TextNumbersAndMissingTexts)
{
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-3", -3}, {"7x", 7}, {"abc", 0}, {"", 0}};
    WORD id = 20;
    for (const auto& [text, number] : cases) {
        CTextRecord record(db);
        record.SetId(id);
        record.SetText(text);
        ASSERT_TRUE(record.Create());
        EXPECT_EQ(CTextRecord(db).GetNumberById(id), number) << text;
        ++id;
    }
    CTextRecord record(db);
    EXPECT_EQ(record.GetNumberById(999), -1);
    EXPECT_EQ(std::string(record.GetTextById(999)), "");
    EXPECT_EQ(std::string(record.GetTextById(0)), "USR");
}

TEST_F(RecordLayer, CreateOnATakenKeyCreatesNothing)
{
    CTextRecord first(db);
    first.SetId(7);
    first.SetText("first");
    ASSERT_TRUE(first.Create());
    CTextRecord second(db);
    second.SetId(7);
    second.SetText("second");
    EXPECT_TRUE(second.Create()) << "a taken key is accepted";
    EXPECT_EQ(second.GetAddress(), first.GetAddress()) << "and names the record that holds it";
    EXPECT_EQ(std::string(CTextRecord(db).GetTextById(7)), "first");

    // FindOrCreate: a found key answers 1 without reading; a missing one is created.
    CTextRecord probe(db);
    probe.SetId(7);
    probe.SetText("mine");
    EXPECT_TRUE(probe.FindOrCreate());
    EXPECT_EQ(std::string(probe.GetText()), "mine");
    probe.SetId(8);
    EXPECT_TRUE(probe.FindOrCreate());
    EXPECT_EQ(std::string(CTextRecord(db).GetTextById(8)), "mine");
}

TEST_F(RecordLayer, DuplicatePartNumbersKeepCreationOrderAndAreFoundByManufacturer)
{
    CFabrRecord node = addNode(root(), "Dir");
    const RdmAddr first = addRef(node, "P-1", "AAA").GetAddress();
    const RdmAddr second = addRef(node, "P-1", "BBB").GetAddress();
    addRef(node, "P-0", "AAA");

    CRefRecord ref(db);
    ref.SetDataText("P-1");
    ASSERT_TRUE(ref.FindKey());
    EXPECT_EQ(ref.GetAddress(), first);
    ASSERT_TRUE(ref.NextKey());
    EXPECT_EQ(ref.GetAddress(), second);

    CRefRecord wanted(db);
    wanted.SetDataText("P-1");
    wanted.SetFabr("BBB");
    EXPECT_TRUE(wanted.Exists());
    EXPECT_EQ(wanted.GetAddress(), second);
    wanted.SetFabr("CCC");
    wanted.SetText40("kept");
    EXPECT_FALSE(wanted.Exists());
    EXPECT_EQ(std::string(wanted.GetFabr()), "CCC") << "a miss leaves the caller's data";
    EXPECT_EQ(std::string(wanted.GetText40()), "kept");

    // Key order over the whole file: P-0, then both P-1 in creation order.
    std::vector<std::string> order;
    for (BOOL found = ref.First(); found; found = ref.Next())
        order.push_back(std::string(ref.GetDataText()) + "/" + std::string(ref.GetFabr()));
    EXPECT_EQ(order, (std::vector<std::string>{"P-0/AAA", "P-1/AAA", "P-1/BBB"}));
}

TEST_F(RecordLayer, SetWalksCountsAndPlacement)
{
    CFabrRecord top = root();
    addNode(top, "B");
    addNode(top, "C");
    // CreateAtEnd after the first member puts the new node second.
    ASSERT_TRUE(top.SetOwner());
    CFabrRecord inserted(db);
    inserted.SetName("A");
    ASSERT_TRUE(inserted.CreateAtEnd(xtra::none, FALSE));
    EXPECT_EQ(childNames(top), (std::vector<std::string>{"B", "A", "C"}));

    LONG count = 0;
    EXPECT_TRUE(top.CountOwnMembers(&count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(top.IsOwner());
    EXPECT_FALSE(inserted.IsOwner()) << "no children";

    // IsMember with the owner: the owner becomes current and is read.
    CFabrRecord climber = inserted;
    ASSERT_TRUE(climber.IsMember(TRUE));
    ASSERT_TRUE(climber.Read());
    EXPECT_EQ(climber.GetAddress(), top.GetAddress());
    EXPECT_FALSE(top.IsMember(FALSE)) << "the root has no parent";

    EXPECT_TRUE(inserted.Disconnect());
    EXPECT_TRUE(inserted.Disconnect()) << "a record that is not connected (status 1)";
    EXPECT_EQ(childNames(top), (std::vector<std::string>{"B", "C"}));
    CTextRecord text(db);
    text.SetId(500);
    ASSERT_TRUE(text.Create());
    EXPECT_TRUE(text.Connect()) << "a type without member set";
    EXPECT_TRUE(text.Disconnect());
}

// IsOwner answers for its own record whether that record is the current one (as after a
// walk's step) or another record became current since.
TEST_F(RecordLayer, IsOwnerAnswersForItsRecordWhateverIsCurrent)
{
    CFabrRecord top = root();
    CFabrRecord full = addNode(top, "Full");
    CFabrRecord empty = addNode(top, "Empty");
    addRef(full, "P-1", "AAA");

    ASSERT_TRUE(top.SetOwner());
    std::vector<std::pair<std::string, bool>> seen;
    CFabrRecord child(db);
    for (BOOL found = child.FirstMember(); found; found = child.NextMember())
        seen.emplace_back(child.GetName(), child.IsOwner(xtra::nodeReferencesSet) != FALSE);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"Full", true}, {"Empty", false}}));

    ASSERT_TRUE(empty.Reread());
    EXPECT_TRUE(full.IsOwner(xtra::nodeReferencesSet)) << "asked while another record is current";
    EXPECT_FALSE(empty.IsOwner(xtra::nodeReferencesSet));
    EXPECT_TRUE(top.IsOwner()) << "the root's children";
}

TEST_F(RecordLayer, FileOrderWalksEveryNodeBothWays)
{
    addNode(root(), "one");
    addNode(root(), "two");
    CFabrRecord node(db);
    std::vector<std::string> forward, backward;
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile())
        forward.push_back(std::string(node.GetName()));
    for (BOOL found = node.LastOfType(); found; found = node.PrevInFile())
        backward.push_back(std::string(node.GetName()));
    EXPECT_EQ(forward, (std::vector<std::string>{"Root", "one", "two"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"two", "one", "Root"}));
    EXPECT_TRUE(node.Last());
    EXPECT_EQ(std::string(node.GetName()), "two") << "a type without key walks in file order";
}

TEST_F(RecordLayer, AutoReadOffLeavesTheDataArea)
{
    CFabrRecord top = root();
    addNode(top, "child");
    CFabrRecord node(db);
    node.SetAutoRead(FALSE);
    node.SetName("untouched");
    ASSERT_TRUE(top.SetOwner());
    EXPECT_TRUE(node.FirstMember());
    EXPECT_EQ(std::string(node.GetName()), "untouched");
    EXPECT_TRUE(node.Read());
    EXPECT_EQ(std::string(node.GetName()), "child");
}

TEST_F(RecordLayer, ReadingAnotherTypeShowsTheMessageAndKeepsTheData)
{
    CTextRecord text(db);
    text.SetId(77);
    text.SetText("kept");
    EXPECT_FALSE(text.SetAddress(root().GetAddress()));
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0],
              "Probl\xE8me Read: le type du record courant est diff\xE9rent du type de record \xE0 lire !");
    EXPECT_EQ(std::string(text.GetText()), "kept");

    addNode(root(), "child");
    ASSERT_TRUE(root().SetOwner());
    CRefRecord wrongMember(db);
    EXPECT_FALSE(wrongMember.FirstMember(xtra::childNodesSet));
    EXPECT_EQ(shownMessages.size(), 2u);
}

TEST_F(RecordLayer, NestedTransactionsCommitAtTheEndAndAbortWhole)
{
    {
        VistaTransaction outer(task.get());
        addNode(root(), "kept");
        outer.Commit();
    }
    {
        VistaTransaction outer(task.get());
        addNode(root(), "dropped");
        EXPECT_EQ(task->GetTransactionDepth(), 1) << "each inner operation only counted down";
    }
    EXPECT_EQ(childNames(root()), (std::vector<std::string>{"kept"}));

    // A refusal inside an outer transaction aborts all of it.
    {
        VistaTransaction outer(task.get());
        addNode(root(), "lost");
        CFabrRecord node = root();
        EXPECT_FALSE(node.Delete()) << "an owner with members";
        EXPECT_EQ(task->GetTransactionDepth(), 0);
    }
    EXPECT_EQ(childNames(root()), (std::vector<std::string>{"kept"}));
}

// Two catalogues side by side: each record works in the transaction of its own database's
// task, never in the other's.
TEST_F(RecordLayer, ChangesRunOnTheTaskOfTheirOwnDatabase)
{
    TempFolder other;
    ASSERT_TRUE(createCatalogue(other.path()));
    VistaAppTask otherTask("OTH0", (other.path() + "/").c_str(), "x", 3, 4);
    VistaDb* otherDb = otherTask.GetDb((other.path() + "/QBRA").c_str());
    ASSERT_TRUE(otherDb->Open());
    CDbRecord::SetCurrentDb(otherDb);
    {
        VistaTransaction outer(task.get());
        CTextRecord text(db);
        text.SetId(300);
        text.SetText("here");
        EXPECT_TRUE(text.Create());
        EXPECT_EQ(otherTask.GetTransactionDepth(), 0);
    }
    CDbRecord::SetCurrentDb(nullptr);
    EXPECT_EQ(std::string(CTextRecord(db).GetTextById(300)), "") << "aborted with its own task's transaction";
    EXPECT_EQ(std::string(CTextRecord(otherDb).GetTextById(300)), "");
}

} // namespace
