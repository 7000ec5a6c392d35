// Task life: opening from CATX.INI, activation states, closing, and the task's settings.
#include "task_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace catx_test;

class TaskControl : public TaskFixture {};

TEST_F(TaskControl, TaskSectionsOpenOrAreRefused)
{
    const std::string root = install.path();
    const std::string tree = install.folder("tree");
    std::filesystem::create_directory(tree);
    std::filesystem::create_directory(install.folder("res"));
    writeText(install.folder("res/catx.res"), "[CATX]\n");
    struct Case {
        const char* what;
        std::initializer_list<std::string> lines;
        short result;
    };
    const Case cases[] = {
        {"path and resource only", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res"}, 0},
        {"everything", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res", "ARBRE=" + tree, "HELP=x.hlp", "DROIT=ADMIN"}, 0},
        {"resource as a full path", {"[TEST]", "PATH=" + root, "RESSOURCE=" + root + "/res/catx.res"}, 0},
        {"a folder the database layer refuses", {"[TEST]", "PATH=" + root + "/asi", "RESSOURCE=" + root + "/catx.res"},
         -1003},
        {"no path", {"[TEST]", "RESSOURCE=catx.res"}, -4},
        {"no resource", {"[TEST]", "PATH=" + root}, -4},
        {"path that does not exist", {"[TEST]", "PATH=" + root + "/none", "RESSOURCE=catx.res"}, -4},
        {"resource that does not exist", {"[TEST]", "PATH=" + root, "RESSOURCE=none.res"}, -4},
        {"path literally ERROR", {"[TEST]", "PATH=ERROR", "RESSOURCE=catx.res"}, -4},
        {"tree that does not exist", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res", "ARBRE=" + root + "/none"}, -4},
        {"another section", {"[OTHER]", "PATH=" + root, "RESSOURCE=catx.res"}, -4},
    };
    for (const Case& c : cases) {
        writeIni(c.lines);
        EXPECT_EQ(CATX_CtrlOpenTask("TEST"), c.result) << c.what;
        char name[8] = "x";
        EXPECT_EQ(CATX_CtrlInqTask(name), c.result == 0 ? 0 : -1) << c.what << ": a failed open leaves no task";
        if (c.result == 0) {
            EXPECT_STREQ(name, "TEST");
        }
        CATX_CtrlCloseTask();
    }
}

TEST_F(TaskControl, NamesOfSevenLettersAndDigitsPass)
{
    struct Case {
        const char* name;
        short result;
    };
    const Case cases[] = {
        {"TEST", 0},         {"ABCDEFG", -4}, // valid, but no section: -4
        {"ABCDEFGH", -101},  {"TE-ST", -101}, {"TE ST", -101}, {"TE.ST", -101},
        {"T\xc9ST", -4}, // an accented letter is a letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CATX_CtrlOpenTask(c.name), c.result) << c.name;
        CATX_CtrlCloseTask();
    }
}

TEST_F(TaskControl, ValuesAreReadIntoTheTask)
{
    const std::string tree = install.folder("tree");
    std::filesystem::create_directory(tree);
    struct Case {
        const char* droit;
        BOOL admin;
    };
    const Case cases[] = {{"ADMIN", TRUE}, {"admin", FALSE}, {"ERROR", FALSE}, {"USER", FALSE}};
    for (const Case& c : cases) {
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + tree, "HELP=help.hlp",
                  std::string("DROIT=") + c.droit});
        ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
        EXPECT_EQ(task()->IsAdmin(), c.admin) << c.droit;
        EXPECT_EQ(std::string(task()->GetTreeDir()), tree);
        EXPECT_EQ(std::string(task()->GetHelpFile()), "help.hlp");
        EXPECT_EQ(std::string(task()->GetResourceFile()), install.path() + "\\catx.res");
        EXPECT_EQ(CATX_CtrlCloseTask(), 0);
    }
}

TEST_F(TaskControl, LongPathsOpenAndPathsLongerThanTheSystemsAreRefusedWhole)
{
    // The catalogues reached through a folder of 200 characters (a link to them) open;
    // a value longer than a path may be (MAX_PATH - 1 characters) is refused whole
    // rather than cut to another folder.
    const std::string root = install.path();
    ASSERT_LT(root.size(), 150u) << "the test's folder is too deep";
    const std::string deep = root + "/" + std::string(200 - root.size() - 1, 'p');
    std::filesystem::create_directory_symlink(root, deep);
    ASSERT_EQ(deep.size(), 200u);
    const std::string tooLong = root + "/" + std::string(MAX_PATH - root.size() - 1, 'q');
    ASSERT_EQ(tooLong.size(), size_t(MAX_PATH));
    struct Case {
        const char* what;
        std::initializer_list<std::string> lines;
        short result;
    };
    const Case cases[] = {
        {"a folder of 200 characters", {"[TEST]", "PATH=" + deep, "RESSOURCE=catx.res"}, 0},
        {"a tree folder of 200 characters", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res", "ARBRE=" + deep}, 0},
        {"a path longer than a path may be", {"[TEST]", "PATH=" + tooLong, "RESSOURCE=" + root + "/catx.res"}, -4},
        {"a resource file longer", {"[TEST]", "PATH=" + root, "RESSOURCE=" + tooLong}, -4},
        {"a tree folder longer", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res", "ARBRE=" + tooLong}, -4},
        {"a help file longer is left out", {"[TEST]", "PATH=" + root, "RESSOURCE=catx.res", "HELP=" + tooLong}, 0},
    };
    for (const Case& c : cases) {
        writeIni(c.lines);
        EXPECT_EQ(CATX_CtrlOpenTask("TEST"), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(std::string(task()->GetPath()), c.lines.begin()[1].substr(5)) << c.what;
            EXPECT_LE(task()->GetHelpFile().GetLength(), 0) << c.what;
            EXPECT_EQ(CATX_CtrlCloseTask(), 0) << c.what;
        }
    }
}

TEST_F(TaskControl, TheTreeProbeLeavesTheFoldersFilesAlone)
{
    const std::string tree = install.folder("tree");
    std::filesystem::create_directory(tree);
    writeText(tree + ".XYZ", "kept");
    writeText(tree + "/kept.txt", "kept");
    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + tree});
    ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
    EXPECT_TRUE(std::filesystem::exists(tree + ".XYZ"));
    std::vector<std::string> inside;
    for (const auto& entry : std::filesystem::directory_iterator(tree)) inside.push_back(entry.path().filename());
    EXPECT_EQ(inside, std::vector<std::string>{"kept.txt"});
}

TEST_F(TaskControl, ATreeFolderThatCannotBeWrittenIsRefused)
{
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    const std::string tree = install.folder("tree");
    std::filesystem::create_directory(tree);
    chmod(tree.c_str(), 0555);
    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + tree});
    EXPECT_EQ(CATX_CtrlOpenTask("TEST"), -4);
    chmod(tree.c_str(), 0755);
}

