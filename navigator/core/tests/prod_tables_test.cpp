// The complete-product list and the product environment read from hand-written files.
#include "cnavi/prod_tables.h"

#include "archive_bytes.h"

#include <mfc/owned_object.h>

#include <busplan/scratch_folder.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Every row of a complete-product list, as its search with an empty text gives it.
Texts rowsOf(const CProdComplet& table)
{
    CStringArray rows;
    table.Search("", 1, rows);
    return texts(rows);
}

class ProdTablesTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = (scratch.path() / ("table" + std::to_string(++files) + ".txt")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    busplan::ScratchFolder scratch{"prodtables_"};
    int files = 0;
};

TEST_F(ProdTablesTest, CompleteProductRowsKeepTheirColumnsAligned)
{
    struct Case {
        const char* file;
        Texts rows;
        const char* why;
    };
    const Case cases[] = {
        {"K1\tH1\tB1\tx\ty\n", {"K1\tH1\tB1\tx\ty"}, "five fields"},
        // Deliberate: an empty field keeps its place, so the next row's head still lines up
        // with its own body (read field by field, the columns would slide apart).
        {"K1\t\tB1\nK2\tH2\tB2\n", {"K1\t\tB1\t\t", "K2\tH2\tB2\t\t"}, "an empty field keeps the rows aligned"},
        {"K1\tH1\nK2\tH2\tB2\n", {"K1\tH1\t\t\t", "K2\tH2\tB2\t\t"}, "missing later fields are empty"},
        {" K1 \t H1 \tB1\r\n", {"K1\tH1\tB1\t\t"}, "blanks and CR LF are cut"},
        {"K1\tH1\tB1\tx\ty\tz\n", {"K1\tH1\tB1\tx\ty"}, "a sixth field is not read"},
        {"\n   \n\t\t\nK1\tH1\n", {"K1\tH1\t\t\t"}, "lines holding nothing add no row"},
        {"K1\tH1", {"K1\tH1\t\t\t"}, "a last line without its end"},
    };
    for (const Case& c : cases) {
        CProdComplet table;
        ASSERT_EQ(table.Load(write(c.file).c_str()), 1) << c.why;
        EXPECT_EQ(rowsOf(table), c.rows) << c.why;
    }
}

TEST_F(ProdTablesTest, ALongLineGoesOnAsTheNextRow)
{
    // 1,023 characters make one piece: the rest of the line is read as a row of its own.
    const std::string first(1020, 'K');
    CProdComplet table;
    ASSERT_EQ(table.Load(write(first + "\tH1" + "NEXT\tH2\n").c_str()), 1);
    EXPECT_EQ(rowsOf(table), (Texts{first + "\tH1\t\t\t", "NEXT\tH2\t\t\t"}));
}

TEST_F(ProdTablesTest, AFileThatDoesNotOpenOrIsEmptyLeavesTheTable)
{
    for (const bool empty : {false, true}) {
        CProdComplet table;
        ASSERT_EQ(table.Load(write("K1\tH1\tB1\n").c_str()), 1);
        const std::string path = empty ? write("") : (scratch.path() / "missing.txt").string();
        EXPECT_EQ(table.LoadText(path.c_str(), TRUE), 0) << "empty=" << empty;
        EXPECT_EQ(rowsOf(table), (Texts{"K1\tH1\tB1\t\t"})) << "empty=" << empty;
        CProdEnv environment;
        ASSERT_EQ(environment.LoadText(write("A+B\tV\n").c_str(), TRUE), 1);
        EXPECT_EQ(environment.LoadText(path.c_str(), TRUE), 0) << "empty=" << empty;
        CStringArray terms;
        terms.Add("A");
        terms.Add("B");
        CString value;
        EXPECT_EQ(environment.Find(terms, value), 1) << "empty=" << empty;
    }
    CProdComplet table;
    EXPECT_EQ(table.Load(scratch.path().string().c_str()), 0) << "a folder does not open as a table";
}

TEST_F(ProdTablesTest, LoadTextAddsToTheTableOrReplacesIt)
{
    CProdComplet table;
    ASSERT_EQ(table.Load(write("K1\tH1\n").c_str()), 1);
    ASSERT_EQ(table.LoadText(write("K2\tH2\n").c_str(), FALSE), 1);
    EXPECT_EQ(rowsOf(table), (Texts{"K1\tH1\t\t\t", "K2\tH2\t\t\t"}));
    // A file of blank lines is read: the table is emptied and nothing is added.
    ASSERT_EQ(table.LoadText(write("\n\n").c_str(), TRUE), 1);
    EXPECT_EQ(rowsOf(table), Texts{});
}

TEST_F(ProdTablesTest, SearchFindsTheTextInTheChosenColumnInAnyCase)
{
    CProdComplet table;
    ASSERT_EQ(table.Load(write("KIT-A\thead-1\tBODY-1\nKIT-B\tHEAD-2\tbody-1\nOTHER\tX\tY\n").c_str()), 1);
    struct Case {
        const char* text;
        int column;
        Texts found;
        const char* why;
    };
    const Case cases[] = {
        {"kit", 1, {"KIT-A\thead-1\tBODY-1\t\t", "KIT-B\tHEAD-2\tbody-1\t\t"}, "any case, anywhere in the cell"},
        {"ad-2", 2, {"KIT-B\tHEAD-2\tbody-1\t\t"}, "the head column"},
        {"BODY-1", 3, {"KIT-A\thead-1\tBODY-1\t\t", "KIT-B\tHEAD-2\tbody-1\t\t"}, "the body column"},
        {"OTHER", 0, {"OTHER\tX\tY\t\t"}, "column 0 searches column 1"},
        {"OTHER", 6, {"OTHER\tX\tY\t\t"}, "column 6 searches column 1"},
        {"HEAD", 1, {}, "no row"},
    };
    for (const Case& c : cases) {
        CStringArray found;
        found.Add("kept");
        EXPECT_EQ(table.Search(c.text, c.column, found), c.found.empty() ? 0 : 1) << c.why;
        Texts expected{"kept"};
        expected.insert(expected.end(), c.found.begin(), c.found.end());
        EXPECT_EQ(texts(found), expected) << c.why << " (the out array is not emptied)";
    }
}

