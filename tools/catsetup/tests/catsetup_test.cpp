// catsetup: the edge cases of CATX.INI as call sequences through a recorder, and the program
// run on a test Windows folder over the sample catalogues, whose task then knows them.
#include "catsetup/conexion_app.h"

#include <catx/catx_exports.h>
#include <sample_catalogues.h>
#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using catsetup::CatalogueCalls;

std::vector<std::string> calls;

std::string text(LPCSTR s) { return s == nullptr ? "null" : "\"" + std::string(s) + "\""; }

const CatalogueCalls recorder = {
    [](LPCSTR name) -> short { calls.push_back("open " + text(name)); return 0; },
    [](short mode) -> short { calls.push_back("activate " + std::to_string(mode)); return 0; },
    []() -> short { calls.push_back("deactivate"); return 0; },
    []() -> short { calls.push_back("close"); return 0; },
    [](LPCSTR code, LPCSTR base, WORD state) -> short {
        calls.push_back("state " + text(code) + " " + text(base) + " " + std::to_string(state));
        return 0;
    },
    [](HWND window, WORD mode, LPCSTR code, WORD type, LPCSTR directory, WORD access, WORD rights) -> short {
        calls.push_back("cat " + std::string(window ? "window " : "") + std::to_string(mode) + " " + text(code) + " " +
                        std::to_string(type) + " " + text(directory) + " " + std::to_string(access) + " " +
                        std::to_string(rights));
        return -201;  // failures are ignored
    },
    [](HWND window, WORD mode, LPCSTR parent, LPCSTR base, LPCSTR directory, WORD type) -> short {
        calls.push_back("sub " + std::string(window ? "window " : "") + std::to_string(mode) + " " + text(parent) + " " +
                        text(base) + " " + text(directory) + " " + std::to_string(type));
        return -201;
    },
};

