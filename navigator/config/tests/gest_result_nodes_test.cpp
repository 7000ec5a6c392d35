// The result builder on nodes of a copy of the sample market base, to which the test adds
// model and guided nodes with template, script and link documents: each node kind gives
// its kind of result, and guided links are followed once, never round a loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <catx/catx_exports.h>

#include <sample_catalogues.h>

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"
#include "nav_test_folder.h"
#include "navdata/lbdmm.h"

using cnavi::CGestResult;

namespace {

class ResultNodes : public NavFolderTest {
protected:
    void SetUp() override
    {
        const std::string install = at("install");
        std::string error;
        ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                         install, error))
            << error;
        folder = at("GH");
        std::filesystem::copy(install + "/asi/gh", folder);
        int32_t handle = 0;
        ASSERT_EQ(LBDMM_OpenBase(folder.c_str(), 1, handle), LBDMM_OK);
        document(handle, "DOCTPL", 9, "Template", "model.ini");
        document(handle, "DOCSCX", 10, "Script", "motor.scx");
        document(handle, "DOCLINK", 11, "PENTREE=NODECAT;REF=XB4BA21;CHOIX=1", "");
        document(handle, "DOCMOD", 11, "MODPENTREE=NODECAT;REF=X", "");
        document(handle, "DOCLOOPA", 11, "PENTREE=NODELOOPB", "");
        document(handle, "DOCLOOPB", 11, "PENTREE=NODELOOPA", "");
        document(handle, "DOCSELF", 11, "PENTREE=NODESELF", "");
        node(handle, "NODECAT", 2, "ASI", 2, {});
        node(handle, "NODEPRODUCT", 2, "ASI", 3, {"DOCTPL"});
        node(handle, "NODEPATTERN", 3, "AS*", 4, {});
        node(handle, "NODESCRIPT", 4, "ASI", 5, {"DOCSCX"});
        node(handle, "NODELINK", 4, "ASI", 6, {"DOCLINK"});
        node(handle, "NODEMOD", 4, "ASI", 7, {"DOCMOD"});
        node(handle, "NODELOOPA", 4, "ASI", 8, {"DOCLOOPA"});
        node(handle, "NODELOOPB", 4, "ASI", 9, {"DOCLOOPB"});
        node(handle, "NODESELF", 4, "ASI", 10, {"DOCSELF"});
        node(handle, "NODEBARE", 4, "ASI", 11, {});
        ASSERT_EQ(LBDMM_CloseBase(handle), LBDMM_OK);
        ASSERT_EQ(base.Open(folder.c_str(), "GH", nullptr, 1), 1);
        settings.GetBases()->Add(&base);
    }
    void TearDown() override { settings.GetBases()->RemoveAll(); }

    static void document(int32_t handle, const char* code, WORD category, const char* title, const char* file)
    {
        CMMNodeData d;
        d.code = code;
        d.category = category;
        d.documentType = 1;
        d.title = title;
        d.filePath = file;
        ASSERT_EQ(LBDMM_CreateDocument(handle, d), LBDMM_OK) << code;
    }
    static void node(int32_t handle, const char* code, WORD type, const char* modelCode, WORD number,
                     std::initializer_list<const char*> documents)
    {
        CMMNodeInfo n;
        n.code = code;
        n.label = code;
        n.modelCode = modelCode;
        n.modelNumber = number;
        n.nodeType = type;
        CStringArray links;
        for (const char* d : documents) links.Add(d);
        int32_t number32 = 0;
        ASSERT_EQ(LBDMM_CreateModelNode(handle, n, links, number32), LBDMM_OK) << code;
    }

    std::string folder;
    CMMBase base;
    CConfigur settings;
};

} // namespace

TEST_F(ResultNodes, EachNodeKindGivesItsResult)
{
    const struct {
        const char* node;
        int kind; // -1: no result
        const char* model;
        int number;
        const char* templateText;
        const char* label;
    } cases[] = {
        {"NODECAT", CResult::kindCatalogue, "ASI", 2, "", ""},
        {"NODEPRODUCT", CResult::kindProduct, "ASI", 3, "MODEL.INI", ""},
        {"NODEPATTERN", -1, "", 0, "", ""},
        {"NODESCRIPT", CResult::kindScript, "", 0, "MOTOR.SCX", ""},
        {"NODELINK", CResult::kindCatalogue, "ASI", 2, "", "XB4BA21"},
        {"NODEMOD", -1, "", 0, "", ""},
        {"NODELOOPA", -1, "", 0, "", ""},
        {"NODESELF", -1, "", 0, "", ""},
        {"NODEBARE", -1, "", 0, "", ""},
    };
    CGestResult builder(&settings, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        CMMNode node(base.GetHandle(), c.node);
        ASSERT_TRUE(node.IsValid());
        std::unique_ptr<CResult> result(builder.CreateFromNode(node));
        if (c.kind < 0) {
            EXPECT_EQ(result, nullptr);
            continue;
        }
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetKind(), c.kind);
        EXPECT_STREQ(result->GetModelCode(), c.model);
        EXPECT_EQ(result->GetModelNumber(), c.number);
        EXPECT_STREQ(result->GetTemplate(), c.templateText);
        EXPECT_STREQ(result->GetLabel(), c.label);
    }
    EXPECT_EQ(builder.GetCurrentBase(), &base) << "the base the link was found in";
}

TEST_F(ResultNodes, PartNumbersOfTheSampleCatalogue)
{
    const std::string install = at("install");
    std::ofstream(install + "/catx.res") << "[CATX]\nTITLE_CONNECT=Connect\n";
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    write(std::string(windows) + "/CATX.INI", "[NAVTEST]\nPATH=" + install + "\nRESSOURCE=catx.res\n");
    write(std::string(windows) + "/CNAVIREF.INI", "[PARAM]\nTASK=NAVTEST\n[BRANDS]\nCODES=XX,AS\n");
    settings.SetIniFile("CNAVIREF.INI");
    CTaskCATX task;
    ASSERT_EQ(task.Open("NAVTEST", CTaskCATX::kDatabase, 1371, 1280), 0);
    ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 102, (install + "/asi").c_str(), 1120, 0), 0);

    const struct {
        const char* part;
        int kind;
        const char* partAfter;
        const char* catalogueAfter;
        int number;
    } cases[] = {
        // Model 2's node is the test's model node.
        {"ZD-4I", CResult::kindCatalogue, "ZD-4I", "ASI", 2},
        // Model 1's first node is its code entry, which makes no result: the text itself.
        {"ZM-2100-PB", CResult::kindReference, "ZM-2100-PB", "ASI", 0},
        {"QQ-NONE", CResult::kindReference, "QQ-NONE", "", 0},
        // No brand code of the settings answers the pattern: a result of the pattern text.
        {"ZD-*", CResult::kindReference, "ZD-*", "", 0},
    };
    CGestResult builder(&settings, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        CString part = c.part, catalogue = "";
        std::unique_ptr<CResult> result(builder.CreateFromReference(2, part, catalogue));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetKind(), c.kind);
        EXPECT_STREQ(part, c.partAfter);
        EXPECT_STREQ(catalogue, c.catalogueAfter);
        EXPECT_EQ(result->GetModelNumber(), c.number);
        if (c.kind == CResult::kindCatalogue) {
            EXPECT_EQ(result->GetQuantity(), 2);
            EXPECT_STREQ(result->GetLabel(), c.partAfter);
        }
    }
    task.Close();
}
