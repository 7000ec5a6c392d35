// The report's tests: the navigator's texts, a settings file naming a market base built from
// text (PATH/BASES, PATH/BMP, PATH/RTF), two editors over a hidden parent, results made from
// part numbers, and sources that read the real base but give each result characteristics
// named after its first part number.
#pragma once

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "cnavi/report_composer.h"
#include "cnavi/report_editor.h"
#include "cnavi/result.h"
#include "cnavi/result_data.h"
#include "mm_text_base.h"
#include "nav_test_folder.h"

#include <busplan/outside_reader.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bmp_sample.h"

// The base's nodes, and per result two characteristics, the second without value.
class CharacteristicsBySource : public cnavi::SettingsReportSources {
public:
    using SettingsReportSources::SettingsReportSources;
    void GetCharacteristics(CResult& result, BOOL allCaracts, CStringArray& names, CStringArray& values) override
    {
        asked.push_back(allCaracts);
        CDWordArray quantities;
        CStringArray references, texts;
        result.GetReferences(quantities, references, texts, FALSE);
        if (references.GetSize() == 0) return;
        names.Add("Voltage " + references[0]);
        values.Add("24 V");
        names.Add("Mounting " + references[0]);
        values.Add("");
    }
    std::vector<BOOL> asked;
};

class ReportTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        std::string error;
        std::filesystem::create_directories(at("bases"));
        const std::string text = std::string(BUSPLAN_TEST_DATA_DIR) + "/report_base.txt";
        ASSERT_TRUE(MMBuildBaseFromText(text, at("bases/RE"), error)) << error;
        std::filesystem::create_directories(at("bmp"));
        writeSolidBmp(at("bmp/starter.bmp"), 16, 0x20, 0x80, 0xFF);
        writeSettings(std::string(BUSPLAN_TEST_DATA_DIR) + "/report_parts/");
        ASSERT_EQ(settings.LoadBases(), 1);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP, CRect(0, 0, 640, 480), nullptr, 0));
        ASSERT_TRUE(cnavi::CTer::InitLanguage("eng"));
        ASSERT_TRUE(visible.Create(0x5080048D, CRect(0, 0, 600, 400), &parent, 159));
        ASSERT_TRUE(work.Create(0x40000481, CRect(0, 0, 0, 0), &parent, 160));
    }
    void TearDown() override
    {
        if (parent.GetSafeHwnd() != nullptr) parent.DestroyWindow();
        settings.CloseBases();
        cnavi::SetNavigatorResources(nullptr);
        if (resources != nullptr) ::FreeLibrary(resources);
    }
    void writeSettings(const std::string& partsFolder)
    {
        write(at("CNAVI.INI"), "[BASES]\nCODES=RE\nRE=Report market\n[PATH]\nBASES=" + at("bases") + "/\nBMP=" +
                                   at("bmp") + "/\nRTF=" + partsFolder + "\nAFFAIRE=" + at("") + "\n");
        settings.SetIniFile(at("CNAVI.INI").c_str());
    }
    // A result of one part number, of the model (code, number), in the group.
    CResult* addResult(const char* reference, const char* modelCode, short modelNumber, short group = 0)
    {
        auto* result = new CResultReference(2, reference, "AS");
        result->SetModelCode(modelCode);
        result->SetModelNumber(modelNumber);
        result->SetGroup(group);
        settings.GetListResult()->Add(result);
        return result;
    }
    void addGroupData(WORD group, const std::vector<std::vector<const char*>>& rows)
    {
        CStringArray numbers, designations, quantities;
        for (const auto& row : rows) {
            numbers.Add(row[0]);
            designations.Add(row[1]);
            quantities.Add(row[2]);
        }
        auto* data = new CResultData;
        data->SetArrays(numbers, designations, &quantities);
        ASSERT_EQ(settings.AddGroupData(group, data), 1);
    }
    cnavi::ReportInput input(BOOL assistant = FALSE)
    {
        cnavi::ReportInput in;
        in.results = settings.GetListResult();
        in.settings = &settings;
        in.assistant = assistant;
        in.partsFolder = std::string(BUSPLAN_TEST_DATA_DIR).append("/report_parts/").c_str();
        return in;
    }
    // Saves the visible editor and answers the texts an outside reader finds in the file.
    std::string savedText(const std::string& name)
    {
        const std::string path = at(name);
        EXPECT_TRUE(visible.SaveFile(path.c_str()));
        return readerText(path);
    }
    // The texts of the file as `unrtf` reads them, in document order, one per line. Its HTML
    // form is read (tags dropped): its plain-text form lays a table out column by column.
    std::string readerText(const std::string& path)
    {
        return busplan::commandOutput("cd '" + at("") + "' && unrtf --html '" + path +
                                      "' 2>/dev/null | sed -e 's/<[^>]*>/\\n/g' | sed -e '/^ *$/d'");
    }
    // Every text in `order` is found after the one before; the message names the first that is not.
    static ::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& order)
    {
        size_t from = 0;
        for (const std::string& expected : order) {
            const size_t found = text.find(expected, from);
            if (found == std::string::npos)
                return ::testing::AssertionFailure()
                       << "\"" << expected << "\" not after byte " << from << " of\n" << text;
            from = found + expected.size();
        }
        return ::testing::AssertionSuccess();
    }

    CWinApp app{"Navigateur"};
    CConfigur settings;
    CWnd parent;
    cnavi::CReportEditor visible;
    cnavi::CReportEditor work;
    HMODULE resources = nullptr;
};
