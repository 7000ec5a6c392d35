// The authored samples: the market base built from its text through the editing
// operations, its code lists, and the standard table of AS-i slaves with its scrambled twin.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "busplan/scratch_folder.h"
#include "mm_text_base.h"
#include "navdata/lbdmm.h"
#include "navdata/std_query.h"
#include "navdata/std_scramble.h"

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SampleMarketBase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new busplan::ScratchFolder("mmsample");
        std::string error;
        built = MMBuildBaseFromText(MMSamplePath("market.txt"), folder->path().string(), error);
        buildError = new std::string(error);
    }
    static void TearDownTestSuite()
    {
        delete folder;
        delete buildError;
    }
    void SetUp() override
    {
        ASSERT_TRUE(built) << *buildError;
        ASSERT_EQ(LBDMM_OpenBase(folder->path().c_str(), 0, handle), LBDMM_OK);
    }
    void TearDown() override { LBDMM_CloseBase(handle); }
    std::set<std::string> childCodes(int32_t node, uint16_t low, uint16_t high)
    {
        CStringArray codes;
        LBDMM_GetChildCodes(handle, node, codes, low, high);
        std::set<std::string> set;
        for (int i = 0; i < codes.GetSize(); ++i) set.insert(std::string(codes[i]));
        return set;
    }
    int32_t nodeOf(const char* code)
    {
        int32_t node = 0;
        EXPECT_EQ(LBDMM_FindNodeByCode(handle, code, node), LBDMM_OK) << code;
        return node;
    }

    static busplan::ScratchFolder* folder;
    static bool built;
    static std::string* buildError;
    int32_t handle = 0;
};
busplan::ScratchFolder* SampleMarketBase::folder = nullptr;
bool SampleMarketBase::built = false;
std::string* SampleMarketBase::buildError = nullptr;

} // namespace

TEST_F(SampleMarketBase, EntryNodesTextsAndFolders)
{
    for (int16_t type : {101, 102, 103, 104}) {
        const int32_t node = LBDMM_GetEntryNode(handle, type);
        EXPECT_GT(node, 0) << type;
        CMMNodeInfo info;
        ASSERT_EQ(LBDMM_GetNodeInfo(handle, node, info), LBDMM_OK) << type;
        EXPECT_EQ(info.nodeType, type);
    }
    CString text;
    ASSERT_EQ(LBDMM_GetText(handle, 10, text), LBDMM_OK);
    EXPECT_STREQ(text, "Base march\xE9 d'exemple");
    ASSERT_EQ(LBDMM_GetText(handle, 4, text), LBDMM_OK);
    EXPECT_STREQ(text, "02.01.0");
    ASSERT_EQ(LBDMM_GetFolder(handle, 5, text), LBDMM_OK);
    EXPECT_STREQ(text, "tables");
}

TEST_F(SampleMarketBase, EveryModelOfTheSampleCatalogueHasItsNode)
{
    const int models[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 101,
                          200, 201, 210, 211, 212, 220, 230, 240, 250, 260, 270, 280, 290};
    for (int model : models) {
        int32_t node = 0;
        ASSERT_EQ(LBDMM_FindNodeByModel(handle, "ASI", uint16_t(model), node), LBDMM_OK) << model;
        CMMNodeInfo info;
        ASSERT_EQ(LBDMM_GetNodeInfo(handle, node, info), LBDMM_OK) << model;
        EXPECT_EQ(std::string(info.code), "ASI-" + std::to_string(model));
        // The AS-i products of the network's rules are model nodes a user can choose (types
        // 1 to 3); 4 would make them guided nodes and 5 data sheets.
        if (model >= 200) EXPECT_TRUE(info.nodeType >= 1 && info.nodeType <= 3) << model;
        else EXPECT_TRUE(info.nodeType == 2 || info.nodeType == 4 || info.nodeType == 5) << model;
        EXPECT_FALSE(info.description.IsEmpty()) << model;
    }
}

TEST_F(SampleMarketBase, SymbolsPicturesStandardTableAndGuides)
{
    EXPECT_EQ(childCodes(nodeOf("ASI-2"), 3, 3), (std::set<std::string>{"SYM_SY-SLAVE"}));
    EXPECT_EQ(childCodes(nodeOf("ASI-2"), 1, 1), (std::set<std::string>{"PIC_SLAVE"}));
    EXPECT_TRUE(childCodes(nodeOf("ASI-6"), 3, 3).empty());
    CDWordArray parents;
    ASSERT_EQ(LBDMM_GetParentsOfCode(handle, "ASI-2", 104, parents), LBDMM_OK);
    ASSERT_EQ(parents.GetSize(), 1);
    EXPECT_EQ(childCodes(int32_t(parents[0]), 3, 3), (std::set<std::string>{"GDCSTD$ASI_SLAVES"}));
    EXPECT_EQ(childCodes(int32_t(parents[0]), 10, 10), (std::set<std::string>{"GUIDE_SLV"}));
    CMMNodeData data;
    ASSERT_EQ(LBDMM_GetNodeData(handle, "GUIDE_NET", data), LBDMM_OK);
    EXPECT_EQ(data.category, 10);
}

