// Installed catalogues from trees of catalogue files built in the test's own Windows
// folder and scratch folder.
#include "jobroster/jobroster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One catalogue of a tree: what of it is present.
struct Catalogue {
    const char* id;
    bool blbx = true; // "Blbx.ini" in its folder
    bool ownIni = true; // "<id>.ini" in the Windows folder
    const char* bases = "bases"; // [PATH] BASES: a folder under the scratch folder, or ""
    const char* codes = "C01"; // [BASES] CODES
    const char* keyCode = "C01"; // the code folder holding the key file, or nullptr
    const char* keyFile = "QBMM.dbd";
    const char* name = "Catalogue"; // [PARAM] NAME, or nullptr
};

class JobrosterTest : public testing::Test {
protected:
    void SetUp() override {
        char folder[MAX_PATH];
        ASSERT_GT(GetWindowsDirectory(folder, sizeof folder), 0u);
        windows = folder;
        scratch = fs::path(testing::TempDir()) /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override {
        for (const fs::path& file : written) {
            fs::remove(file);
        }
        fs::remove_all(scratch);
    }

    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        // A distinct time for every write, so that a rewritten settings file of the same
        // size is never taken for the one read before.
        static int writes = 0;
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
        written.push_back(file);
    }

    // A scratch folder written in the Windows manner, with backslashes.
    std::string windowsPath(const std::string& under) const {
        std::string path = (scratch / under).string();
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

    // The catalogue's folders, files and own ini; its part of "Catx.ini".
    std::string install(const Catalogue& c) {
        std::string folder = std::string("cat_") + c.id;
        if (c.blbx) {
            write(scratch / folder / "Blbx.ini", "[BLBX]\n");
        } else {
            fs::create_directories(scratch / folder);
        }
        if (c.ownIni) {
            std::string bases = *c.bases ? windowsPath(c.bases) + "\\" : "";
            std::string ini = "[PATH]\r\nBASES=" + bases + "\r\n[BASES]\r\nCODES=" + c.codes + "\r\n";
            if (c.name) {
                ini += std::string("[PARAM]\r\nNAME=") + c.name + "\r\n";
            }
            write(windows / (std::string(c.id) + ".ini"), ini);
        }
        if (c.keyCode) {
            write(scratch / c.bases / c.keyCode / c.keyFile, "key");
        }
        return std::string("[") + c.id + "]\r\nPATH=" + windowsPath(folder) + "\r\n";
    }

    fs::path windows;
    fs::path scratch;
    std::vector<fs::path> written;
};

std::vector<std::string> texts(const CStringArray& array) {
    std::vector<std::string> result;
    for (int i = 0; i < array.GetSize(); ++i) {
        result.emplace_back(static_cast<LPCTSTR>(array[i]));
    }
    return result;
}

using Names = std::vector<std::string>;

TEST_F(JobrosterTest, ListsTheCataloguesWhoseFilesArePresent) {
    struct Case {
        const char* label;
        std::vector<Catalogue> catalogues;
        Names identifiers, names;
    } cases[] = {
        {"complete", {{"CAT1"}}, {"CAT1"}, {"Catalogue"}},
        {"no Blbx.ini", {{"CAT1", false}}, {}, {}},
        {"no own ini", {{"CAT1", true, false}}, {}, {}},
        {"no BASES", {{"CAT1", true, true, ""}}, {}, {}},
        {"no CODES", {{"CAT1", true, true, "bases", "", nullptr}}, {}, {}},
        {"no key file", {{"CAT1", true, true, "bases", "C01", nullptr}}, {}, {}},
        {"key in another code", {{"CAT1", true, true, "bases", "C01", "C02"}}, {}, {}},
        {"second key file", {{"CAT1", true, true, "bases", "C01", "C01", "QCGH.dbd"}},
         {"CAT1"}, {"Catalogue"}},
        {"names in other case", {{"CAT1", true, true, "bases", "C01", "C01", "qcgh.dbd"}},
         {"CAT1"}, {"Catalogue"}},
        {"key file of another engine", {{"CAT1", true, true, "bases", "C01", "C01", "qbmm1.key"}}, {}, {}},
        {"other key file", {{"CAT1", true, true, "bases", "C01", "C01", "other.key"}}, {}, {}},
        {"no NAME", {{"CAT1", true, true, "bases", "C01", "C01", "QBMM.dbd", nullptr}},
         {"CAT1"}, {""}},
        // Of a list of codes, the first, whatever the lengths.
        {"short first code", {{"CAT1", true, true, "bases", "AB,CDEF", "AB"}}, {"CAT1"}, {"Catalogue"}},
        {"long first code", {{"CAT1", true, true, "bases", "ABCD,EF", "ABCD"}}, {"CAT1"}, {"Catalogue"}},
        {"later code only", {{"CAT1", true, true, "bases", "AB,CD", "CD"}}, {}, {}},
        {"file order, failures left out",
         {{"ZED", true, true, "b1", "X", "X", "QBMM.dbd", "Zed \xE9t\xE9"},
          {"MID", false},
          {"ALPHA", true, true, "b2", "Y", "Y", "QCGH.dbd", "Alpha"}},
         {"ZED", "ALPHA"}, {"Zed \xE9t\xE9", "Alpha"}},
    };
    for (const Case& c : cases) {
        std::string list;
        for (const Catalogue& catalogue : c.catalogues) {
            list += install(catalogue);
        }
        write(windows / "Catx.ini", list);
        CStringArray identifiers, names;
        EXPECT_EQ(JOBRS_GetTaskList(identifiers, names), static_cast<int>(c.identifiers.size()))
            << c.label;
        EXPECT_EQ(texts(identifiers), c.identifiers) << c.label;
        EXPECT_EQ(texts(names), c.names) << c.label;
        TearDown();
        written.clear();
        fs::create_directories(scratch);
    }
}

TEST_F(JobrosterTest, ReadsTheSectionLinesOfTheList) {
    std::string cat1 = install({"CAT1"});
    std::string cat2 = install({"CAT2", true, true, "bases", "C01", "C01", "QBMM.dbd", "Two"});
    fs::create_directories(windows / "sub");
    written.push_back(windows / "sub");
    std::string longComment = "; " + std::string(1100, 'x');
    struct Case {
        const char* label;
        std::string list;
        Names identifiers;
    } cases[] = {
        {"last line without a line end", cat2 + "[CAT1]\nPATH=" + windowsPath("cat_CAT1"), {"CAT2", "CAT1"}},
        {"header with blanks and comment", "  [CAT1] ; main\n" + cat1.substr(cat1.find('\n') + 1),
         {"CAT1"}},
        {"']' before '['", "]CAT1[\n" + cat1.substr(cat1.find('\n') + 1), {}},
        // A long line is one line: its tail never becomes a header of its own.
        {"long line", "]" + longComment + "[CAT1]\n" + cat1, {"CAT1"}},
        {"after a long line", longComment + "\n" + cat2, {"CAT2"}},
        {"identifier naming a folder", "[sub/../CAT1]\n" + cat1.substr(cat1.find('\n') + 1), {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        write(windows / "Catx.ini", c.list);
        CStringArray identifiers, names;
        JOBRS_GetTaskList(identifiers, names);
        EXPECT_EQ(texts(identifiers), c.identifiers) << c.label;
    }
}

// Sections are read as the profile functions read them: a comment is no header, and a
// section written twice is one section (the values of the first count).
TEST_F(JobrosterTest, ListsEachSectionOnceAndNoComment) {
    std::string cat1 = install({"CAT1"});
    std::string cat2 = install({"CAT2", true, true, "bases", "C01", "C01", "QBMM.dbd", "Two"});
    struct Case {
        const char* label;
        std::string list;
        Names identifiers;
    } cases[] = {
        {"comment naming a later section", "; [CAT2] is listed second\n" + cat1 + cat2, {"CAT1", "CAT2"}},
        {"comment naming an earlier section", cat1 + cat2 + ";[CAT1]\n", {"CAT1", "CAT2"}},
        {"indented comment", cat1 + "  ; [x] [CAT2]\n", {"CAT1"}},
        {"key whose value holds brackets", cat1 + "NOTE=[CAT2]\n", {"CAT1"}},
        {"section written twice", cat1 + cat2 + cat1, {"CAT1", "CAT2"}},
        {"second spelling of a section", cat1 + cat2 + "[cat1]\nPATH=elsewhere\n", {"CAT1", "CAT2"}},
    };
    for (const Case& c : cases) {
        write(windows / "Catx.ini", c.list);
        CStringArray identifiers, names;
        EXPECT_EQ(JOBRS_GetTaskList(identifiers, names), static_cast<int>(c.identifiers.size())) << c.label;
        EXPECT_EQ(texts(identifiers), c.identifiers) << c.label;
    }
}

TEST_F(JobrosterTest, AppendsToTheCallersArraysAndCountsThemAll) {
    write(windows / "CATX.INI", install({"CAT1"}));
    CStringArray identifiers, names;
    identifiers.Add("A");
    identifiers.Add("B");
    names.Add("a");
    names.Add("b");
    EXPECT_EQ(JOBRS_GetTaskList(identifiers, names), 3);
    EXPECT_EQ(texts(identifiers), (Names{"A", "B", "CAT1"}));
    EXPECT_EQ(texts(names), (Names{"a", "b", "Catalogue"}));
}

TEST_F(JobrosterTest, NoListNoCatalogue) {
    install({"CAT1"});
    CStringArray identifiers, names;
    EXPECT_EQ(JOBRS_GetTaskList(identifiers, names), 0);
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(JobrosterLibrary, FoundByItsFileNameAndFunctionName) {
    HMODULE library = LoadLibrary("JOBROSTER.DLL");
    ASSERT_NE(library, nullptr);
    using GetTaskList = int(WINAPI*)(CStringArray&, CStringArray&);
    auto function = reinterpret_cast<GetTaskList>(GetProcAddress(library, "JOBRS_GetTaskList"));
    EXPECT_EQ(function, &JOBRS_GetTaskList);
    FreeLibrary(library);
}

} // namespace
