// Standard tables: lines and cells, the type scan, the index file and its reuse.
#include <sys/stat.h>

#include "navdata/std_scramble.h"
#include "std_fixture.h"

using stdtest::StdTableTest;
using Rows = std::vector<std::vector<std::string>>;

TEST_F(StdTableTest, CellsSplitIntoTheirKinds)
{
    struct Case { const char* cell; int kind; std::vector<std::string> values; BYTE flags; };
    const Case cases[] = {
        {"", STD_CELL_EMPTY, {}, 0},
        {"   ", STD_CELL_EMPTY, {}, 0},
        {"*", STD_CELL_ANY, {}, 0},
        {"  *", STD_CELL_ANY, {}, 0},
        {"(1..5)", STD_CELL_RANGE, {"1", "5"}, 1 + 4},
        {"(1..5(", STD_CELL_RANGE, {"1", "5"}, 1 + 4},   // opening bracket: both bounds, whatever the end
        {")1..5(", STD_CELL_RANGE, {"1", "5"}, 2 + 8},   // both excluded
        {")1..5)", STD_CELL_RANGE, {"1", "5"}, 2 + 4},   // low excluded only
        {"(abc)", STD_CELL_SINGLE, {"(abc)"}, 0},        // a bracket without separator
        {"b*a", STD_CELL_LIST, {"a", "b"}, 2},           // sorted, count in the flags
        {"z*Y*a", STD_CELL_LIST, {"Y", "a", "z"}, 3},
        {"  text", STD_CELL_SINGLE, {"text"}, 0},
    };
    CCatStd table;
    CStringArray values;
    for (const Case& c : cases) {
        BYTE flags = 0xFF;
        EXPECT_EQ(table.ParseCell(c.cell, values, flags), c.kind) << c.cell;
        std::vector<std::string> got;
        for (int i = 0; i < values.GetSize(); ++i) got.push_back(std::string(values[i]));
        EXPECT_EQ(got, c.values) << c.cell;
        EXPECT_EQ(flags, c.flags) << c.cell;
    }
}

TEST_F(StdTableTest, LinesBlankLinesShortRowsAndTheLastLineWithoutEnd)
{
    // CR LF pairs and blank lines make no rows; missing cells read empty; the last line
    // has no line end and still keeps its last field.
    CCatStd table(write("t.txt", "A\tB\tC\r\n1\t2\t3\r\n\r\n\n4\r\n5\t6\t7\t8\n9\tlast"));
    ASSERT_TRUE(table.IsOpen());
    EXPECT_EQ(table.GetAttrCount(), 3);
    EXPECT_EQ(rowsOf(table), (Rows{{"1", "2", "3"}, {"4", "", ""}, {"5", "6", "7"}, {"9", "last", ""}}));
    EXPECT_EQ(table.GetAttrIndex("b"), 1);
    EXPECT_EQ(table.GetAttrIndex("D"), -1);
}

TEST_F(StdTableTest, ALineLongerThanTheBufferFailsTheRead)
{
    std::string bytes = "A\tB\nshort\trow\n" + std::string(STD_BUFFER_SIZE + 10, 'x') + "\n";
    CCatStd table(write("long.txt", bytes));
    ASSERT_TRUE(table.IsOpen());
    EXPECT_EQ(table.GetRowCount(), 0u);
    CStringArray cells;
    EXPECT_FALSE(table.ReadRow(0, cells));
    // A line that fits exactly (its end included) is read.
    CCatStd fits(write("fits.txt", "A\n" + std::string(STD_BUFFER_SIZE - 1, 'y') + "\n"));
    ASSERT_EQ(fits.GetRowCount(), 1u);
    ASSERT_TRUE(fits.ReadRow(0, cells));
    EXPECT_EQ(cells[0].GetLength(), int(STD_BUFFER_SIZE - 1));
}

