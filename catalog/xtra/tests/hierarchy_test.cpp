// Part numbers and the trees: entry checks, creation along paths, change, move, deletion
// with the emptied nodes, locating, walks, listings and counts, and a refusal of the
// database in the middle of an operation.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "foundation/byte_io.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"

using namespace xtratest;
using foundation::loadU16;
using foundation::storeU16;
using foundation::storeU32;

namespace {

struct Level {
    WORD kind;
    std::string name, prefix, fabr;
};

std::vector<BYTE> pathOf(const std::vector<Level>& levels)
{
    std::vector<BYTE> path(levels.size() * 52, 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        BYTE* e = &path[i * 52];
        storeU16(e, levels[i].kind);
        std::memcpy(e + 2, levels[i].name.data(), std::min<size_t>(levels[i].name.size(), 32));
        std::memcpy(e + 34, levels[i].prefix.data(), std::min<size_t>(levels[i].prefix.size(), 4));
        std::memcpy(e + 38, levels[i].fabr.data(), std::min<size_t>(levels[i].fabr.size(), 4));
    }
    return path;
}

std::vector<BYTE> partOf(const std::string& fabr, const std::string& reference, const std::string& description,
                         WORD batch = 1)
{
    std::vector<BYTE> part(84, 0);
    storeU16(&part[0], batch);
    std::memcpy(&part[2], fabr.data(), std::min<size_t>(fabr.size(), 4));
    std::memcpy(&part[6], reference.data(), std::min<size_t>(reference.size(), 18));
    std::memcpy(&part[24], description.data(), std::min<size_t>(description.size(), 60));
    return part;
}

std::vector<BYTE> quantityOf(int32_t minimum, int32_t maximum, int32_t increment, const std::string& unit,
                             const std::string& prefix = "GP")
{
    std::vector<BYTE> quantity(22, 0);
    storeU32(&quantity[0], uint32_t(minimum));
    storeU32(&quantity[4], uint32_t(maximum));
    storeU32(&quantity[8], uint32_t(increment));
    std::memcpy(&quantity[12], unit.data(), std::min<size_t>(unit.size(), 6));
    std::memcpy(&quantity[18], prefix.data(), std::min<size_t>(prefix.size(), 4));
    return quantity;
}

std::string text(const BYTE* field, size_t width) { return std::string(xtra::fieldText(field, width)); }

const std::vector<Level> makerPath = {{1521, "Maker", "MK", "M1"}, {1522, "Group", "GP", ""}, {1520, "Dir", "DI", ""}};

class Hierarchy : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string database = folder.sub("db");
        ASSERT_TRUE(createCatalogue(database));
        const std::vector<BYTE> request = openRequest("USR", "TST", database, folder.path() + "/", "", folder.path());
        ASSERT_EQ(catalogue.Open(request.data(), 0, nullptr, "x", 0), 0);
    }

    short create(const std::string& fabr, const std::string& reference, const std::vector<Level>& path = makerPath)
    {
        const std::vector<BYTE> p = pathOf(path);
        return catalogue.CreateRef(WORD(path.size()), p.data(), quantityOf(1, 10, 1, "m").data(),
                                   partOf(fabr, reference, "Part " + reference).data());
    }
    int nodeCount()
    {
        int n = 0;
        CFabrRecord node(catalogue.GetDb());
        for (BOOL found = node.FirstOfType(); found; found = node.NextInFile()) ++n;
        return n;
    }
    int refCount()
    {
        int n = 0;
        CRefRecord ref(catalogue.GetDb());
        for (BOOL found = ref.First(); found; found = ref.Next()) ++n;
        return n;
    }

    TempFolder folder;
    CAddCatalogue catalogue;
};