TEST_F(ProdTablesTest, ProductEnvironmentMatchesTheTermsInAnyOrder)
{
    CProdEnv environment;
    ASSERT_EQ(environment.LoadText(write("a+x\tAX\nA+B+C\tABC\nonly-one-field\n A + b \tAB\nB+A\tBA\n").c_str(), TRUE), 1);
    struct Case {
        std::initializer_list<const char*> terms;
        const char* value;  // null: not found
        const char* why;
    };
    const Case cases[] = {
        {{"B", "A"}, "AB", "the first name made of the terms, any order, parts upper-cased"},
        {{"A", "B", "C"}, "ABC", "three parts, three terms"},
        {{"A", "X"}, "AX", "its own pair"},
        {{"A", "C"}, nullptr, "A+B+C has three parts"},
        {{"a", "b"}, nullptr, "terms are compared as given with upper-cased parts"},
        {{"ONLY-ONE-FIELD"}, nullptr, "a line of one field is no pair"},
        {{}, nullptr, "no terms"},
    };
    for (const Case& c : cases) {
        CStringArray terms;
        for (const char* term : c.terms) terms.Add(term);
        CString value = "untouched";
        EXPECT_EQ(environment.Find(terms, value), c.value ? 1 : 0) << c.why;
        EXPECT_STREQ(value, c.value ? c.value : "untouched") << c.why;
    }
}

TEST_F(ProdTablesTest, TheSampleFilesRead)
{
    CProdComplet table;
    ASSERT_EQ(table.Load(CNAVI_SAMPLES "/PRODCOMP.TXT"), 1);
    CStringArray found;
    ASSERT_EQ(table.Search("ZD-4I4O-AB", 2, found), 1);
    EXPECT_EQ(texts(found), (Texts{"ZD-4I4O-AB-KIT\tZD-4I4O-AB\tZT-M12-1\t\t2"}));
    CProdEnv environment;
    ASSERT_EQ(environment.LoadText(CNAVI_SAMPLES "/PRODENV.TXT", TRUE), 1);
    CStringArray terms;
    terms.Add("DIGITAL");
    terms.Add("IP67");
    CString value;
    ASSERT_EQ(environment.Find(terms, value), 1);
    EXPECT_STREQ(value, "ZD-4I");
}

// The stored forms: new-class tag, schema 0, class name, then the string arrays.
TEST_F(ProdTablesTest, BothTablesStoreTheirArraysAndReadThemBack)
{
    CProdComplet table;
    ASSERT_EQ(table.Load(write("K\tH\tB\n").c_str()), 1);
    const std::string column = std::string("\x01\x00", 2);
    const std::string complete = std::string("\xFF\xFF\x00\x00\x0C\x00", 6) + "CProdComplet" + column + "\x01K" + column +
                                 "\x01H" + column + "\x01" "B" + column + std::string(1, '\0') + column +
                                 std::string(1, '\0');
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar << &table; }), complete);

    CProdEnv environment;
    ASSERT_EQ(environment.LoadText(write("A+B\tV\n").c_str(), TRUE), 1);
    const std::string pairs =
        std::string("\xFF\xFF\x00\x00\x08\x00", 6) + "CProdEnv" + column + "\x03" "A+B" + column + "\x01V";
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar << &environment; }), pairs);

    CObject* loaded = nullptr;
    ASSERT_EQ(loadBytes(complete, [&](CArchive& ar) { loaded = mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CProdComplet)); }),
              CArchiveException::none);
    EXPECT_EQ(rowsOf(*static_cast<CProdComplet*>(loaded)), (Texts{"K\tH\tB\t\t"}));
    delete loaded;
    ASSERT_EQ(loadBytes(pairs, [&](CArchive& ar) { loaded = mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CProdEnv)); }),
              CArchiveException::none);
    CStringArray terms;
    terms.Add("B");
    terms.Add("A");
    CString value;
    EXPECT_EQ(static_cast<CProdEnv*>(loaded)->Find(terms, value), 1);
    delete loaded;
}

TEST_F(ProdTablesTest, AStoredTableWithColumnsOfDifferentLengthsSearchesWithoutOverrun)
{
    // Five arrays of 2, 1, 0, 0, 0 rows: rows read only the columns that have them.
    const std::string bytes = std::string("\xFF\xFF\x00\x00\x0C\x00", 6) + "CProdComplet" + std::string("\x02\x00", 2) +
                              "\x02K1\x02K2" + std::string("\x01\x00", 2) + "\x02H1" + std::string(6, '\0');
    CObject* loaded = nullptr;
    ASSERT_EQ(loadBytes(bytes, [&](CArchive& ar) { loaded = mfc::ReadOwnedObject(ar, RUNTIME_CLASS(CProdComplet)); }),
              CArchiveException::none);
    EXPECT_EQ(rowsOf(*static_cast<CProdComplet*>(loaded)), (Texts{"K1\tH1\t", "K2\t"}));
    delete loaded;
}

} // namespace