TEST_F(StdTableTest, TypesAndWidthsFromTheWholeTable)
{
    CCatStd table(write("types.txt",
                        "INT\tREAL\tTEXT\tLIST\tRANGE\tEMPTY\n"
                        "1\t12\tabc\t1*22\t(1..333)\t\n"
                        " -7\t-3\t-\t4\t5\t\n"
                        "+2 \t2.5\tx.y.z\t*\t\t\n"
                        "\t \t+\t\t\t\n"));
    struct Case { int column; BYTE type, width; };
    const Case cases[] = {
        {0, STD_TYPE_INT, 4},
        {1, STD_TYPE_REAL, 8},
        {2, STD_TYPE_TEXT, 6},  // "x.y.z" plus one
        {3, STD_TYPE_INT, 4},
        {4, STD_TYPE_INT, 4},
        {5, STD_TYPE_INT, 4},   // nothing seen: integer
    };
    for (const Case& c : cases) EXPECT_EQ(table.GetAttrType(c.column), c.type) << c.column;
    // One more value with two decimal points makes the real column text.
    CCatStd second(write("types2.txt", "R\n1\n-2\n0.5\n1.2.3\n"));
    EXPECT_EQ(second.GetAttrType(0), STD_TYPE_TEXT);
    CCatStd third(write("types3.txt", "R\n1\n-2\n0.5\n"));
    EXPECT_EQ(third.GetAttrType(0), STD_TYPE_REAL);
}

// The index of "A\tB\n1\tx\n2\tyz\n" written at time 1000000000, by hand.
TEST_F(StdTableTest, IndexFileBytesBeforeAndAfterAKeyBlock)
{
    const std::string data = write("two.tab", "A\tB\n1\tx\n2\tyz\n");
    const std::string index = folder.file("two.SDX");
    const std::string header =
        std::string("\x04\x00\xCA\x9A\x3B", 5) + std::string("\x02\x00\x01\x04", 4) + std::string("\x02\x00\x04\x03", 4) +
        std::string("\x02\x00", 2);
    const std::string rows = std::string("\x04\0\0\0\x08\0\0\0", 8);
    {
        CCatStd table(data.c_str());
        ASSERT_EQ(table.GetRowCount(), 2u);
    }
    EXPECT_EQ(read(index), header + std::string(8, '\0') + std::string("\x02\0\0\0", 4) + rows);
    {
        CCatStd table(data.c_str());
        table.SetAttrFlags(1, STD_ATTR_KEYED);
        ASSERT_TRUE(table.BuildIndex());
    }
    const std::string block = std::string("\0\0\0\0\x02\0\0\0\0\0\0\0", 12) + std::string("\0\0\0\0X\0\0", 7) +
                              std::string("\x01\0\0\0YZ\0", 7);
    EXPECT_EQ(read(index), header + std::string("\0\0\0\0\x23\0\0\0", 8) + std::string("\x02\0\0\0", 4) + rows + block);
}

TEST_F(StdTableTest, AnOldIndexOfVersionTwoIsRead)
{
    const std::string data = write("old.tab", "A\tB\n1\tx\n2\tyz\n");
    write("old.SDX", std::string("\x02\x00\xCA\x9A\x3B", 5) + std::string("\x02\x00\x01\x04\x02\x00\x04\x03\x02\x00", 10) +
                         std::string(8, '\0') + std::string("\x02\0\0\0\xEE\xEE", 6) + std::string("\x04\0\0\0\x08\0\0\0", 8));
    CCatStd table(data.c_str());
    EXPECT_EQ(rowsOf(table), (Rows{{"1", "x"}, {"2", "yz"}}));
}

