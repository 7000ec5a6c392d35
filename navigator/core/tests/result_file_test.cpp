// The navigator result file: golden files read and written byte for byte, the entries of
// other labels kept in place, and files whose counts and sizes cannot be true.
#include "cnavi/list_result.h"

#include <busplan/scratch_folder.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string readResultBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeResultBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string golden(const char* name) { return std::string(CNAVI_GOLDEN_DIR) + "/" + name; }

class ResultFile : public ::testing::Test {
protected:
    std::string file(const char* name) const { return (folder_.path() / name).string(); }
    busplan::ScratchFolder folder_{"cnavi_resfile_"};
};

// Each golden file loads and saves again to the same bytes.
TEST_F(ResultFile, GoldenFilesReadAndWriteByteForByte)
{
    for (const char* name : {"empty.res", "plain_empty.res", "standard.res", "motor_starter.res", "foreign.res"}) {
        CListResult list;
        ASSERT_EQ(list.LoadResFile(golden(name).c_str()), 1) << name;
        ASSERT_EQ(list.SaveResFile(file("out.res").c_str()), 1) << name;
        EXPECT_EQ(readResultBytes(file("out.res")), readResultBytes(golden(name))) << name;
    }
}

CRequete* productRequest(BOOL standard)
{
    auto* request = new CRequete(standard);
    short counts[8] = {0, 0, 1, 0, 0, 0, 0, short(standard ? 1 : 0)};
    if (standard)
        request->SetStandardCounts(counts);
    else
        request->SetCounts(counts);
    request->AllocateLists();
    CatxModelBlock* block = request->GetModelBlock();
    std::strcpy(block->catCode, "ASI");
    std::strcpy(block->functionalName, "FN");
    block->qtyVisibility = 1371;
    CatxModelEntry* model = request->GetModel(0);
    std::strcpy(model->internalHierarchy, "1");
    model->internalId = 12;
    model->quantity = 1;
    model->quantityType = 1220;
    model->quantityDependency = 1360;
    std::strcpy(model->name, "Model");
    model->viewLevel = 1351;
    model->dboxVis = 1240;
    model->type = 1230;
    if (standard) {
        CatxStdAttrEntry* attr = request->GetStdAttr(0);
        std::strcpy(attr->catStdCode, "ASI");
        std::strcpy(attr->familyId, "FAM");
        std::strcpy(attr->attributeId, "ATTR");
        attr->valAttrId = 3;
        attr->choice = 1;
        attr->valMin = 10;
        attr->valMax = 20;
        std::strcpy(attr->value, "Value");
    }
    return request;
}

TEST_F(ResultFile, ListsMadeInMemoryWriteTheGoldenBytes)
{
    CListResult empty;
    ASSERT_EQ(empty.SaveResFile(file("empty.res").c_str()), 1);
    EXPECT_EQ(readResultBytes(file("empty.res")).size(), 6u);
    EXPECT_EQ(readResultBytes(file("empty.res")), readResultBytes(golden("empty.res")));

    CListResult plain;
    auto* result = new CResult;
    result->SetTitle("Title");
    plain.Add(result);
    ASSERT_EQ(plain.SaveResFile(file("plain.res").c_str()), 1);
    EXPECT_EQ(readResultBytes(file("plain.res")), readResultBytes(golden("plain_empty.res")));

    CListResult standard;
    auto* chosen = new CResultCATX("ASI", 12);
    chosen->SetTitle("Standard");
    chosen->SetRequest(productRequest(TRUE));
    standard.Add(chosen);
    ASSERT_EQ(standard.SaveResFile(file("standard.res").c_str()), 1);
    EXPECT_EQ(readResultBytes(file("standard.res")), readResultBytes(golden("standard.res")));

    // After RemoveAll, a new motor-starter entry keeps the index it was given.
    CListResult motor;
    CResultData old, data;
    motor.AddResultData(&old, 5);
    motor.RemoveAll();
    auto* first = new CResult;
    first->SetTitle("Title");
    motor.Add(first);
    CStringArray texts, values;
    texts.Add("Moteur");
    texts.Add("Depart");
    values.Add("3 kW");
    values.Add("DOL");
    data.SetArrays(texts, values, nullptr);
    motor.AddResultData(&data, 0);
    ASSERT_EQ(motor.SaveResFile(file("motor.res").c_str()), 1);
    EXPECT_EQ(readResultBytes(file("motor.res")), readResultBytes(golden("motor_starter.res")));
}

