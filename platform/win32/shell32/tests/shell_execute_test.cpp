// ShellExecute "open": programs start with their parameters, documents and addresses go to
// the desktop's opener as one argument, and each failure gives its Windows result.
#include <windows.h>
#include <win32/shellapi.h>

#include <busplan/pipe_text.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::vector<std::string>> openerCalls;
int openerStatus = 0;

int recordOpener(int argc, const char* const* argv)
{
    openerCalls.emplace_back(argv, argv + argc);
    return openerStatus;
}

class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "shelltest.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        openerCalls.clear();
        openerStatus = 0;
        win32SetOpenerHook(recordOpener);
    }
    void TearDown() override
    {
        win32SetOpenerHook(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string at(const std::string& name) const { return root + "/" + name; }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static INT_PTR code(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result); }

    std::string root;
};

TEST_F(ShellOpen, DocumentsGoToTheOpenerAsOneArgument)
{
    write(at("Price List.pdf"), "%PDF");
    EXPECT_GT(code(ShellExecute(nullptr, "open", "PRICE LIST.PDF", nullptr, root.c_str(), SW_SHOWNORMAL)), 32);
    EXPECT_GT(code(ShellExecute(nullptr, nullptr, (root + "\\price list.pdf").c_str(), nullptr, nullptr, 0)), 32);
    EXPECT_GT(code(ShellExecute(nullptr, "Open", "https://example.invalid/a b;$(x)", nullptr, nullptr, 0)), 32);
    const std::vector<std::vector<std::string>> expected = {
        {"xdg-open", at("Price List.pdf")},
        {"xdg-open", at("Price List.pdf")},
        {"xdg-open", "https://example.invalid/a b;$(x)"},
    };
    EXPECT_EQ(openerCalls, expected);
}

TEST_F(ShellOpen, FailuresGiveTheWindowsResults)
{
    write(at("notes.txt"), "x");
    struct Case {
        const char* verb;
        std::string file;
        int openerStatus;
        INT_PTR expected;
    } cases[] = {
        {"open", at("missing.pdf"), 0, SE_ERR_FNF},
        {"open", at("no/folder/x.pdf"), 0, SE_ERR_PNF},
        {"open", "", 0, SE_ERR_FNF},
        {"print", at("notes.txt"), 0, SE_ERR_NOASSOC},  // only "open" is known
        {"open", at("notes.txt"), 3, SE_ERR_NOASSOC},   // no opener tool
        {"open", at("notes.txt"), 4, SE_ERR_NOASSOC},   // nothing opens the type
        {"open", at("notes.txt"), 2, SE_ERR_FNF},
    };
    for (const Case& c : cases) {
        openerStatus = c.openerStatus;
        EXPECT_EQ(code(ShellExecute(nullptr, c.verb, c.file.c_str(), nullptr, nullptr, 0)), c.expected)
            << c.verb << " " << c.file << " opener " << c.openerStatus;
    }
}

TEST_F(ShellOpen, ProgramsStartWithTheirParameters)
{
    const std::string marker = at("marker");
    ASSERT_EQ(mkfifo(marker.c_str(), 0600), 0);
    const std::string parameters = "\"" + marker + "\" \"two words\" x";
    EXPECT_GT(code(ShellExecute(nullptr, "open", W32MARKER_PROGRAM, parameters.c_str(), nullptr, 0)), 32);
    EXPECT_EQ(busplan::pipeText(marker), "two words\nx\n");
    EXPECT_TRUE(openerCalls.empty()) << "a program is not handed to the opener";
}

TEST_F(ShellOpen, TheExtendedFormExpandsVariablesAndSetsTheLastError)
{
    write(at("doc.pdf"), "%PDF");
    setenv("SHELL_TEST_FOLDER", root.c_str(), 1);
    SHELLEXECUTEINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_DOENVSUBST;
    info.lpFile = "%SHELL_TEST_FOLDER%\\doc.pdf";
    EXPECT_TRUE(ShellExecuteEx(&info));
    EXPECT_GT(code(info.hInstApp), 32);
    ASSERT_EQ(openerCalls.size(), 1u);
    EXPECT_EQ(openerCalls[0][1], at("doc.pdf"));

    info.fMask = 0;
    EXPECT_FALSE(ShellExecuteEx(&info)) << "without the mask the name is taken as it stands";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND)) << "no folder is named %SHELL_TEST_FOLDER%";
    info.lpFile = "%SHELL_TEST_FOLDER%\\missing.pdf";
    info.fMask = SEE_MASK_DOENVSUBST;
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    info.lpFile = "%SHELL_TEST_FOLDER%\\doc.pdf";

    info.fMask = SEE_MASK_DOENVSUBST;
    openerStatus = 4;
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(code(info.hInstApp), SE_ERR_NOASSOC);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_ASSOCIATION));

    info.cbSize = 12;
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST_F(ShellOpen, TheRealOpenerIsRunWithoutAShell)
{
    win32SetOpenerHook(nullptr);
    std::filesystem::create_directories(at("bin"));
    // A stand-in opener that records its argument and says nothing opens the type.
    write(at("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/seen\"\nexit 4\n");
    chmod(at("bin/xdg-open").c_str(), 0700);
    write(at("a b;$(touch pwned).txt"), "x");
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (at("bin") + ":" + oldPath).c_str(), 1);
    const INT_PTR result = code(ShellExecute(nullptr, "open", at("a b;$(touch pwned).txt").c_str(), nullptr, nullptr, 0));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(result, SE_ERR_NOASSOC);
    std::ifstream seen(at("bin/seen"));
    std::stringstream text;
    text << seen.rdbuf();
    EXPECT_EQ(text.str(), at("a b;$(touch pwned).txt"));
    EXPECT_FALSE(std::filesystem::exists(at("pwned")));
}

}  // namespace