TEST(EntryChecks, QuantityAndPartRecords)
{
    struct Case {
        const char* name;
        std::vector<BYTE> quantity, part;
        short status;
    };
    const std::vector<BYTE> good = partOf("M1", "P-1", "Part");
    const Case cases[] = {
        {"good", quantityOf(0, 0, 0, "pce"), good, 0},
        {"negative minimum", quantityOf(-1, 5, 1, "pce"), good, -540},
        {"maximum below minimum", quantityOf(5, 4, 1, "pce"), good, -541},
        {"negative increment", quantityOf(0, 5, -1, "pce"), good, -542},
        {"empty unit", quantityOf(0, 5, 1, ""), good, -543},
        {"unit of six", quantityOf(0, 5, 1, "metres"), good, -543},
        {"empty prefix", quantityOf(0, 5, 1, "m", ""), good, -544},
        {"prefix of four", quantityOf(0, 5, 1, "m", "ABCD"), good, -544},
        {"manufacturer code of four", quantityOf(0, 5, 1, "m"), partOf("ABCD", "P", "d"), -551},
        {"empty part number", quantityOf(0, 5, 1, "m"), partOf("M1", "", "d"), -552},
        {"part number of 18", quantityOf(0, 5, 1, "m"), partOf("M1", std::string(18, 'p'), "d"), -552},
        {"description of 60", quantityOf(0, 5, 1, "m"), partOf("M1", "P", std::string(60, 'd')), -553},
        {"largest values", quantityOf(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, "abcde", "ABC"),
         partOf("ABC", std::string(17, 'p'), std::string(59, 'd')), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CAddCatalogue::ValidateRefEntry(c.part.data(), c.quantity.data()), c.status);
    }
}

TEST(EntryChecks, LevelEntries)
{
    const std::pair<Level, short> cases[] = {
        {{1520, "Dir", "D", ""}, 0},           {{1521, "Maker", "M", "M1"}, 0},
        {{1522, "Group", "G", ""}, 0},          {{1519, "Dir", "D", ""}, -540},
        {{1523, "Dir", "D", ""}, -540},         {{1520, "", "D", ""}, -514},
        {{1520, std::string(32, 'n'), "D", ""}, -514}, {{1520, "Dir", "", ""}, -514},
        {{1520, "Dir", "ABCD", ""}, -514},      {{1521, "Maker", "M", ""}, -514},
        {{1521, "Maker", "M", "ABCD"}, -514},   {{1520, "Dir", "D", "M1"}, -514},
    };
    for (const auto& [level, status] : cases) {
        SCOPED_TRACE(level.name + "/" + std::to_string(level.kind));
        EXPECT_EQ(CAddCatalogue::ValidateHierEntry(pathOf({level}).data()), status);
    }
}

TEST_F(Hierarchy, CreationAlongPaths)
{
    ASSERT_EQ(create("M1", "P-1"), 0);
    EXPECT_EQ(nodeCount(), 4);
    EXPECT_EQ(create("M1", "P-1"), -551) << "the same pair again";
    EXPECT_EQ(refCount(), 1);
    EXPECT_EQ(create("M2", "P-1"), 0) << "the same part number for another manufacturer";
    EXPECT_EQ(nodeCount(), 4) << "the path existed: only the part number is added";
    EXPECT_EQ(create("M1", "P-2", {{1521, "Maker", "MK", "M1"}, {1522, "Group", "GP", ""}, {1520, "Dir2", "D2", ""}}),
              0);
    EXPECT_EQ(nodeCount(), 5) << "one new level, one new node";
    EXPECT_EQ(create("M1", "P-3", {{1521, "Maker", "MK", "M9"}}), 0);
    EXPECT_EQ(nodeCount(), 6) << "a manufacturer of the same name with another code";
    EXPECT_EQ(create("M1", "P-4", {{1521, "Bad", "MK", ""}}), -514);
    EXPECT_EQ(nodeCount(), 6);

    // The new nodes carry their entry's kind, and a manufacturer its code.
    struct Expected {
        const char* name;
        WORD kind;
        const char* code;
        const char* prefix;
    };
    const Expected expected[] = {{"Maker", 1, "M1", "MK"}, {"Group", 2, "", "GP"}, {"Dir", 0, "", "DI"}};
    for (const Expected& e : expected) {
        CFabrRecord node(catalogue.GetDb());
        BOOL found = node.FirstOfType();
        while (found && node.GetName() != e.name) found = node.NextInFile();
        ASSERT_TRUE(found) << e.name;
        EXPECT_EQ(node.GetId(), e.kind) << e.name;
        EXPECT_EQ(std::string(node.GetText34()), e.code) << e.name;
        EXPECT_EQ(std::string(node.GetText44()), e.prefix) << e.name;
    }
    CRefRecord ref(catalogue.GetDb());
    ASSERT_TRUE(catalogue.FindRef("M1", "P-1", ref));
    EXPECT_EQ(ref.GetUnit(), 1) << "unit m is the second unit";
    EXPECT_EQ(ref.GetMaximum(), 10);
}