std::string windowsFolder()
{
    char folder[4096] = {};
    ::GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

void writeIni(const std::string& text)
{
    std::ofstream(windowsFolder() + "/CATX.INI", std::ios::binary) << text;
}

// The calls of one start and end of the program on `commandLine`.
std::vector<std::string> runWith(const char* commandLine)
{
    calls.clear();
    {
        catsetup::CConexionApp app(recorder);
        app.m_lpCmdLine = const_cast<LPTSTR>(commandLine);
        EXPECT_TRUE(app.InitInstance());
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "no window";
    }
    return calls;
}

const std::vector<std::string> start = {
    "open \"TACHE\"", "activate 1000", "state null null 1600",  // the task object
    "deactivate", "activate 1000", "state null null 1600",      // ReadCatalogueLines' reactivation
};
const std::vector<std::string> end = {"deactivate", "close"};

std::vector<std::string> expect(std::initializer_list<std::string> work, std::vector<std::string> opening = start)
{
    opening.insert(opening.end(), work);
    opening.insert(opening.end(), end.begin(), end.end());
    return opening;
}

TEST(CatsetupCalls, EachLetterConnectsItsKind)
{
    writeIni("[TACHE]\nNbCatX=3\nCATX1=/cat/asi;ASI;;C\nCATX2=/cat/asi/art;ART;ASI;T\nCATX3=/cat/useradd;ADD;;A\n");
    EXPECT_EQ(runWith("TACHE X"), expect({
        "cat 1141 \"ASI\" 100 null 0 1131", "cat 1140 null 100 \"/cat/asi\" 1120 0",
        "sub 1141 \"ASI\" \"ART\" null 200", "sub 1140 \"ASI\" \"ART\" \"/cat/asi/art\" 200",
        "cat 1141 \"ADD\" 101 null 0 1131", "cat 1140 null 101 \"/cat/useradd\" 1120 0",
    }));
}

TEST(CatsetupCalls, TheWalkStopsAtAMissingLine)
{
    writeIni("[TACHE]\nNbCat=3\nCAT1=/a;S1;;S\nCAT2=/b;Y1;P;Y\nCAT4=/d;V1;P;V\n");
    EXPECT_EQ(runWith("TACHE "), expect({
        "cat 1141 \"S1\" 202 null 0 1131", "cat 1140 null 202 \"/a\" 1120 0",
        "sub 1141 \"P\" \"Y1\" null 201", "sub 1140 \"P\" \"Y1\" \"/b\" 201",
    })) << "an empty suffix reads NbCat and CAT1, CAT2 ...";
}

TEST(CatsetupCalls, LinesThatConnectNothing)
{
    writeIni("[TACHE]\nNbCat=5\nCAT1=/a;A1;;c\nCAT2=/a;A1;;Q\nCAT3=no separator C\nCAT4=/a;A1;;\nCAT5=;;;C\n");
    EXPECT_EQ(runWith("TACHE"), expect({
        // Only the last line has a letter of the table: a ";" at the start leaves every field empty.
        "cat 1141 \"\" 100 null 0 1131", "cat 1140 null 100 \"\" 1120 0",
    }, {"open \"\"", "activate 1000", "state null null 1600", "deactivate", "activate 1000", "state null null 1600"}))
        << "one word: no task name, the section is the word";
}

TEST(CatsetupCalls, ALongFolderKeepsItsCodeAndLetter)
{
    const std::string folder = "/srv/installations/busplan/catalogues/fabricants/asi/version-courante/donnees";
    writeIni("[TACHE]\nNbCatX=1\nCATX1=" + folder + ";ASI;;C\n");
    EXPECT_EQ(runWith("TACHE X"), expect({
        "cat 1141 \"ASI\" 100 null 0 1131", "cat 1140 null 100 \"" + folder + "\" 1120 0",
    }));
}

TEST(CatsetupCalls, NoCountConnectsNothing)
{
    writeIni("[TACHE]\nCAT1=/a;A1;;C\n");
    EXPECT_EQ(runWith("TACHE"), expect({}, {"open \"\"", "activate 1000", "state null null 1600", "deactivate",
                                           "activate 1000", "state null null 1600"}));
}

// The program itself, on the sample catalogues: afterwards the task knows them.
TEST(CatsetupProgram, TheListedCataloguesAreConnected)
{
    busplan::ScratchFolder install("catsetup_");
    std::string error;
    ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                     install.path().string(), error))
        << error;
    const std::string at = install.path().string() + "/";
    std::ofstream(at + "catx.res", std::ios::binary) << "[CATX]\nTITLE_CONNECT=Connect\n";
    writeIni("[TEST]\nPATH=" + install.path().string() + "\nRESSOURCE=catx.res\nNbCatK=4\nCATK1=" + at + "asi;ASI;;C\nCATK2=" + at +
             "norm;NRM;;S\nCATK3=" + at + "useradd;ADD;;A\nCATK4=" + at + "asi/art;ART;ASI;T\n");

    std::vector<std::string> args = {CATSETUP_PROGRAM, "TEST", "K"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, CATSETUP_PROGRAM, nullptr, nullptr, argv.data(), environ), 0);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
    ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
    CatxConnectRecord records[16];
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqConnect(16, &count, records), 0);
    std::vector<std::string> codes;
    for (WORD i = 0; i < count; ++i) codes.emplace_back(records[i].code, strnlen(records[i].code, sizeof records[i].code));
    EXPECT_EQ(codes, std::vector<std::string>{"ASI"}) << "the maker catalogue";
    CatxStdCatalogueRecord standards[8];
    short standardCount = 0;
    ASSERT_EQ(CATX_StdInqCatalog(8, &standardCount, standards), 0);
    ASSERT_EQ(standardCount, 1);
    EXPECT_STREQ(standards[0].code, "NRM") << "the standard catalogue";
    WORD bases = 0;
    EXPECT_EQ(CATX_CatInqNbSubCat("ASI", &bases), 0);
    EXPECT_GE(bases, 1) << "the article base under ASI";
    CATX_CtrlDesactivDbms();
    CATX_CtrlCloseTask();
}

} // namespace