TEST_F(StdTableTest, IndexReuseFollowsTheDataFileTime)
{
    struct Case { const char* name; long shift; bool readOnly; bool reused; };
    const Case cases[] = {
        {"same", 0, false, true},
        {"hour", 3600, false, true},       // a zone or daylight change: kept
        {"twohours", -7200, false, true},
        {"second", 1, false, false},       // the data changed: rebuilt
        {"readonly", 1, true, true},       // cannot be rebuilt: used as it is
    };
    for (const Case& c : cases) {
        const std::string data = write(std::string(c.name) + ".tab", "A\n1\n2\n");
        const std::string index = folder.file(std::string(c.name) + ".SDX");
        { CCatStd table(data.c_str()); ASSERT_EQ(table.GetRowCount(), 2u) << c.name; }
        // A mark after the last block changes nothing the index holds; a rebuilt index lacks it.
        std::ofstream(index, std::ios::binary | std::ios::app) << "MARK";
        setTime(data, stdtest::fileTime + c.shift);
        if (c.readOnly) chmod(index.c_str(), 0444);
        CCatStd table(data.c_str());
        EXPECT_EQ(rowsOf(table), (Rows{{"1"}, {"2"}})) << c.name;
        EXPECT_EQ(read(index).ends_with("MARK"), c.reused) << c.name;
    }
}

TEST_F(StdTableTest, ReopeningTheSameTableKeepsItsIndexAndAChangedFileRebuildsIt)
{
    const std::string data = write("re.tab", "A\n1\n2\n");
    CCatStd table(data.c_str());
    ASSERT_EQ(table.GetRowCount(), 2u);
    std::ofstream(folder.file("re.SDX"), std::ios::binary | std::ios::app) << "MARK";
    ASSERT_TRUE(table.Open(data.c_str()));
    EXPECT_EQ(table.GetRowCount(), 2u);
    EXPECT_TRUE(read(folder.file("re.SDX")).ends_with("MARK"));
    table.Close();
    write("re.tab", "A\n1\n2\n3\n", stdtest::fileTime + 5);
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(table.GetRowCount(), 3u);
}

TEST_F(StdTableTest, AnIndexThatDoesNotHoldTogetherIsRebuiltOrUsedForNothing)
{
    const std::string plain = "A\tB\n1\tx\n2\tyz\n";
    const std::string good = std::string("\x04\x00\xCA\x9A\x3B", 5) + std::string("\x02\x00\x01\x04\x02\x00\x04\x03\x02\x00", 10);
    struct Case { const char* name; std::string index; };
    const Case cases[] = {
        {"truncated", good},
        {"rowsbeyond", good + std::string(8, '\0') + std::string("\xFF\xFF\0\0", 4)},
        {"blockbeyond", good + std::string("\0\0\0\0\x00\x10\0\0", 8) + std::string("\x02\0\0\0\x04\0\0\0\x08\0\0\0", 12)},
        {"rowoffsetbeyond", good + std::string(8, '\0') + std::string("\x02\0\0\0\x04\0\0\0\x00\x10\0\0", 12)},
        {"badtype", std::string("\x04\x00\xCA\x9A\x3B\x02\x00\x07\x04\x02\x00\x04\x03\x02\x00", 15) + std::string(8, '\0') +
                        std::string("\x02\0\0\0\x04\0\0\0\x08\0\0\0", 12)},
        {"attributecount", std::string("\x04\x00\xCA\x9A\x3B\x01\x00\x01\x01\x00\x04\x01\x00\0\0\0\0\x02\0\0\0", 21) +
                               std::string("\x04\0\0\0\x08\0\0\0", 8)},
    };
    for (const Case& c : cases) {
        for (bool readOnly : {false, true}) {
            const std::string name = std::string(c.name) + (readOnly ? "_ro" : "");
            const std::string data = write(name + ".tab", plain);
            const std::string index = write(name + ".SDX", c.index).path;
            if (readOnly) chmod(index.c_str(), 0444);
            CCatStd table(data.c_str());
            table.SetAttrFlags(1, STD_ATTR_KEYED);
            const Rows expected = readOnly ? Rows{} : Rows{{"1", "x"}, {"2", "yz"}};
            EXPECT_EQ(rowsOf(table), expected) << name;
            if (!readOnly) {
                EXPECT_EQ(foundText(table, 1, "YZ", STD_OP_EQUAL), std::set<DWORD>{1}) << name;
            }
        }
    }
}