TEST_F(Hierarchy, DeletionRemovesEmptiedNodesUpToTheRoot)
{
    ASSERT_EQ(create("M1", "P-1"), 0);
    ASSERT_EQ(create("M1", "P-2"), 0);
    EXPECT_EQ(catalogue.DeleteRef("M1", "P-1", 1530), 0);
    EXPECT_EQ(nodeCount(), 4) << "the node still files P-2";
    EXPECT_EQ(catalogue.DeleteRef("M1", "P-2", 1531), 0);
    EXPECT_EQ(nodeCount(), 4) << "mode 1531 keeps the nodes";
    ASSERT_EQ(create("M1", "P-3"), 0);
    EXPECT_EQ(catalogue.DeleteRef("M1", "P-3", 1530), 0);
    EXPECT_EQ(nodeCount(), 1) << "only the root stays";
    EXPECT_EQ(catalogue.DeleteRef("M1", "P-3", 1530), -551);

    // A part number filed on level 2 above a branch: the climb stops at its node.
    ASSERT_EQ(create("M1", "UP", {makerPath[0], makerPath[1]}), 0);
    ASSERT_EQ(create("M1", "DOWN"), 0);
    EXPECT_EQ(catalogue.DeleteRef("M1", "DOWN", 1530), 0);
    EXPECT_EQ(nodeCount(), 3) << "Dir removed, Group kept for UP";
    CRefRecord up(catalogue.GetDb());
    EXPECT_TRUE(catalogue.FindRef("M1", "UP", up));
}

TEST_F(Hierarchy, ModifyAndMove)
{
    ASSERT_EQ(create("M1", "P-1"), 0);
    EXPECT_EQ(catalogue.ModifyRef(quantityOf(2, 20, 2, "pce").data(), partOf("M1", "P-1", "Changed", 5).data()), 0);
    CRefRecord ref(catalogue.GetDb());
    ASSERT_TRUE(catalogue.FindRef("M1", "P-1", ref));
    EXPECT_EQ(std::string(ref.GetText40()), "Changed");
    EXPECT_EQ(ref.GetBatch(), 5);
    EXPECT_EQ(ref.GetMinimum(), 2);
    EXPECT_EQ(ref.GetUnit(), 0);
    EXPECT_EQ(catalogue.ModifyRef(quantityOf(2, 20, 2, "pce").data(), partOf("M2", "P-1", "x").data()), -551);

    const std::vector<BYTE> other = pathOf({{1520, "Elsewhere", "EL", ""}});
    EXPECT_EQ(catalogue.MoveRef("M1", "P-1", 1, other.data(), 1530), 0);
    EXPECT_EQ(nodeCount(), 2) << "the old branch emptied and went";
    BYTE located[116] = {};
    std::memcpy(located + 2, "M1", 2);
    std::memcpy(located + 38, "P-1", 3);
    WORD depth = 0;
    char names[10][32] = {};
    ASSERT_EQ(catalogue.LocatePart(located, 10, &depth, names[0]), 0);
    EXPECT_EQ(depth, 1);
    EXPECT_STREQ(names[0], "Elsewhere");
    EXPECT_EQ(catalogue.MoveRef("M9", "P-1", 1, other.data(), 1530), -551);
}

