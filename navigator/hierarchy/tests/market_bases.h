// Two markets' multi-brand bases for the trees' tests: each base is built from text by the
// data layer's builder in the test's scratch folder, named in a settings file (BASES/CODES
// lists the markets, PATH/TMP the temporary folder) and opened by the session's settings,
// as the navigator opens them.
#pragma once

#include "cnavi/configur.h"
#include "cnavi/mm_base.h"
#include "cnavi/program_start.h"
#include "mm_text_base.h"
#include "nav_test_folder.h"
#include "recording_panes.h"

#include <widgetry/list_hier.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

// A tree's lines as the user reads them: each text indented by two blanks a level.
inline std::vector<std::string> TreeLines(const CListHier& tree)
{
    std::vector<std::string> shown;
    for (int line = 0; line < tree.CListBox::GetCount(); ++line) {
        char text[256] = {};
        tree.GetText(line, text, sizeof text);
        shown.push_back(std::string(2 * tree.GetLineInfo(LHQ_LEVEL, line), ' ') + text);
    }
    return shown;
}

// Entry nodes of the four navigation modes; a market's own lines follow.
inline std::string marketBaseText(const std::string& code, const std::string& lines)
{
    return "text|0|" + code + "\ntext|10|Market " + code +
           "\nentry|101|FUNCTION\nentry|102|PRODUCT\nentry|103|RANGE\nentry|104|GUIDE\n" + lines;
}

class MarketBasesTest : public NavFolderTest {
protected:
    struct Market {
        std::string code, name, lines;
    };
    void SetUp() override
    {
        resources_ = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources_, nullptr);
        cnavi::SetNavigatorResources(resources_);
        ASSERT_TRUE(panes.CreateEx(0, nullptr, "Vue", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
    }
    void TearDown() override
    {
        if (panes.GetSafeHwnd() != nullptr) panes.DestroyWindow();
        settings.CloseBases();
        cnavi::SetNavigatorResources(nullptr);
        if (resources_ != nullptr) ::FreeLibrary(resources_);
    }
    // Builds the markets' bases, writes the settings file (BASES/CODES in the order given,
    // `listed` when not empty, plus `extra` lines) and opens the bases that are listed.
    void openMarkets(const std::vector<Market>& markets, const std::string& extra = "", const std::string& listed = "")
    {
        std::string codes, names;
        for (const Market& m : markets) {
            const std::string folder = at("bases/" + m.code);
            std::filesystem::create_directories(at("bases"));
            const std::string text = at(m.code + ".txt");
            write(text, marketBaseText(m.code, m.lines));
            std::string error;
            ASSERT_TRUE(MMBuildBaseFromText(text, folder, error)) << m.code << ": " << error;
            codes += (codes.empty() ? "" : ",") + m.code;
            names += m.code + "=" + m.name + "\n";
        }
        std::filesystem::create_directories(at("tmp"));
        iniFile = at("CNAVI.INI");
        write(iniFile, "[BASES]\nCODES=" + (listed.empty() ? codes : listed) + "\n" + names + "[PATH]\nBASES=" +
                           at("bases") + "/\nTMP=" + at("tmp") + "/\n" + extra);
        settings.SetIniFile(iniFile.c_str());
        ASSERT_EQ(settings.LoadBases(), 1);
    }
    CMMBase* base(int index) { return static_cast<CMMBase*>(settings.GetBases()->GetAt(index)); }

    CWinApp app{"Navigateur"};
    // The hierarchy view around the trees.
    RecordingPanes panes;
    CConfigur settings;
    std::string iniFile;

private:
    HMODULE resources_ = nullptr;
};