TEST_F(TaskControl, ActivationStatesFollowTheirRules)
{
    short state = 0;
    EXPECT_EQ(CATX_CtrlInqDbmsState(&state), -1);
    EXPECT_EQ(CATX_CtrlActivDbms(1000), -1);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), -1);
    EXPECT_EQ(CATX_CtrlCloseTask(), -1);

    ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
    EXPECT_EQ(CATX_CtrlOpenTask("TEST"), -100);
    EXPECT_EQ(CATX_CtrlOpenTask("OTHER"), -100) << "another name is refused too";
    EXPECT_EQ(CATX_CtrlInqDbmsState(&state), 0);
    EXPECT_EQ(state, 1002);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), -2);
    EXPECT_EQ(CATX_CtrlSetUpdateDB(1), -2) << "an inactive task answers the prologue's -2";
    EXPECT_EQ(CATX_CtrlActivDbms(1003), -801);
    EXPECT_EQ(CATX_CtrlInqDbmsState(&state), 0);
    EXPECT_EQ(state, 1002);

    for (short mode : {1000, 1001, 1005}) {
        EXPECT_EQ(CATX_CtrlActivDbms(mode), 0) << mode;
        EXPECT_EQ(CATX_CtrlInqDbmsState(&state), 0);
        EXPECT_EQ(state, mode);
        EXPECT_EQ(CATX_CtrlActivDbms(1000), -102) << "already active";
        EXPECT_EQ(CATX_CtrlCloseTask(), -102) << "close while active";
        EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    }
    EXPECT_EQ(CATX_CtrlCloseTask(), 0);
    char name[8] = {};
    EXPECT_EQ(CATX_CtrlInqTask(name), -1);
}

