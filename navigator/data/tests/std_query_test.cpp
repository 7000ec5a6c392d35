// Queries, results and the standard attributes of entry points over small tables.
#include <fstream>

#include "navdata/std_query.h"
#include "navdata/std_request.h"
#include "std_fixture.h"

using stdtest::StdTableTest;
using Rows = std::vector<std::vector<std::string>>;
using RowList = std::vector<long>;

namespace {
RowList resultRows(CRowSetStd& set)
{
    RowList rows;
    for (int i = 0; i < set.GetRowCount(); ++i) rows.push_back(set.GetRowNumber(i));
    return rows;
}

Rows resultCells(CRowSetStd& set)
{
    Rows rows;
    CStringArray cells;
    for (int i = 0; set.GetRow(i, cells); ++i) {
        rows.emplace_back();
        for (int c = 0; c < cells.GetSize(); ++c) rows.back().push_back(std::string(cells[c]));
    }
    return rows;
}

struct Names : CStringArray {
    Names(std::initializer_list<const char*> list)
    {
        for (const char* name : list) Add(name);
    }
};

// Row:                   0                 1                  2                 3                   4              5
const char* const slaves = "GST_ENTR\tKIND\tCURRENT\tNAME\n"
                           "E1\tin*out\t(10..50)\tdigital 4\n"
                           "E1\tin\t30\tdigital 8\n"
                           "E2\tout\t*\tanalog\n"
                           "E3\t\t12\tvery long name of a slave with many words\n"
                           "E2\tin\t)60..80(\tdigital 4\n"
                           "E3\tcounter\t20\tcounter\n";
} // namespace

TEST_F(StdTableTest, QueriesByOperatorIncludingDifferent)
{
    CCatStd table(write("slaves.tab", slaves));
    struct Case { const char* attribute; BYTE op; const char* value; RowList rows; };
    const Case cases[] = {
        {"KIND", STD_OP_EQUAL, "in", {0, 1, 4}},                 // a list cell with two values: once
        {"KIND", STD_OP_DIFFERENT, "in", {2, 3, 5}},             // the empty cell included
        {"CURRENT", STD_OP_EQUAL, "12abc", {0, 2, 3}},           // integer criterion reads 12
        {"CURRENT", STD_OP_DIFFERENT, "30", {3, 4, 5}},          // not the any-value row
        {"CURRENT", STD_OP_GREATER, "55", {2, 4}},
        {"CURRENT", STD_OP_LESS_EQUAL, "10", {0, 2}},
        {"name", STD_OP_EQUAL, "digital*", {0, 1, 4}},
        {"NAME", STD_OP_EQUAL, "nothing", {}},
    };
    for (const Case& c : cases) {
        CQueryStd query(&table);
        ASSERT_EQ(query.AddCriterion(c.attribute, c.op, c.value), 0) << c.attribute;
        EXPECT_EQ(resultRows(query), c.rows) << c.attribute << " " << int(c.op) << " " << c.value;
    }
    CQueryStd query(&table);
    EXPECT_EQ(query.AddCriterion("MISSING", STD_OP_EQUAL, "x"), -1);
    EXPECT_EQ(query.AddCriterion(9, STD_OP_EQUAL, "x"), -1);
    CQueryStd closed;
    EXPECT_EQ(closed.AddCriterion(0, STD_OP_EQUAL, "x"), -1);
}

TEST_F(StdTableTest, CriteriaIntersectAndChangesRecompute)
{
    CCatStd table(write("slaves.tab", slaves));
    CQueryStd query(&table);
    EXPECT_EQ(query.GetRowCount(), 0);  // no criteria, no rows
    EXPECT_EQ(query.GetRows(), nullptr);
    query.AddCriterion("KIND", STD_OP_EQUAL, "in");
    EXPECT_EQ(resultRows(query), (RowList{0, 1, 4}));
    query.AddCriterion("NAME", STD_OP_EQUAL, "digital 4");
    EXPECT_EQ(resultRows(query), (RowList{0, 4}));
    query.RemoveCriterion(0);
    EXPECT_EQ(resultRows(query), (RowList{0, 4}));
    int column;
    BYTE op;
    CString value;
    ASSERT_TRUE(query.GetCriterion(0, column, op, value));
    EXPECT_EQ(column, 3);
    EXPECT_STREQ(value, "DIGITAL 4");
    EXPECT_FALSE(query.GetCriterion(1, column, op, value));
    EXPECT_EQ(column, -1);
    // A query attached to a query starts from its rows.
    CQueryStd narrower(&query);
    narrower.AddCriterion("GST_ENTR", STD_OP_EQUAL, "E2");
    EXPECT_EQ(resultRows(narrower), (RowList{4}));
}