TEST_F(ResultFile, StandardResultsAndOtherEntriesAreKept)
{
    CListResult list;
    ASSERT_EQ(list.LoadResFile(golden("standard.res").c_str()), 1);
    ASSERT_EQ(list.GetCount(), 1) << "a standard entry loads as a standard request";
    EXPECT_TRUE(list.GetAt(0)->GetRequest()->IsStandard());
    EXPECT_EQ(list.GetAt(0)->GetKind(), CResult::kindCatalogue);
    EXPECT_STREQ(list.GetAt(0)->GetTitle(), "Standard");
    EXPECT_STREQ(list.GetAt(0)->GetRequest()->GetStdAttr(0)->value, "Value");

    // The calling program's own entry stays between the results, in its place, when the
    // list changes and is written again.
    ASSERT_EQ(list.LoadResFile(golden("foreign.res").c_str()), 1);
    ASSERT_EQ(list.GetCount(), 1);
    auto* added = new CResult;
    added->SetTitle("Added");
    list.Add(added);
    ASSERT_EQ(list.SaveResFile(file("again.res").c_str()), 1);
    CListResult again;
    ASSERT_EQ(again.LoadResFile(file("again.res").c_str()), 1);
    EXPECT_EQ(again.GetCount(), 2);
    const std::string bytes = readResultBytes(file("again.res"));
    EXPECT_EQ(bytes.substr(2, 4), std::string("\x03\x00\x00\x00", 4)) << "two results and the counted entry";
    const size_t own = bytes.find("RESEAU;ENTREE.1"), addedAt = bytes.find("Added"), motor = bytes.find("Depart Moteur.1");
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(own, addedAt) << "the entry stays before the results that followed it";
    EXPECT_LT(addedAt, motor) << "entries after the counted ones stay after them";
}

// A result file of the given entries after a header that counts `count` of them.
std::string resultFile(WORD version, DWORD count, const std::string& entries)
{
    std::string out{char(version), char(version >> 8)};
    for (int i = 0; i < 4; ++i) out += char(count >> (8 * i));
    return out + entries;
}

std::string entryHeader(const char* label, DWORD size)
{
    std::string out(4, '\0');
    out += std::string("\0\0\0", 3);
    out += char(std::strlen(label));
    out += label;
    for (int i = 0; i < 4; ++i) out += char(size >> (8 * i));
    return out;
}

TEST_F(ResultFile, CountsAndSizesThatCannotBeTrueEndTheLoad)
{
    const std::string good = entryHeader(" CST.1", 114) + std::string(114, '\0');
    std::string negative = good;
    negative[entryHeader(" CST.1", 114).size() + 1] = '\x80';  // first count negative
    std::string longer = entryHeader(" CST.1", 114) + std::string(114, '\0');
    longer[entryHeader(" CST.1", 114).size() + 10] = 1;  // a part model that the payload has no room for
    const struct Case {
        const char* what;
        std::string bytes;
        int status;
        int resultsKept;
    } cases[] = {
        {"version 2", resultFile(2, 0, ""), -2, 0},
        {"count beyond the file", resultFile(1, 1000000, good), -2, 0},
        {"payload size disagrees", resultFile(1, 2, good + entryHeader(" CST.1", 120) + std::string(120, '\0')), -2, 1},
        {"negative count", resultFile(1, 2, good + negative), -2, 1},
        {"counts longer than the payload", resultFile(1, 2, good + longer), -2, 1},
        {"payload past the end", resultFile(1, 2, good + entryHeader("OTHER", 4000)), -2, 1},
        {"entry cut short", resultFile(1, 2, good + good.substr(0, 40)), -2, 1},
        {"trailing entry cut short", resultFile(1, 1, good + entryHeader("Depart Moteur.1", 10) + "ab"), -2, 1},
        {"header only", resultFile(1, 0, ""), 1, 0},
    };
    for (const Case& c : cases) {
        writeResultBytes(file("bad.res"), c.bytes);
        CListResult list;
        EXPECT_EQ(list.LoadResFile(file("bad.res").c_str()), c.status) << c.what;
        EXPECT_EQ(list.GetCount(), c.resultsKept) << c.what;
    }
    CListResult list;
    EXPECT_EQ(list.LoadResFile(file("missing.res").c_str()), -1);
    EXPECT_EQ(list.SaveResFile(file("no/such/folder.res").c_str()), -1);
}

TEST(ListResult, GroupsAndPlacesOfResults)
{
    CListResult list;
    EXPECT_EQ(list.GetFreeGroup(), 1);
    for (short group : {1, 2, 4}) {
        auto* result = new CResult;
        result->SetGroup(group);
        list.Add(result);
    }
    EXPECT_EQ(list.GetFreeGroup(), 3);
    EXPECT_EQ(list.Extract(3), -1);
    EXPECT_EQ(list.GetAt(3), nullptr);
    CResult* second = list.GetAt(1);
    list.SetModified(FALSE);
    EXPECT_EQ(list.Extract(1), 1);
    EXPECT_TRUE(list.IsModified());
    EXPECT_EQ(list.GetCount(), 2);
    list.InsertAt(second, 0);
    EXPECT_EQ(list.GetAt(0), second);
    CListResult other;
    other.Add(new CResult);
    list.AddAll(other);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(other.GetCount(), 0);
    list.RemoveAt(0);
    EXPECT_EQ(list.GetCount(), 3);
}

} // namespace
