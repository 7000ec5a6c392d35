// The record base class: navigation by key, type and set, writes inside transactions, and
// the two message boxes of a record object of the wrong type.
#include <windows.h>

#include <vector>

#include "om_fixture.h"

using namespace omtest;

namespace {

std::vector<std::string> shownTexts;

int answerOk(HWND, LPCSTR text, LPCSTR, UINT) {
    shownTexts.push_back(text ? text : "");
    return IDOK;
}

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.ready());
        shownTexts.clear();
        previousHook = win32SetMessageBoxHook(answerOk);
    }
    void TearDown() override { win32SetMessageBoxHook(previousHook); }
    // Items made in the order given, each with its lines.
    void makeItems(const std::vector<std::pair<std::string, std::vector<std::string>>>& items) {
        for (const auto& [code, lines] : items) {
            ItemRec item(code);
            ASSERT_TRUE(item.Create());
            ASSERT_TRUE(item.SetOwner());
            for (const std::string& text : lines) {
                LineRec line(text);
                ASSERT_TRUE(line.CreateAtEnd());
            }
        }
    }
    Base base;
    MessageBoxHook previousHook = nullptr;
};

} // namespace

TEST_F(Records, WalkByKeyByTypeAndBySet) {
    makeItems({{"C", {"c1"}}, {"A", {"a1", "a2", "a3"}}, {"B", {}}});
    ItemRec item;
    LineRec line;
    auto walk = [](auto& record, auto first, auto next) {
        std::vector<std::string> seen;
        for (bool ok = first(); ok && seen.size() < 20; ok = next()) seen.push_back(record.text());
        return seen;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(walk(item, [&] { return item.First(); }, [&] { return item.Next(); }), (Texts{"A", "B", "C"}));
    EXPECT_EQ(walk(item, [&] { return item.Last(); }, [&] { return item.Previous(); }), (Texts{"C", "B", "A"}));
    EXPECT_EQ(walk(item, [&] { return item.TypeFirst(); }, [&] { return item.TypeNext(); }), (Texts{"C", "A", "B"}));
    EXPECT_EQ(walk(line, [&] { return line.First(); }, [&] { return line.Next(); }), (Texts{"c1", "a1", "a2", "a3"}))
        << "a class without key walks its type";
    ASSERT_TRUE(item.FindKey(-1, "A\0\0\0\0\0\0"));
    ASSERT_TRUE(item.SetOwner());
    EXPECT_EQ(walk(line, [&] { return line.FirstMember(); }, [&] { return line.NextMember(); }),
              (Texts{"a1", "a2", "a3"}));
    EXPECT_EQ(walk(line, [&] { return line.LastMember(); }, [&] { return line.PreviousMember(); }),
              (Texts{"a3", "a2", "a1"}));
    long count = -1;
    EXPECT_TRUE(item.MemberCount(count));
    EXPECT_EQ(count, 3);
    ItemRec b("B");
    ASSERT_TRUE(b.FindKey());
    EXPECT_TRUE(b.MemberCount(count));
    EXPECT_EQ(count, 0);
}

TEST_F(Records, ConnectFindOwnerAndDisconnect) {
    makeItems({{"A", {"a1"}}, {"B", {}}});
    ItemRec a("A"), b("B");
    ASSERT_TRUE(a.FindKey());
    ASSERT_TRUE(b.FindKey());
    LineRec line;
    ASSERT_TRUE(line.TypeFirst());
    EXPECT_TRUE(line.IsMember());
    EXPECT_FALSE(line.Connect()) << "already a member";
    ASSERT_TRUE(line.FindOwner());
    ItemRec owner;
    ASSERT_TRUE(owner.ReadCurrent());
    EXPECT_EQ(owner.text(), "A");
    ASSERT_TRUE(a.SetOwner());
    EXPECT_TRUE(a.IsOwner());
    EXPECT_FALSE(b.IsOwner());
    EXPECT_TRUE(line.Disconnect());
    EXPECT_FALSE(line.IsMember());
    EXPECT_FALSE(line.FindOwner());
    ASSERT_TRUE(b.SetOwner());
    EXPECT_TRUE(line.Connect());
    ASSERT_TRUE(line.FindOwner());
    ASSERT_TRUE(owner.ReadCurrent());
    EXPECT_EQ(owner.text(), "B");
    EXPECT_TRUE(owner.Connect()) << "a class that is a member of no set has nothing to do";
}

TEST_F(Records, CreateUnlessKeyAndDeleteWithMembers) {
    makeItems({{"A", {"a1", "a2"}}});
    ItemRec again("A", 9);
    EXPECT_TRUE(again.CreateUnlessKey()) << "the key exists: nothing created";
    ItemRec fresh("N");
    EXPECT_TRUE(fresh.CreateUnlessKey());
    ItemRec a("A");
    ASSERT_TRUE(a.FindKey());
    EXPECT_EQ(a.data[8], 0) << "the first record stays as it was";
    ASSERT_TRUE(a.Delete());
    EXPECT_FALSE(ItemRec("A").FindKey());
    LineRec line;
    ASSERT_TRUE(line.TypeFirst());
    EXPECT_FALSE(line.IsMember()) << "its lines stay, connected nowhere";
}

TEST_F(Records, ReadAndWriteWithAnObjectOfAnotherTypeShowTheirBoxes) {
    makeItems({{"A", {"a1"}}});
    LineRec line;
    ASSERT_TRUE(line.TypeFirst());
    ItemRec item;
    EXPECT_FALSE(item.ReadCurrent());
    // A record object whose address names a line.
    item.Addr() = line.Addr();
    EXPECT_FALSE(item.Write());
    EXPECT_FALSE(item.GoTo(line.Addr()));
    EXPECT_EQ(shownTexts, (std::vector<std::string>{"Error Read: record type is different from current record !",
                                                    "Error Write: record type is different from current record !",
                                                    "Error Read: record type is different from current record !"}));
}

TEST_F(Records, WriteChangesTheRecordInATransaction) {
    makeItems({{"A", {}}, {"B", {}}});
    ItemRec a("A");
    ASSERT_TRUE(a.FindKey());
    a.data[8] = 42;
    EXPECT_TRUE(a.Write());
    ItemRec again("A");
    ASSERT_TRUE(again.FindKey());
    EXPECT_EQ(again.data[8], 42);
    std::strcpy(reinterpret_cast<char*>(a.data), "B");
    EXPECT_TRUE(a.Write()) << "a duplicate key answers true and changes nothing";
    EXPECT_TRUE(ItemRec("A").FindKey());
    EXPECT_EQ(base.task().Depth(), 0);
    const DbAddr gone = 999999;
    EXPECT_FALSE(a.GoTo(gone));
}