TEST_F(Hierarchy, LocateFillsTheRecordPathAndDisplayState)
{
    ASSERT_EQ(create("M1", "P-0"), 0);
    ASSERT_EQ(create("M1", "P-1"), 0);
    BYTE located[116] = {};
    std::memcpy(located + 2, "M1", 2);
    std::memcpy(located + 38, "P-1", 3);
    WORD depth = 0;
    char names[3][32];
    std::memset(names, 'c', sizeof names);
    ASSERT_EQ(catalogue.LocatePart(located, 2, &depth, names[0]), 0);
    EXPECT_EQ(depth, 3);
    EXPECT_STREQ(names[0], "Maker");
    EXPECT_STREQ(names[1], "Group");
    EXPECT_EQ(names[2][0], 'c') << "at most the capacity is written";
    EXPECT_EQ(loadU16(located), 1);
    EXPECT_EQ(text(located + 6, 32), "Maker") << "the manufacturer level's name";
    EXPECT_EQ(text(located + 56, 60), "Part P-1");
    ASSERT_EQ(catalogue.GetHierList().GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const CEtatHier* entry = static_cast<const CEtatHier*>(catalogue.GetHierList()[i]);
        EXPECT_EQ(entry->m_nLevel, i + 1);
        EXPECT_EQ(entry->m_nPosition, 1) << "P-1 is the second part number of its node";
        EXPECT_EQ(entry->m_bOpen, 1u);
    }
    depth = 77;
    EXPECT_EQ(catalogue.LocatePart(located, -1, &depth, nullptr), 0);
    EXPECT_EQ(depth, 77) << "capacity -1 answers no depth";
    std::memcpy(located + 2, "M2", 2);
    EXPECT_EQ(catalogue.LocatePart(located, 2, &depth, names[0]), -551);

    // A part number filed under no node.
    CRefRecord loose(catalogue.GetDb());
    loose.SetDataText("LOOSE");
    loose.SetFabr("M1");
    ASSERT_TRUE(loose.Create(FALSE));
    std::memcpy(located + 2, "M1", 2);
    std::memcpy(located + 38, "LOOSE", 6);
    EXPECT_EQ(catalogue.LocatePart(located, 2, &depth, names[0]), -552);
}

