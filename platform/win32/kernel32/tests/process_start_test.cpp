// WinExec: the command line split into arguments by the Windows rules, the program found
// through the path mapping, and the results of each failure; win32ExecArgv: arguments
// handed over exactly as given.
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "kernel_test_folder.h"

#include <busplan/pipe_text.h>

namespace {

class ProcessStart : public KernelFolderTest {
protected:
    void SetUp() override
    {
        KernelFolderTest::SetUp();
        marker = at("marker");
        ASSERT_EQ(mkfifo(marker.c_str(), 0600), 0);
    }

    // What the started program wrote into the marker pipe, once it closed it.
    std::string markerText() const { return busplan::pipeText(marker); }

    std::string marker;
};

TEST_F(ProcessStart, ArgumentsFollowTheWindowsRules)
{
    struct Case {
        const char* arguments;
        const char* expected;
    } cases[] = {
        {"one two", "one\ntwo\n"},
        {"\"a b\"  c", "a b\nc\n"},
        {R"(a\\\"b c\d "e\\" "f""g")", "a\\\"b\nc\\d\ne\\\nf\"g\n"},
        {"$(touch pwned); `id` | > x", "$(touch\npwned);\n`id`\n|\n>\nx\n"},
        {"caf\xE9", "caf\xC3\xA9\n"},
    };
    for (const Case& c : cases) {
        const std::string line = std::string("\"") + W32MARKER_PROGRAM + "\" " + marker + " " + c.arguments;
        EXPECT_GT(WinExec(line.c_str(), SW_SHOWNORMAL), 31u) << c.arguments;
        EXPECT_EQ(markerText(), c.expected) << c.arguments;
    }
    EXPECT_FALSE(exists(at("pwned")));
}

TEST_F(ProcessStart, ProgramsAreFoundThroughThePathMapping)
{
    std::filesystem::create_directories(at("Tools"));
    std::filesystem::copy_file(W32MARKER_PROGRAM, at("Tools/Marker Prog"));
    // Windows spelling, another letter case, a drive letter and a blank in the name.
    std::string program = "C:" + root + "\\TOOLS\\marker prog";
    for (char& ch : program)
        if (ch == '/') ch = '\\';
    EXPECT_GT(WinExec(("\"" + program + "\" " + marker + " found").c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_EQ(markerText(), "found\n");

    std::filesystem::current_path(at("Tools"));
    EXPECT_GT(WinExec(("\"MARKER PROG\" " + marker + " bare").c_str(), SW_SHOWNORMAL), 31u)
        << "a bare name is found in the current folder";
    EXPECT_EQ(markerText(), "bare\n");
}

TEST_F(ProcessStart, FailuresGiveTheWindowsResults)
{
    writeText(at("notes.txt"), "#!/bin/sh\ntouch " + at("ran") + "\n");
    writeText(at("script"), "touch " + at("ran") + "\n");
    chmod(at("script").c_str(), 0700);
    struct Case {
        std::string line;
        UINT expected;
    } cases[] = {
        {"", 2},
        {"   ", 2},
        {at("missing") + " x", 2},
        {at("no/such/folder/prog"), 3},
        {"no-such-program-anywhere-here", 2},
        {at("notes.txt"), 11},   // not executable
        {at("script"), 11},      // no interpreter line: only a shell would run it
        {root, 11},              // a folder
    };
    for (const Case& c : cases) EXPECT_EQ(WinExec(c.line.c_str(), SW_SHOWNORMAL), c.expected) << c.line;
    EXPECT_FALSE(exists(at("ran")));
}

TEST_F(ProcessStart, AnArgumentVectorIsHandedOverAsItStands)
{
    std::filesystem::create_directories(at("Tools"));
    std::filesystem::copy_file(W32MARKER_PROGRAM, at("Tools/Marker Prog"));
    const std::string program = "C:" + root + "\\TOOLS\\marker prog";
    const std::string markerArg = marker;
    const LPCSTR args[] = {markerArg.c_str(), "a b", "\"quoted\" c:\\x y\\", "", "$(touch pwned)", "caf\xE9"};
    EXPECT_GT(win32ExecArgv(program.c_str(), args, 6), 31u);
    EXPECT_EQ(markerText(), "a b\n\"quoted\" c:\\x y\\\n\n$(touch pwned)\ncaf\xC3\xA9\n");
    EXPECT_FALSE(exists(at("pwned")));

    EXPECT_EQ(win32ExecArgv(at("missing").c_str(), args, 1), 2u);
    EXPECT_EQ(win32ExecArgv(at("no/such/folder/prog").c_str(), args, 1), 3u);
    EXPECT_EQ(win32ExecArgv(nullptr, nullptr, 0), 2u);
}

} // namespace