TEST_F(SampleMarketBase, TheBrandFilterHidesThePartnersNodes)
{
    CDWordArray found;
    ASSERT_EQ(LBDMM_Search(handle, "num\xE9rique partenaire", 0, found, 0), LBDMM_OK);
    EXPECT_EQ(found.GetSize(), 1);
    EXPECT_EQ(LBDMM_SetBrand(handle, 1), LBDMM_OK);
    found.RemoveAll();
    LBDMM_Search(handle, "num\xE9rique partenaire", 0, found, 0);
    EXPECT_EQ(found.GetSize(), 0);
}

TEST_F(SampleMarketBase, CodeListsShowAndHide)
{
    ASSERT_EQ(LBDMM_HideCodes(handle, MMSamplePath("hide_codes.txt").c_str()), LBDMM_OK);
    CMMNodeInfo info;
    EXPECT_EQ(LBDMM_GetNodeInfo(handle, nodeOf("ASI-8"), info), LBDMM_HIDDEN);
    EXPECT_EQ(LBDMM_GetNodeInfo(handle, nodeOf("ASI-2"), info), LBDMM_OK);
    LBDMM_CloseBase(handle);
    ASSERT_EQ(LBDMM_OpenBase(folder->path().c_str(), 0, handle), LBDMM_OK);
    ASSERT_EQ(LBDMM_ShowOnlyCodes(handle, MMSamplePath("show_codes.txt").c_str()), LBDMM_OK);
    EXPECT_EQ(LBDMM_GetNodeInfo(handle, nodeOf("ASI-15"), info), LBDMM_OK);
    EXPECT_EQ(LBDMM_GetNodeInfo(handle, nodeOf("ASI-210"), info), LBDMM_HIDDEN);
}

TEST_F(SampleMarketBase, TheStandardTableNamesNodesOfTheBaseAndItsTwinReadsTheSame)
{
    const std::string plain = readAll(MMSamplePath("asi_slaves.txt"));
    std::string scrambled;
    ASSERT_TRUE(StdScrambleTable(plain, scrambled));
    EXPECT_EQ(readAll(MMSamplePath("asi_slaves.sdc")), scrambled) << "the twin is sdc_scramble's output";

    busplan::ScratchFolder tables("stdsample");
    std::ofstream(tables.file("asi_slaves.txt"), std::ios::binary) << plain;
    std::ofstream(tables.file("asi_slaves.sdc"), std::ios::binary) << scrambled;
    CCatStd table(tables.file("asi_slaves.txt").c_str());
    CCatStd twin(tables.file("asi_slaves.sdc").c_str());
    ASSERT_EQ(table.GetRowCount(), 9u);
    const BYTE expected[] = {STD_TYPE_TEXT, STD_TYPE_TEXT, STD_TYPE_INT, STD_TYPE_INT, STD_TYPE_REAL,
                             STD_TYPE_TEXT, STD_TYPE_REAL, STD_TYPE_TEXT, STD_TYPE_TEXT};
    for (int column = 0; column < 9; ++column) EXPECT_EQ(table.GetAttrType(column), expected[column]) << column;
    CStringArray a, b;
    for (DWORD row = 0; row < 9; ++row) {
        ASSERT_TRUE(table.ReadRow(row, a));
        ASSERT_TRUE(twin.ReadRow(row, b));
        for (int c = 0; c < a.GetSize(); ++c) EXPECT_STREQ(a[c], b[c]) << row;
        int32_t node = 0;
        EXPECT_EQ(LBDMM_FindNodeByCode(handle, a[0], node), LBDMM_OK) << a[0];
    }
    CQueryStd query(&twin);
    query.AddCriterion("VOLTAGE", STD_OP_EQUAL, "31.6");
    query.AddCriterion("PROTECTION", STD_OP_EQUAL, "IP67");
    std::set<long> rows;
    for (int i = 0; i < query.GetRowCount(); ++i) rows.insert(query.GetRowNumber(i));
    EXPECT_EQ(rows, (std::set<long>{0, 1, 2, 4, 5, 6, 7}));  // not the range that excludes 31.6
}
