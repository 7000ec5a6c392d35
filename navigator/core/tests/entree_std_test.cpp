// Entry points of a standard table turned into standard-attribute entries against the
// sample standard catalogue (code STD), and the query dialog's attribute list.
#include "cnavi/consult_catx.h"
#include "cnavi/entree_std.h"
#include "cnavi/std_attr_list.h"
#include "inquiry_fixture.h"

#include <catx/catx_records.h>
#include <navdata/std_query.h>

#include <memory>

namespace {

std::string bytesOf(const StdAttrEntry& entry) { return std::string(reinterpret_cast<const char*>(&entry), sizeof entry); }
std::string field(const std::string& text, size_t size) { return text + std::string(size - text.size(), '\0'); }
std::string le32(LONG v) { std::string s(4, '\0'); for (int i = 0; i < 4; ++i) s[size_t(i)] = char(DWORD(v) >> (8 * i)); return s; }

TEST(StdAttrList, GroupsItemsAndValuesByPosition)
{
    CStdAttrList list;
    EXPECT_EQ(list.AddGroup("T"), 0);
    EXPECT_EQ(list.AddGroup("EMPTY"), 1);
    EXPECT_EQ(list.AddItem(0, "INPUTS", "Inputs", "", kStdWayBoth), 0);
    EXPECT_EQ(list.AddItem(0, "CURRENT", "Current", "mA", kStdWayOutput), 1);
    EXPECT_EQ(list.AddValue(0, 0, "4"), 0);
    EXPECT_EQ(list.AddValue(0, 0, "4"), 1) << "the same value twice is kept twice";
    EXPECT_EQ(list.GetGroupCount(), 2);
    EXPECT_EQ(list.GetItemCount(0), 2);
    EXPECT_EQ(list.GetItemCount(1), 0) << "a group without items";
    EXPECT_EQ(list.GetValueCount(0, 0), 2);
    CString name, label, unit, text;
    WORD way = 0;
    EXPECT_EQ(list.GetItem(0, 1, name, label, unit, way), 1);
    EXPECT_EQ(name + "|" + label + "|" + unit, "CURRENT|Current|mA");
    EXPECT_EQ(way, kStdWayOutput);
    EXPECT_EQ(list.GetValue(0, 0, 1, text), 1);
    EXPECT_EQ(text, "4");
    EXPECT_EQ(list.GetGroupName(1, name), 1);
    EXPECT_EQ(name, "EMPTY");

    // Positions out of range add nothing, count nothing and read nothing.
    name = label = unit = text = "kept";
    EXPECT_EQ(list.AddItem(2, "X", "", "", 16), -1);
    EXPECT_EQ(list.AddValue(0, 2, "X"), -1);
    EXPECT_EQ(list.AddValue(-1, 0, "X"), -1);
    EXPECT_EQ(list.GetItemCount(5), 0);
    EXPECT_EQ(list.GetValueCount(0, 7), 0);
    EXPECT_EQ(list.GetGroupName(-1, name), 0);
    EXPECT_EQ(list.GetItem(1, 0, name, label, unit, way), 0);
    EXPECT_EQ(list.GetValue(0, 0, 2, text), 0);
    EXPECT_EQ(list.GetValue(0, 1, 0, text), 0);
    EXPECT_EQ(name + label + unit + text, "keptkeptkeptkept");
}

TEST(EntreeStd, TheLabelCountsTheRowsInLowerCase)
{
    CDWordArray rows;
    for (DWORD r : {4u, 9u, 12u}) rows.Add(r);
    EXPECT_EQ(CEntreeStd("ASI-2", &rows).GetLabel(), "asi-2: (3)");
    EXPECT_EQ(CEntreeStd("Empty").GetLabel(), "empty: (0)");
}

TEST(EntreeStd, NumericValuesBecomeScaledIntegersOfTheirKind)
{
    CEntreeStd::SetStdSection("SLAVES", "STD");
    struct Case { WORD kind; const char* value; bool made; LONG scaled; };
    const Case cases[] = {
        {12, "2.5", true, 250},   {12, "7", true, 700},          {11, "45.56", true, 456},  // rounded
        {11, "45.54", true, 455}, {11, "-0.05", true, -1},       {13, "1.2345", true, 1235},
        {10, "2.7", true, 3},     {21, "12", true, 120},         {23, "0.0005", true, 1},
        {5, "12abc", true, 12},   {5, "abc", true, 0},           {10, "2147483647", true, 2147483647},
        {10, "2147483648", false, 0}, {13, "3000000", false, 0}, {10, "-2147483648", true, -2147483647 - 1},
        {10, "99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        CatxStdAttributeRecord info = {};
        std::strcpy(info.code, "CURRENT");
        info.type = c.kind;
        StdEntryList list;
        CStringArray values;
        values.Add(c.value);
        EXPECT_EQ(CEntreeStd::AddNumericEntries(list, info, values), c.made ? 1 : 0) << c.kind << " " << c.value;
        ASSERT_EQ(list.size(), c.made ? 1u : 0u) << c.kind << " " << c.value;
        if (!c.made) continue;
        EXPECT_EQ(bytesOf(list[0]), field("STD", 4) + field("SLAVES", 10) + field("CURRENT", 10) + std::string("\0\0\3\0", 4) +
                                        le32(c.scaled) + le32(c.scaled) + std::string(32, '\0'))
            << c.kind << " " << c.value;
    }
}

// A small table of its own over the sample standard catalogue's attributes: ADDR (coded,
// kind 1, two values), INPUTS (kind 10), CURRENT (kind 11), PROTECT (coded, kind 0).
class EntryPoints : public InquiryTest {
protected:
    void SetUp() override
    {
        InquiryTest::SetUp();
        const std::string table = at("slaves.txt");
        write(table, "GST_ENTR\tADDR\tINPUTS\tCURRENT\tPROTECTION\tMOUNTING\tNOTE\n"
                     "E1\tAdresse simple\t4\t45.5\tIP67\t*\tx\n"
                     "E1\tAdresse A/B\t8\t30\tIP20\tM12\ty\n"
                     "E2\tAdresse simple\t4\t60.25\tIP67*IP69K\tM12\tz\n");
        writeSettings("ENTRIES.INI", "[PARAM]\nTASK=CNAVI\n[SLAVES]\nPATH=" + table +
                                         "\nNB_ATTR=7\nATTR1=GST_ENTR\nATTR2=ADDR\nATTR3=INPUTS\nATTR4=CURRENT\n"
                                         "ATTR5=PROTECTION\nATTR6=MOUNTING\nATTR7=NOTE\n"
                                         "[ADDR]\nSTANDARD=ADDR\n[INPUTS]\nSTANDARD=INPUTS\n[CURRENT]\nSTANDARD=CURRENT\n"
                                         "[PROTECTION]\nSTANDARD=PROTECT\n[MOUNTING]\nSTANDARD=INPUTS\n");
        ASSERT_GE(task.Open("CNAVI", CTaskCATX::kDatabase, 1371, 1280), 0);
        ASSERT_TRUE(this->table.Open(table.c_str()));
        query = std::make_unique<CQueryStd>(&this->table);
        result = std::make_unique<CResultStd>(query.get());
        CStringArray names;
        for (const char* name : {"GST_ENTR", "ADDR", "INPUTS", "CURRENT", "PROTECTION", "MOUNTING", "NOTE"}) names.Add(name);
        result->SelectAttributes(names);
        ASSERT_TRUE(result->Execute());
        CEntreeStd::SetStdContext((windowsFolder() + "/ENTRIES.INI").c_str(), "SLAVES", "STD", result.get());
    }
    void TearDown() override
    {
        CEntreeStd::SetStdContext(nullptr, nullptr, nullptr, nullptr);
        result.reset();
        query.reset();
        task.Close();
        InquiryTest::TearDown();
    }
    static CEntreeStd entry(const char* name, std::initializer_list<DWORD> rows)
    {
        CDWordArray list;
        for (DWORD r : rows) list.Add(r);
        return CEntreeStd(name, &list);
    }
    // "code=value" for each entry: the value identifier of a coded one, else the number.
    static std::string describe(const StdAttrEntry* entries, WORD count)
    {
        std::string text;
        for (WORD i = 0; i < count; ++i) {
            const StdAttrEntry& e = entries[i];
            EXPECT_STREQ(e.catStdCode, "STD");
            EXPECT_STREQ(e.familyId, "SLAVES");
            EXPECT_EQ(+e.choice, 3);
            text += std::string(e.attributeId) + "=" + std::to_string(e.valAttrId ? e.valAttrId : e.valMin) + " ";
        }
        return text;
    }

    CTaskCATX task;
    CCatStd table;
    std::unique_ptr<CQueryStd> query;
    std::unique_ptr<CResultStd> result;
};

TEST_F(EntryPoints, EachAttributeGetsTheEntriesOfItsValues)
{
    struct Case { const char* name; std::initializer_list<DWORD> rows; std::vector<const char*> criteria; std::string entries; };
    const Case cases[] = {
        // ADDR: both values of a kind-1 attribute, no entry; MOUNTING: an any-value row, none;
        // NOTE: no standard code, none.
        {"E1", {0, 1}, {}, "INPUTS=4 INPUTS=8 CURRENT=455 CURRENT=300 PROTECT=67 PROTECT=20 "},
        {"E2", {2}, {}, "ADDR=1 INPUTS=4 CURRENT=603 PROTECT=67 INPUTS=0 "},   // IP69K is not a catalogue value
        {"E1", {0, 1}, {"INPUTS", "8", "ADDR", "Other"}, "INPUTS=8 CURRENT=455 CURRENT=300 PROTECT=67 PROTECT=20 "},
    };
    for (const Case& c : cases) {
        CStringArray names, values;
        for (size_t i = 0; i + 1 < c.criteria.size(); i += 2) {
            names.Add(c.criteria[i]);
            values.Add(c.criteria[i + 1]);
        }
        StdAttrEntry* entries = nullptr;
        const WORD count = entry(c.name, c.rows).BuildStdAttributes(&entries, names, values, nullptr);
        EXPECT_EQ(describe(entries, count), c.entries) << c.name << " with " << c.criteria.size() / 2 << " criteria";
        std::free(entries);
    }
    StdAttrEntry* untouched = reinterpret_cast<StdAttrEntry*>(0x1);
    EXPECT_EQ(entry("NONE", {}).BuildStdAttributes(&untouched, CStringArray(), CStringArray(), nullptr), 0);
    EXPECT_EQ(untouched, reinterpret_cast<StdAttrEntry*>(0x1)) << "no block when there is no entry";

    CStringArray values;
    EXPECT_EQ(entry("E1", {0, 1}).CollectEntryValues("MOUNTING", values), 0) << "an any-value cell";
    EXPECT_EQ(values.GetSize(), 0);
    EXPECT_EQ(entry("E2", {2}).CollectEntryValues("PROTECTION", values), 2) << "a list's values one by one";
}

} // namespace