TEST_F(StdTableTest, ResultsKeepDistinctCombinations)
{
    CCatStd table(write("slaves.tab", slaves));
    CQueryStd query(&table);
    // Without criteria a result lists the combinations of the whole table.
    Names entry{"gst_entr", "unknown"};
    CResultStd all(&query, &entry);
    EXPECT_EQ(resultRows(all), (RowList{0, 2, 3}));
    CStringArray selected;
    EXPECT_EQ(all.GetSelectedNames(selected), 1);
    EXPECT_EQ(resultCells(all), (Rows{{"E1"}, {"E2"}, {"E3"}}));
    // Criteria added while the result is in use: the next access recomputes.
    query.AddCriterion("KIND", STD_OP_EQUAL, "in");
    EXPECT_EQ(resultRows(all), (RowList{0, 4}));
    Names two{"NAME", "GST_ENTR"};
    CResultStd pairs(&query, &two);
    EXPECT_EQ(resultCells(pairs), (Rows{{"E1", "digital 4"}, {"E1", "digital 8"}, {"E2", "digital 4"}}));
    // A query that matches nothing: an empty result that answers 0.
    query.AddCriterion("NAME", STD_OP_EQUAL, "nothing");
    EXPECT_FALSE(all.Execute());
    EXPECT_EQ(all.GetRowCount(), 0);
    EXPECT_EQ(all.GetRowNumber(0), -1);
}

TEST_F(StdTableTest, RowCountsAreCappedNeverWrapped)
{
    std::string data = "K\tV\n";
    for (int i = 0; i < 70000; ++i) data += (i < 65537 ? "a\t" : "b\t") + std::to_string(i % 20000) + "\n";
    CCatStd table(write("big.tab", data));
    CQueryStd query(&table);
    query.AddCriterion("K", STD_OP_EQUAL, "a");
    EXPECT_EQ(query.GetRowCount(), 0xFFFF);
    EXPECT_EQ(query.GetResultSize(), 65537);
    EXPECT_EQ(query.GetRowNumber(65536), 65536);
    Names v{"V"};
    CResultStd result(&query, &v);
    EXPECT_EQ(result.GetRowCount(), STD_RESULT_MAX_ROWS);
    // Sources beyond 65,536 rows are in reach: the last one is read.
    CQueryStd tail(&table);
    tail.AddCriterion("K", STD_OP_EQUAL, "b");
    Names k{"K"};
    CResultStd over(&tail, &k);
    EXPECT_EQ(resultRows(over), (RowList{65537}));
}

TEST_F(StdTableTest, QueriesAndResultsSurviveAnArchiveRoundTrip)
{
    const std::string path = write("slaves.tab", slaves);
    const std::string archivePath = folder.file("query.bin");
    {
        CCatStd table(path.c_str());
        CQueryStd query(&table);
        query.AddCriterion("KIND", STD_OP_EQUAL, "in");
        Names entry{"GST_ENTR"};
        CResultStd result(&query, &entry);
        ASSERT_EQ(resultRows(result), (RowList{0, 4}));
        CFile file(archivePath.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << static_cast<CObject*>(&result);
        ar.Close();
    }
    CFile file(archivePath.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* object = nullptr;
    ar >> object;
    ar.Close();
    auto* result = dynamic_cast<CResultStd*>(object);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(resultRows(*result), (RowList{0, 4}));
    auto* query = dynamic_cast<CQueryStd*>(result->GetParent());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetCriterionCount(), 1);
    CCatStd* table = query->GetParent();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsTable());
    EXPECT_EQ(std::string(result->GetRuntimeClass()->m_lpszClassName), "CResultStd");
    delete result;
    delete query;
    delete table;
}