TEST_F(StdTableTest, ScrambledAndPlainTwinsReadTheSameRows)
{
    const std::string plain = "NAME\tVALUE\tRANGE\r\nabc\t12\t(1..5)\r\n\r\nDéjà vu\t-3.5\t*\nlast\t7\ta*b";
    std::string scrambled;
    ASSERT_TRUE(StdScrambleTable(plain, scrambled));
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(StdUnscrambleTable(scrambled), plain);
    CCatStd plainTable(write("twin.txt", plain));
    CCatStd scrambledTable(write("twin.sdc", scrambled));
    CStringArray names;
    scrambledTable.GetAttributeNames(names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_STREQ(names[2], "RANGE");
    EXPECT_EQ(rowsOf(scrambledTable), rowsOf(plainTable));
    EXPECT_EQ(rowsOf(plainTable).size(), 3u);
    ASSERT_EQ(plainTable.GetAttrType(1), STD_TYPE_REAL);
    EXPECT_EQ(found(scrambledTable, 1, 12.0, STD_OP_EQUAL), found(plainTable, 1, 12.0, STD_OP_EQUAL));
    EXPECT_EQ(found(plainTable, 1, 12.0, STD_OP_EQUAL).size(), 1u);
    // Bytes below 0x20 other than the separators have no scrambled form.
    EXPECT_FALSE(StdScrambleTable("A\nx\x01y\n", scrambled));
}

TEST_F(StdTableTest, LineKeysAreNonZeroAndKeepTextAwayFromSeparators)
{
    for (DWORD offset : {0u, 1u, 16u, 17u, 1000u, 0xFFFFFFFFu}) {
        const BYTE key = CCatStd::LineKey(offset);
        EXPECT_GE(key, 1) << offset;
        EXPECT_LT(0x20 - key, 0x20) << offset;
        EXPECT_GT(0x20 - key, '\r') << offset;
    }
}

TEST_F(StdTableTest, EmptyAndMissingFilesDoNotOpen)
{
    CCatStd empty(write("empty.txt", ""));
    EXPECT_FALSE(empty.IsOpen());
    CCatStd missing(folder.file("missing.txt").c_str());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.GetRowCount(), 0u);
    // An empty first line is one attribute with an empty name.
    CCatStd blank(write("blank.txt", "\n1\n"));
    ASSERT_TRUE(blank.IsOpen());
    EXPECT_EQ(blank.GetAttrCount(), 1);
}

TEST_F(StdTableTest, AFailedKeyListBuildAbandonsThePassAndDeletesTheIndex)
{
    const std::string data = write("tmp.tab", "A\n1\n2\n");
    CCatStd table(data.c_str());
    ASSERT_EQ(table.GetRowCount(), 2u);
    const char* saved = getenv("TMPDIR");
    const std::string keep = saved ? saved : "";
    setenv("TMPDIR", folder.file("no/such/folder").c_str(), 1);
    table.SetAttrFlags(0, STD_ATTR_KEYED);
    EXPECT_FALSE(table.BuildIndex());
    EXPECT_EQ(inode(folder.file("tmp.SDX")), 0u);
    if (saved) setenv("TMPDIR", keep.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(found(table, 0, 2, STD_OP_EQUAL), std::set<DWORD>{1});
}

TEST_F(StdTableTest, ChildrenKeepTheirPlacesAndOutliveTheirTable)
{
    const std::string data = write("kids.tab", "A\n1\n2\n");
    auto* table = new CCatStd(data.c_str());
    CCatStd first(table), second(table), third(table);
    EXPECT_TRUE(third.IsOpen());
    second.Attach(nullptr);
    EXPECT_EQ(third.GetParent(), table);
    EXPECT_EQ(rowsOf(third), (Rows{{"1"}, {"2"}}));
    EXPECT_FALSE(second.Attach(&second));
    delete table;
    // The children open the table's file themselves.
    EXPECT_EQ(first.GetParent(), nullptr);
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(rowsOf(third), (Rows{{"1"}, {"2"}}));
}
