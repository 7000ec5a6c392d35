// HtmlHelp: the display commands hand the file's host path to the viewer (here the test's
// hook); a missing file, no file and other commands start nothing.
#include <windows.h>
#include <win32/htmlhelp.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Shown {
    HWND caller;
    std::string path;
    UINT command;
};
std::vector<Shown> shown;
BOOL viewerStarts = TRUE;

BOOL recordViewer(HWND caller, const char* hostPath, UINT command, DWORD_PTR) {
    shown.push_back({caller, hostPath, command});
    return viewerStarts;
}

TEST(HtmlHelp, DisplayCommandsOpenTheFileInTheViewer) {
    std::string file = testing::TempDir() + "aide_" + std::to_string(getpid()) + ".chm";
    std::ofstream(file) << "help";
    Win32HelpHook previous = win32SetHelpHook(recordViewer);
    HWND caller = reinterpret_cast<HWND>(0x10000);
    struct Case {
        std::string file;
        UINT command;
        BOOL starts;
        bool answered;
        size_t shownAfter;
    } cases[] = {
        {file, HH_DISPLAY_TOPIC, TRUE, true, 1},
        {file + "::/index.htm", HH_DISPLAY_TOC, TRUE, true, 2},
        {file, HH_DISPLAY_TOPIC, FALSE, false, 3},
        {file + ".absent", HH_DISPLAY_TOPIC, TRUE, false, 3},
        {"", HH_DISPLAY_TOPIC, TRUE, false, 3},
        {file, HH_CLOSE_ALL, TRUE, false, 3},
    };
    for (const Case& c : cases) {
        viewerStarts = c.starts;
        HWND answer = HtmlHelp(caller, c.file.c_str(), c.command, 0);
        EXPECT_EQ(answer != NULL, c.answered) << c.file << " " << c.command;
        if (c.answered) {
            EXPECT_EQ(answer, caller);
        }
        ASSERT_EQ(shown.size(), c.shownAfter) << c.file;
    }
    EXPECT_EQ(shown[0].path, file);
    EXPECT_EQ(shown[1].path, file);
    EXPECT_EQ(shown[1].command, UINT(HH_DISPLAY_TOC));
    EXPECT_EQ(HtmlHelp(caller, NULL, HH_DISPLAY_TOPIC, 0), nullptr);
    // Without a caller the answer is still a window.
    viewerStarts = TRUE;
    EXPECT_NE(HtmlHelp(NULL, file.c_str(), HH_DISPLAY_TOPIC, 0), nullptr);
    EXPECT_EQ(win32SetHelpHook(previous), recordViewer);
    std::remove(file.c_str());
}

std::string keywordsSeen;

BOOL recordKeywords(HWND, const char*, UINT command, DWORD_PTR data) {
    keywordsSeen = command == HH_KEYWORD_LOOKUP ? reinterpret_cast<const HH_AKLINK*>(data)->pszKeywords : "";
    return TRUE;
}

// A keyword lookup shows the file as the display commands do, and its hook sees the
// keywords; without its record (or with one too short) nothing is shown.
TEST(HtmlHelp, KeywordLookupShowsTheFileWithItsKeywords) {
    std::string file = testing::TempDir() + "aide_kw_" + std::to_string(getpid()) + ".chm";
    std::ofstream(file) << "help";
    Win32HelpHook previous = win32SetHelpHook(recordKeywords);
    HWND caller = reinterpret_cast<HWND>(0x10000);
    HH_AKLINK link{};
    link.cbStruct = sizeof link;
    link.pszKeywords = "Connecteur par d\xe9" "faut";
    link.fIndexOnFail = TRUE;
    HH_AKLINK shortRecord = link;
    shortRecord.cbStruct = 8;
    struct Case { const HH_AKLINK* record; bool shown; };
    const Case cases[] = {{&link, true}, {nullptr, false}, {&shortRecord, false}};
    for (const Case& c : cases) {
        keywordsSeen = "none";
        HWND answer = HtmlHelp(caller, file.c_str(), HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(c.record));
        EXPECT_EQ(answer, c.shown ? caller : nullptr) << (c.record ? c.record->cbStruct : -1);
        EXPECT_EQ(keywordsSeen, c.shown ? link.pszKeywords : "none");
    }
    win32SetHelpHook(previous);
    std::remove(file.c_str());
}

struct WinHelpCall {
    HWND caller;
    std::string path;
    UINT command;
    ULONG_PTR data;
};
std::vector<WinHelpCall> winHelpCalls;

BOOL recordWinHelp(HWND caller, const char* hostPath, UINT command, DWORD_PTR data) {
    winHelpCalls.push_back({caller, hostPath, command, data});
    return TRUE;
}

TEST(WinHelp, EveryCallReachesTheHookWithTheFilesHostPath) {
    std::string file = testing::TempDir() + "winaide_" + std::to_string(getpid()) + ".hlp";
    std::ofstream(file) << "help";
    Win32HelpHook previous = win32SetWinHelpHook(recordWinHelp);
    HWND caller = reinterpret_cast<HWND>(0x10000);
    struct Case {
        std::string file;
        UINT command;
        ULONG_PTR data;
        BOOL answer;
        std::string recordedPath;  // "-": nothing reaches the hook
    } cases[] = {
        {file, HELP_CONTENTS, 0, TRUE, file},
        {file, HELP_CONTEXT, 42, TRUE, file},
        {file, HELP_FINDER, 0, TRUE, file},
        {"", HELP_QUIT, 0, TRUE, ""},
        {file + ".absent", HELP_CONTENTS, 0, FALSE, "-"},
        {"", HELP_CONTENTS, 0, FALSE, "-"},
        {file, 0x0101, 0, FALSE, "-"},
    };
    for (const Case& c : cases) {
        winHelpCalls.clear();
        EXPECT_EQ(WinHelp(caller, c.file.c_str(), c.command, c.data), c.answer) << c.file << " " << c.command;
        if (c.recordedPath == "-") {
            EXPECT_TRUE(winHelpCalls.empty()) << c.command;
            continue;
        }
        ASSERT_EQ(winHelpCalls.size(), 1u) << c.command;
        EXPECT_EQ(winHelpCalls[0].caller, caller);
        EXPECT_EQ(winHelpCalls[0].path, c.recordedPath);
        EXPECT_EQ(winHelpCalls[0].command, c.command);
        EXPECT_EQ(winHelpCalls[0].data, c.data);
    }
    EXPECT_EQ(WinHelp(caller, NULL, HELP_CONTENTS, 0), FALSE);
    EXPECT_EQ(win32SetWinHelpHook(previous), recordWinHelp);
    std::remove(file.c_str());
}

} // namespace
