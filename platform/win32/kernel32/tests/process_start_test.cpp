// WinExec and CreateProcess: the command line split into arguments by the system's rules,
// the program found through the path mapping, the folder, the environment and the handles
// of a started program, and the results of each failure; win32ExecArgv: arguments
// handed over exactly as given.
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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

TEST_F(ProcessStart, NothingButTheStandardStreamsIsInherited)
{
    // A descriptor this process opened without close-on-exec, as a library might.
    const int open = ::open(at("held.txt").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(open, 0);
    const std::string line = std::string("\"") + W32MARKER_PROGRAM + "\" " + marker + " %fds";
    EXPECT_GT(WinExec(line.c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_EQ(markerText(), "0\n");
    std::string writable = line;
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcess(nullptr, writable.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        << "handles asked to be inherited are not";
    EXPECT_EQ(markerText(), "0\n");
    EXPECT_EQ(WaitForSingleObject(started.hProcess, INFINITE), WAIT_OBJECT_0);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
    close(open);
}

class CreateProcessTest : public ProcessStart {
protected:
    // Starts the program; the information is kept for the test to wait and close.
    BOOL start(const char* application, std::string commandLine, void* environment = nullptr,
               const char* folder = nullptr, DWORD flags = 0)
    {
        STARTUPINFO startup{};
        GetStartupInfo(&startup);
        started = PROCESS_INFORMATION{};
        return CreateProcess(application, commandLine.empty() ? nullptr : commandLine.data(), nullptr, nullptr, FALSE,
                             flags, environment, folder, &startup, &started);
    }
    // Waits for the started program's end and closes its handles; its exit code.
    DWORD finish()
    {
        EXPECT_EQ(WaitForSingleObject(started.hProcess, INFINITE), WAIT_OBJECT_0);
        EXPECT_EQ(WaitForSingleObject(started.hThread, 0), WAIT_OBJECT_0) << "the thread ends with the program";
        DWORD code = 12345;
        EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
        EXPECT_TRUE(CloseHandle(started.hProcess));
        EXPECT_TRUE(CloseHandle(started.hThread));
        return code;
    }
    PROCESS_INFORMATION started{};
};

TEST_F(CreateProcessTest, TheCommandLineIsSplitAsWinExecSplitsIt)
{
    const std::string program = W32MARKER_PROGRAM;
    struct Case {
        const char* application; // null: the command line's first name is the program
        std::string line;
        const char* expected;
    } const cases[] = {
        {nullptr, "\"" + program + "\" " + marker + " one \"t w o\"", "one\nt w o\n"},
        {program.c_str(), "whatever " + marker + R"( a\\\"b "c""d" "")", "a\\\"b\nc\"d\n\n"},
        {program.c_str(), "\"first name\" " + marker + " $(touch pwned);|x", "$(touch\npwned);|x\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(c.application, c.line, nullptr, nullptr, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS)) << c.line;
        EXPECT_NE(started.dwProcessId, 0u);
        EXPECT_NE(started.dwProcessId, GetCurrentProcessId());
        EXPECT_EQ(markerText(), c.expected) << c.line;
        EXPECT_EQ(finish(), 0u) << c.line;
    }
    EXPECT_FALSE(exists(at("pwned")));
}

TEST_F(CreateProcessTest, TheProgramRunsInTheFolderAndEnvironmentGiven)
{
    std::filesystem::create_directories(at("Work Folder"));
    std::string folder = "C:" + at("WORK FOLDER");
    for (char& ch : folder)
        if (ch == '/') ch = '\\';
    setenv("MARKER_INHERITED", "here", 1);
    const std::string line = std::string("m ") + marker + " %cwd %env=MARKER_A %env=MARKER_INHERITED %env=EMPTY";
    const char block[] = "MARKER_A=caf\xE9 cr\xE8me\0EMPTY=\0OTHER=1\0";
    ASSERT_TRUE(start(W32MARKER_PROGRAM, line, const_cast<char*>(block), folder.c_str()));
    EXPECT_EQ(markerText(), at("Work Folder") + "\ncaf\xC3\xA9 cr\xC3\xA8me\n(unset)\n\n");
    EXPECT_EQ(finish(), 0u);
    // Without a block and a folder: this process's.
    ASSERT_TRUE(start(W32MARKER_PROGRAM, line));
    EXPECT_EQ(markerText(), std::filesystem::current_path().string() + "\n(unset)\nhere\n(unset)\n");
    EXPECT_EQ(finish(), 0u);
    unsetenv("MARKER_INHERITED");
}

TEST_F(CreateProcessTest, HandlesWaitForTheEndAndGiveTheExitCode)
{
    ASSERT_TRUE(start(W32MARKER_PROGRAM, "m " + marker + " %exit=7"));
    // The program waits in its open of the marker pipe until it is read.
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
    EXPECT_EQ(code, DWORD(STILL_ACTIVE));
    EXPECT_EQ(WaitForSingleObject(started.hProcess, 0), DWORD(WAIT_TIMEOUT));
    EXPECT_EQ(markerText(), "");
    const PROCESS_INFORMATION information = started;
    EXPECT_EQ(finish(), 7u);
    // Closed handles are refused.
    SetLastError(0);
    EXPECT_FALSE(GetExitCodeProcess(information.hProcess, &code));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(CloseHandle(information.hThread));
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 0), DWORD(WAIT_FAILED));

    // A handle may be closed while the program runs; it is still collected.
    ASSERT_TRUE(start(W32MARKER_PROGRAM, "m " + marker + " late"));
    EXPECT_TRUE(CloseHandle(started.hProcess));
    EXPECT_TRUE(CloseHandle(started.hThread));
    EXPECT_EQ(markerText(), "late\n");
}

TEST_F(CreateProcessTest, FailuresSetTheLastError)
{
    writeText(at("notes.txt"), "#!/bin/sh\ntouch " + at("ran") + "\n");
    std::filesystem::create_directories(at("Tools"));
    std::filesystem::copy_file(W32MARKER_PROGRAM, at("Tools/marker"));
    // A program started by mistake writes its mark into the scratch folder.
    const std::string program = W32MARKER_PROGRAM, notes = at("notes.txt"), stray = "m " + at("stray");
    struct Case {
        const char* application;
        std::string line;
        const char* folder;
        DWORD error;
    } const cases[] = {
        {nullptr, "", nullptr, ERROR_INVALID_PARAMETER}, // neither name nor line
        {nullptr, at("missing") + " x", nullptr, ERROR_FILE_NOT_FOUND},
        {nullptr, at("no/such/folder/prog"), nullptr, ERROR_PATH_NOT_FOUND},
        {nullptr, at("notes.txt"), nullptr, ERROR_BAD_EXE_FORMAT},
        {nullptr, "\"" + root + "\"", nullptr, ERROR_BAD_EXE_FORMAT},
        {"marker", "marker x", nullptr, ERROR_FILE_NOT_FOUND}, // an application name is never searched for
        {program.c_str(), stray, "C:\\no\\such\\folder", ERROR_DIRECTORY},
        {program.c_str(), stray, notes.c_str(), ERROR_DIRECTORY},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_FALSE(start(c.application, c.line, nullptr, c.folder)) << c.line;
        EXPECT_EQ(GetLastError(), c.error) << c.line;
        EXPECT_EQ(started.hProcess, nullptr) << c.line;
    }
    // The start-up information and the result are not optional.
    std::string line = "\"" + program + "\" x";
    STARTUPINFO startup{};
    PROCESS_INFORMATION information{};
    EXPECT_FALSE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &information));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    // An environment block without its end within the bound is refused.
    std::vector<char> endless(2u << 20, 'x');
    EXPECT_FALSE(start(W32MARKER_PROGRAM, stray, endless.data()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(exists(at("ran")));
    EXPECT_FALSE(exists(at("stray")));
}

} // namespace