TEST_F(TaskControl, TheTaskSettingsAnswerForTheActiveTask)
{
    openActive();
    EXPECT_EQ(CATX_CtrlSetUpdateDB(1), 0);
    EXPECT_EQ(task()->GetUpdateDB(), 1u);
    EXPECT_EQ(CATX_CtrlCloseAllDB(), 0);
    EXPECT_EQ(CATX_NetInitVarsBLBX(1, 2, 3, 4, 5), LONG(task()->GetDbaSession()));
    EXPECT_NE(task()->GetDbaSession(), 0u);

    writeText(install.folder("other.res"), "[CATX]\n");
    EXPECT_EQ(CATX_CtrlSetResource("other.res"), 0);
    EXPECT_EQ(std::string(task()->GetResourceFile()), install.path() + "\\other.res");
    EXPECT_EQ(CATX_CtrlSetResource(install.folder("catx.res").c_str()), 0) << "a full path as it stands";
    EXPECT_EQ(std::string(task()->GetResourceFile()), install.folder("catx.res"));
    EXPECT_EQ(CATX_CtrlSetResource("none.res"), -801);
    EXPECT_EQ(std::string(task()->GetResourceFile()), install.folder("catx.res")) << "unchanged";
}

TEST_F(TaskControl, TheNetworkTaskReadsNoSettings)
{
    // Its session begins on an empty root folder, where the test has no registry: the
    // layer refuses, and the open answers -4 without leaving a task, whatever CATX.INI says.
    writeIni({"[CATXNET]", "PATH=" + install.path(), "RESSOURCE=catx.res"});
    EXPECT_EQ(CATX_CtrlOpenTask("CATXNET"), -4);
    char name[8] = {};
    EXPECT_EQ(CATX_CtrlInqTask(name), -1);
}

TEST_F(TaskControl, ClosingEmptiesTheTaskAndASecondOpenStartsAfresh)
{
    openActive();
    CatxHeritCharRecord record{};
    record.id = 7;
    EXPECT_EQ(CATX_CstrSetHeritCaract("P1", 1, &record), 0);
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_CtrlCloseTask(), 0);
    openActive();
    WORD chars = 9, vars = 9;
    EXPECT_EQ(CATX_CstrInqNbHerit(&chars, &vars), 0);
    EXPECT_EQ(chars, 0);
}

TEST(TaskRegistry, OneTaskPerProcessKey)
{
    CAdminGen registry;
    CAdminTask* own = registry.CreateTask(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetProcessKey(), CAdminGen::KeyOf(0)) << "key 0 is the calling process";
    EXPECT_EQ(registry.CreateTask(CAdminGen::KeyOf(0)), nullptr) << "the same key twice";
    CAdminTask* other = registry.CreateTask(42);
    ASSERT_NE(other, nullptr);
    own->SetIdentity("ONE", "", "", "", "", FALSE);
    EXPECT_EQ(registry.FindTask(0), own);
    EXPECT_EQ(registry.FindTask(42), other);
    EXPECT_EQ(registry.FindTask(43), nullptr);
    EXPECT_TRUE(registry.HasTaskNamed("ONE"));
    EXPECT_FALSE(registry.HasTaskNamed("one")) << "names compare exactly";
    EXPECT_TRUE(registry.RemoveTask(0));
    EXPECT_FALSE(registry.RemoveTask(0));
    EXPECT_FALSE(registry.HasTask(0));
    EXPECT_TRUE(registry.HasTask(42));
}

// Two processes with tasks of the same name: each process has its own registry. The
// second process is this test program again, running the child test below.
TEST_F(TaskControl, TwoProcessesEachHaveTheirOwnTask)
{
    ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
    setenv("CATX_TEST_CHILD", "1", 1);
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=TaskControl.ChildProcessOpensItsOwnTask >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    unsetenv("CATX_TEST_CHILD");
    EXPECT_EQ(status, 0) << "the child could not open and close its task of the same name";
    char name[8] = {};
    EXPECT_EQ(CATX_CtrlInqTask(name), 0);
    EXPECT_STREQ(name, "TEST");
    short state = 0;
    EXPECT_EQ(CATX_CtrlInqDbmsState(&state), 0);
    EXPECT_EQ(state, 1002);
}

TEST_F(TaskControl, ChildProcessOpensItsOwnTask)
{
    if (getenv("CATX_TEST_CHILD") == nullptr) GTEST_SKIP() << "run by TwoProcessesEachHaveTheirOwnTask";
    ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
    ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    ASSERT_EQ(CATX_CtrlCloseTask(), 0);
}

} // namespace
