// A copy of the sample market base with nodes of every kind the result builder reads
// (model, product, pattern, script, guided links, loops), over the sample catalogues; and
// the catalogue ASI connected for the tests that look part numbers up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <catx/catx_exports.h>
#include <sample_catalogues.h>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_base.h"
#include "nav_test_folder.h"
#include "navdata/lbdmm.h"

class SampleMarket : public NavFolderTest {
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
    void TearDown() override
    {
        settings.GetBases()->RemoveAll();
        // The Windows folder is the whole run's: the next test finds no task of this one.
        for (const std::string& file : written) std::filesystem::remove(file);
    }

    // The catalogue ASI connected in the test's own task, and the settings' task and brands.
    void connectCatalogue(CTaskCATX& task)
    {
        const std::string install = at("install");
        write(install + "/catx.res", "[CATX]\nTITLE_CONNECT=Connect\n");
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        written = {std::string(windows) + "/CATX.INI", std::string(windows) + "/CNAVIREF.INI"};
        write(written[0], "[NAVTEST]\nPATH=" + install + "\nRESSOURCE=catx.res\n");
        write(written[1], "[PARAM]\nTASK=NAVTEST\n[BRANDS]\nCODES=XX,AS\n");
        settings.SetIniFile("CNAVIREF.INI");
        ASSERT_EQ(task.Open("NAVTEST", CTaskCATX::kDatabase, 1371, 1280), 0);
        ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 102, (install + "/asi").c_str(), 1120, 0), 0);
    }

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
    std::vector<std::string> written;  // the Windows folder's files connectCatalogue wrote
    CMMBase base;
    CConfigur settings;
};