TEST_F(StdTableTest, AQueryWhoseTableGoesContinuesOnItsOwnCopy)
{
    auto* table = new CCatStd(write("slaves.tab", slaves));
    CQueryStd query(table);
    query.AddCriterion("KIND", STD_OP_EQUAL, "out");
    EXPECT_EQ(resultRows(query), (RowList{0, 2}));
    delete table;
    EXPECT_TRUE(query.IsOpen());
    EXPECT_EQ(resultRows(query), (RowList{0, 2}));
}

// The request as its session operation makes it: table, query, result selecting the
// table section's attributes, criteria lists, settings file.
class StdRequestTest : public StdTableTest {
protected:
    void makeRequest(CReqTbStd& request, std::initializer_list<std::pair<const char*, const char*>> criteria)
    {
        std::ofstream(folder.file("cnavi.ini")) << "[KIND]\nSTANDARD=STD_KIND\n[CURRENT]\nSTANDARD=CURRENT_MA_X\n"
                                                   "[NAME]\nSTANDARD=STD_NAME\n";
        request.m_strSettingsFile = folder.file("cnavi.ini").c_str();
        ASSERT_TRUE(request.m_table.Open(write("slaves.tab", slaves)));
        request.m_query.Attach(&request.m_table);
        for (const auto& [name, value] : criteria) {
            request.m_query.AddCriterion(name, STD_OP_EQUAL, value);
            request.m_criteriaNames.Add(name);
            request.m_criteriaValues.Add(value);
        }
        Names selected{"GST_ENTR", "KIND", "CURRENT", "NAME"};
        request.SetResult(new CResultStd(&request.m_query, &selected));
        request.m_pResult->Execute();
    }
    static std::vector<std::pair<std::string, std::string>> entriesOf(const CReqTbStd& request)
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < request.GetEntryCount(); ++i) entries.emplace_back(request.GetEntry(i)->code, request.GetEntry(i)->value);
        return entries;
    }
};

TEST_F(StdRequestTest, EntryPointAttributes)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    CReqTbStd request;
    EXPECT_FALSE(request.LookupEntry("E1"));  // no request yet: no entries
    EXPECT_EQ(request.GetEntryCount(), 0);
    makeRequest(request, {});
    request.m_strEntryPoint.Empty();
    EXPECT_FALSE(request.LookupEntry("E1"));
    // Codes cut to 9 characters; a list gives each value, a range its whole cell.
    EXPECT_EQ(entriesOf(request), (Entries{{"STD_KIND", "in"}, {"STD_KIND", "out"}, {"CURRENT_M", "(10..50)"},
                                           {"CURRENT_M", "30"}, {"STD_NAME", "digital 4"}, {"STD_NAME", "digital 8"}}));
    // An any-value cell: no values for that attribute. Long values cut to 31 characters.
    EXPECT_FALSE(request.LookupEntry("E2"));
    EXPECT_EQ(entriesOf(request), (Entries{{"STD_KIND", "out"}, {"STD_KIND", "in"}, {"STD_NAME", "analog"},
                                           {"STD_NAME", "digital 4"}}));
    EXPECT_FALSE(request.LookupEntry("E3"));
    EXPECT_EQ(entriesOf(request), (Entries{{"STD_KIND", "counter"}, {"CURRENT_M", "12"}, {"CURRENT_M", "20"},
                                           {"STD_NAME", "very long name of a slave with "}, {"STD_NAME", "counter"}}));
}

TEST_F(StdRequestTest, CriteriaGiveTheRequestsValueAndTheSameEntryPointIsKept)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    CReqTbStd request;
    makeRequest(request, {{"KIND", "in"}});
    EXPECT_FALSE(request.LookupEntry("E1"));
    EXPECT_EQ(entriesOf(request), (Entries{{"STD_KIND", "in"}, {"CURRENT_M", "(10..50)"}, {"CURRENT_M", "30"},
                                           {"STD_NAME", "digital 4"}, {"STD_NAME", "digital 8"}}));
    EXPECT_TRUE(request.LookupEntry("E1"));
    EXPECT_EQ(request.GetEntryCount(), 5);
    // An entry point without rows: only the criteria's entries.
    EXPECT_FALSE(request.LookupEntry("E9"));
    EXPECT_EQ(entriesOf(request), (Entries{{"STD_KIND", "in"}}));
}