TEST_F(Hierarchy, WalksListsAndCounts)
{
    ASSERT_EQ(create("M1", "P-1"), 0);
    ASSERT_EQ(create("M1", "P-2"), 0);
    ASSERT_EQ(create("M2", "Q-1", {{1521, "Second", "SE", "M2"}, {1522, "G", "G", ""}, {1520, "D", "D", ""}}), 0);
    const RdmAddr root = catalogue.GetTopRecord();
    char path[3][32] = {"Maker", "Group", "Dir"};
    struct Case {
        WORD target;
        short status;
        LONG count;
        WORD kind;
    };
    const Case cases[] = {{0, 0, 2, 1521}, {1, 0, 1, 1522}, {2, 0, 1, 1520}, {3, 0, 2, 1523}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        LONG count = -1;
        WORD kind = 99;
        EXPECT_EQ(catalogue.WalkHierPath(root, 0, c.target, path[0], &count, &kind), c.status);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(kind, c.kind);
    }
    char wrong[3][32] = {"Maker", "Nothing", ""};
    LONG count = 0;
    WORD kind = 0;
    EXPECT_EQ(catalogue.WalkHierPath(root, 0, 2, wrong[0], &count, &kind), -514);
    EXPECT_EQ(catalogue.WalkHierPath(root, 2, 1, path[0], &count, &kind), -514) << "target above the start";

    char names[2][32] = {};
    WORD listed = 0;
    EXPECT_EQ(catalogue.ListHierLevel(root, 1, &listed, names[0]), -513);
    EXPECT_EQ(listed, 1);
    EXPECT_STREQ(names[0], "Maker");
    EXPECT_EQ(catalogue.ListHierLevel(root, 2, &listed, names[0]), 0);
    EXPECT_STREQ(names[1], "Second");

    LONG refs = 0;
    EXPECT_EQ(catalogue.CountNodeRefs(root, &refs), 0);
    EXPECT_EQ(refs, 3);
    std::vector<BYTE> quantities(2 * 22), parts(2 * 84);
    WORD got = 0;
    EXPECT_EQ(catalogue.ListNodeRefs(root, 2, &got, quantities.data(), parts.data()), 0);
    EXPECT_EQ(got, 2) << "stops at the capacity";
    EXPECT_EQ(text(&parts[6], 18), "P-1");
    EXPECT_EQ(text(&parts[84 + 6], 18), "P-2");
    EXPECT_EQ(text(&quantities[12], 6), "m");
    EXPECT_EQ(text(&quantities[18], 4), "DI") << "the prefix of the node that files it";

    // Reading one part number, the unit list and the description.
    CRefRecord ref(catalogue.GetDb());
    ASSERT_TRUE(catalogue.FindRef("M2", "Q-1", ref));
    BYTE quantity[22], part[84];
    EXPECT_EQ(catalogue.FillPartRecords(ref.GetAddress(), quantity, part), 0);
    EXPECT_EQ(text(part + 2, 4), "M2");
    EXPECT_EQ(text(quantity + 12, 6), "m");
    EXPECT_EQ(catalogue.FillPartRecords(root, quantity, part), -999);
    EXPECT_EQ(catalogue.GetUnitIndex("pce"), 0);
    EXPECT_EQ(catalogue.GetUnitIndex("m"), 1);
    EXPECT_EQ(catalogue.GetUnitIndex("kg"), 0);
    BYTE description[50];
    EXPECT_TRUE(catalogue.FillIdentification(description));
    EXPECT_EQ(text(description, 4), "USR");
    EXPECT_EQ(text(description + 4, 32), "User parts");
    EXPECT_EQ(loadU16(description + 44), 3);
    EXPECT_EQ(loadU16(description + 48), 1);

    // Node counts for the manufacturer and group dialogs.
    CFabrRecord any(catalogue.GetDb());
    LONG n = 0;
    EXPECT_TRUE(any.CountRefMatches("M1", &n));
    EXPECT_EQ(n, 1);
    // Groups get no code through a path: give one to count it.
    CFabrRecord group(catalogue.GetDb());
    for (BOOL found = group.FirstOfType(); found; found = group.NextInFile())
        if (group.GetId() == 2) {
            group.SetText34("G7");
            ASSERT_TRUE(group.Write());
        }
    EXPECT_TRUE(any.CountRefsInDirs("M1", "G7", &n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(any.CountRefsInDirs("M3", "G7", &n));
    EXPECT_EQ(n, 0);
}

TEST_F(Hierarchy, SecondTreeWalksAndLists)
{
    VistaDb* db = catalogue.GetDb();
    CTreeNodeRecord top(db);
    top.SetName("Top");
    ASSERT_TRUE(top.Create(FALSE));
    ASSERT_TRUE(top.SetOwner());
    CTreeNodeRecord child(db);
    child.SetName("Child");
    ASSERT_TRUE(child.Create(TRUE));
    ASSERT_TRUE(child.SetOwner(xtra::treeLeavesSet));
    BYTE leaf[36] = "Leaf";
    CDbRecord raw(db);
    ASSERT_TRUE(raw.CreateAs(leaf, xtra::treeLeafRecordType, FALSE));
    ASSERT_TRUE(raw.Connect(xtra::treeLeavesSet));

    char path[2][32] = {"Child", "Leaf"};
    LONG count = 0;
    WORD kind = 0;
    EXPECT_EQ(catalogue.WalkTreePath(top.GetAddress(), 0, 0, path[0], &count, &kind), 0);
    EXPECT_EQ(kind, 1520);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(catalogue.WalkTreePath(top.GetAddress(), 0, 1, path[0], &count, &kind), 0);
    EXPECT_EQ(kind, 1523);
    EXPECT_EQ(count, 1);
    char names[1][32] = {};
    WORD listed = 0;
    EXPECT_EQ(catalogue.ListTreeLevel(top.GetAddress(), 1, &listed, names[0]), 0);
    EXPECT_STREQ(names[0], "Child");
}

// The part numbers' set takes nodes in this dictionary: the part number's connection is
// refused after the path's nodes were created, and nothing of the operation stays.
TEST(HierarchyRefusal, ADatabaseRefusalMidOperationLeavesNothing)
{
    TempFolder folder;
    std::string schema = readFile(XTRA_SCHEMA);
    const std::string from = "set 20001 node_references owner node member reference";
    ASSERT_NE(schema.find(from), std::string::npos);
    schema.replace(schema.find(from), from.size(), "set 20001 node_references owner node member node");
    writeFile(folder.path() + "/variant.schema", schema);
    const std::string database = folder.sub("db");
    ASSERT_TRUE(createCatalogue(database, standardTexts(), true, folder.path() + "/variant.schema"));
    CAddCatalogue catalogue;
    const std::vector<BYTE> request = openRequest("USR", "TST", database, folder.path() + "/");
    ASSERT_EQ(catalogue.Open(request.data(), 0, nullptr, "x", 0), 0);
    const std::vector<BYTE> path = pathOf(makerPath);
    EXPECT_EQ(catalogue.CreateRef(3, path.data(), quantityOf(1, 1, 1, "m").data(), partOf("M1", "P", "d").data()),
              -999);
    EXPECT_EQ(catalogue.GetTask()->GetTransactionDepth(), 0);
    CFabrRecord node(catalogue.GetDb());
    int nodes = 0;
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile()) ++nodes;
    EXPECT_EQ(nodes, 1);
    CRefRecord ref(catalogue.GetDb());
    EXPECT_FALSE(ref.First());
}

} // namespace
