// The hierarchy tests' fixture: the two market bases AB and CD built from their text in the
// test's scratch folder, a settings file that opens them, the navigator's texts and a
// message-box hook that records what the user would have been told.
#pragma once

#include "nav_test_folder.h"

#include "cnavi/configur.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/program_start.h"
#include "mm_text_base.h"
#include "navdata/lbdmm.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

class MarketTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        boxes().clear();
        resources_ = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources_);
        previousHook_ = win32SetMessageBoxHook(&MarketTest::recordBox);
        std::filesystem::create_directories(at("bases"));
        std::filesystem::create_directories(at("tmp"));
        for (const char* market : {"ab", "cd"}) {
            std::string error;
            ASSERT_TRUE(MMBuildBaseFromText(dataFile(std::string("market_") + market + ".txt"),
                                            at(std::string("bases/") + char(toupper(market[0])) + char(toupper(market[1]))),
                                            error))
                << error;
        }
        settingsFile = at("CNAVI.INI");
        writeSettings("");
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook_);
        cnavi::SetNavigatorResources(nullptr);
        if (resources_ != nullptr) ::FreeLibrary(resources_);
    }

    static std::string dataFile(const std::string& name) { return std::string(BUSPLAN_TEST_DATA_DIR) + "/" + name; }

    // The settings file: the two markets, the temporary folder (`temporary`, "tmp" when
    // empty), the bitmap folder, and `more` sections.
    void writeSettings(const std::string& more, const std::string& temporary = "", const std::string& bitmaps = "")
    {
        write(settingsFile, "[PATH]\nBASES=" + at("bases") + "/\nTMP=" + at(temporary.empty() ? "tmp" : temporary) +
                                "/\nPDF=" + at("") + "/\nBMP=" + bitmaps +
                                "\n[BASES]\nCODES=AB,CD\nAB=Market AB\nCD=Market CD\n" + more);
    }

    // Opens a market's base as the market loader does.
    void openBase(CMMBase& base, const char* code, const char* filter = nullptr, int filterMode = 1)
    {
        ASSERT_EQ(base.Open((at("bases/") + code).c_str(), code, filter, filterMode), 1);
    }

    // The number of the node with that label (the first met walking down from the entry
    // nodes); 0 when none.
    static int32_t numberOf(int32_t handle, const char* label)
    {
        std::vector<int32_t> pending{1, 2, 3, 4};
        for (size_t i = 0; i < pending.size() && i < 10000; ++i) {
            CMMNodeInfo info;
            if (LBDMM_GetNodeInfo(handle, pending[i], info) == LBDMM_OK && info.label == label) return pending[i];
            CDWordArray children;
            LBDMM_GetChildren(handle, pending[i], 0, children);
            for (INT_PTR c = 0; c < children.GetSize(); ++c) pending.push_back(int32_t(children[c]));
        }
        return 0;
    }

    // The labels of a node list.
    static std::vector<std::string> labels(const CObArray& nodes)
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
            CString label;
            static_cast<CMMNode*>(nodes[i])->GetLabel(label);
            out.emplace_back(label);
        }
        return out;
    }

    struct Box {
        std::string text, caption;
    };
    static std::vector<Box>& boxes()
    {
        static std::vector<Box> shown;
        return shown;
    }

    std::string settingsFile;

private:
    static int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT)
    {
        boxes().push_back({text ? text : "", caption ? caption : ""});
        return IDOK;
    }
    MessageBoxHook previousHook_ = nullptr;
    HMODULE resources_ = nullptr;
};
