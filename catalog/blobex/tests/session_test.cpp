// Sessions: names from the shared sequence, handles, the frame's statuses, the
// session-level exports and the registry reload when another session changed BLBX.INI.
#include <spawn.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <afxcoll.h>

#include <filesystem>
#include <functional>

#include "blobex_fixture.h"
#include "busplan/scratch_folder.h"
#include "profile_access.h"
#include "session.h"
#include "session_table.h"
#include "shared_counters.h"

extern char** environ;

namespace blobextest {
namespace {

std::string sessionName(BLBXSESSION handle)
{
    blobex::CBlbxSession* session = blobex::findSession(handle);
    return session ? session->Name() : "?";
}

int recordedBoxes = 0;
int recordBox(HWND, LPCSTR, LPCSTR, UINT)
{
    ++recordedBoxes;
    return IDOK;
}

TEST(Sessions, NamesComeFromTheSharedSequence)
{
    SampleInstallation install;
    BLBXSESSION first = beginSession(install.path());
    BLBXSESSION second = beginSession(install.path());
    EXPECT_EQ(sessionName(first), "0");
    EXPECT_EQ(sessionName(second), "1");
    EXPECT_EQ(BLBX_End(&first), 0);
    BLBXSESSION third = beginSession(install.path());
    EXPECT_EQ(sessionName(third), "2") << "a session begun while another lives takes the next number";
    EXPECT_EQ(BLBX_End(&second), 0);
    EXPECT_EQ(BLBX_End(&third), 0);
    BLBXSESSION again = beginSession(install.path());
    EXPECT_EQ(sessionName(again), "0") << "the sequence starts over once no session lives";
    EXPECT_EQ(BLBX_End(&again), 0);
}

TEST(Sessions, HandlesThatNameNoLiveSessionAreRefused)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    const BLBXSESSION stale = session;
    EXPECT_EQ(BLBX_End(&session), 0);
    EXPECT_EQ(session, 0u);
    BLBXSESSION copy = stale;
    EXPECT_EQ(BLBX_End(&copy), -1);
    EXPECT_EQ(copy, stale) << "a refused end leaves the caller's handle";
    for (BLBXSESSION bad : {BLBXSESSION(0), stale, BLBXSESSION(0xDEADBEEF)}) {
        EXPECT_EQ(BLBX_SetAccessMode(bad, 1), -1);
        EXPECT_EQ(BLBX_Init(bad), -1);
        EXPECT_EQ(BLBX_ExistFile(bad), 0) << "the one export that answers 0";
        DWORD size = 0;
        void* block = nullptr;
        EXPECT_EQ(BLBX_GetCat(bad, BLBX_ALLOCATE, &size, &block), -1);
        EXPECT_EQ(block, nullptr);
    }
    EXPECT_EQ(BLBX_End(nullptr), -1);
}

TEST(Sessions, MissingOrIncorrectRegistryLeavesNoSession)
{
    TempFolder empty;
    recordedBoxes = 0;
    MessageBoxHook previous = win32SetMessageBoxHook(recordBox);
    const uint32_t live = blobex::liveSessionCount();
    BLBXSESSION session = 77;
    EXPECT_EQ(BLBX_Begin(empty.path().c_str(), "TEST", &session), -3);
    EXPECT_EQ(session, 0u);
    EXPECT_EQ(recordedBoxes, 1);
    EXPECT_EQ(blobex::liveSessionCount(), live);

    writeFile(empty.path() + "/BLBX.INI", "[GEN]\nTYPE=cd\n");
    session = 77;
    EXPECT_EQ(BLBX_Begin(empty.path().c_str(), "TEST", &session), -4);
    EXPECT_EQ(session, 0u);
    EXPECT_EQ(blobex::liveSessionCount(), live);
    win32SetMessageBoxHook(previous);
}

TEST(Sessions, DirectoryWithOrWithoutSeparatorReadsOneRegistry)
{
    SampleInstallation install;
    BLBXSESSION a = beginSession(install.path());
    BLBXSESSION b = beginSession(install.path() + "/");
    EXPECT_EQ(blobex::findSession(a)->RegistryFile(), install.path() + "\\BLBX.INI");
    EXPECT_EQ(blobex::findSession(b)->RegistryFile(), install.path() + "/BLBX.INI");
    BLBX_End(&a);
    BLBX_End(&b);
}

TEST(Sessions, SettingsRefuseValuesOutOfRange)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    blobex::CBlbxSession& s = *blobex::findSession(session);
    EXPECT_EQ(BLBX_SetAccessMode(session, 2), 0);
    EXPECT_EQ(BLBX_SetAccessMode(session, 3), -25);
    EXPECT_EQ(s.accessMode, 2);
    for (short mode : {short(-1), short(5)}) EXPECT_EQ(BLBX_SetModeInterface(session, mode), -2) << mode;
    EXPECT_EQ(BLBX_SetModeInterface(session, 4), 0);
    EXPECT_EQ(s.interfaceMode, 4);

    WORD type = 0;
    char language[3] = "xx";
    EXPECT_EQ(BLBX_GetTypeLang(session, &type, language), 0);
    EXPECT_EQ(type, 1) << "PC";
    EXPECT_STREQ(language, "EN");
    BLBX_End(&session);
}

TEST(Sessions, InstallationTypesMapToTheirAnswers)
{
    struct Case { const char* word; WORD answer; };
    const Case cases[] = {{"CD", 0}, {"PC", 1}, {"NET", 2}, {"SERV", 3}, {"CFG", 65535}, {"KIT", 4}};
    for (const Case& c : cases) {
        TempFolder folder;
        writeFile(folder.path() + "/BLBX.INI", std::string("[GEN]\nTYPE=") + c.word + "\n");
        BLBXSESSION session = beginSession(folder.path());
        WORD type = 7;
        EXPECT_EQ(BLBX_GetTypeLang(session, &type, nullptr), 0) << c.word;
        EXPECT_EQ(type, c.answer) << c.word;
        BLBX_End(&session);
    }
}

TEST(Sessions, VisibilityFileIsAPlainNameBesideTheRegistry)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    blobex::CBlbxSession& s = *blobex::findSession(session);
    for (const char* bad : {"../hidden.vis", "sub/hidden.vis", "c:hidden.vis", "..", "x\\y"})
        EXPECT_EQ(BLBX_SetVis(session, bad), -2) << bad;
    EXPECT_TRUE(s.VisibilityFileName().empty());
    EXPECT_EQ(BLBX_SetVis(session, "Hidden.VIS"), 0);
    EXPECT_EQ(s.VisibilityFileName(), "Hidden.VIS");
    EXPECT_EQ(s.VisibilityFilePath(), install.path() + "\\Hidden.VIS");
    EXPECT_EQ(BLBX_SetVis(session, ""), 0);
    EXPECT_TRUE(s.VisibilityFileName().empty());
    BLBX_End(&session);
}

TEST(Sessions, RdmInfoNamesFixedFilesInShortDirectories)
{
    // The session directory with its separator: 35 characters fit, 36 do not.
    for (size_t length : {size_t(35), size_t(36)}) {
        TempFolder base;
        busplan::ScratchFolder top("b", busplan::shortTemporaryFolder());
        std::string folder = top.file("x");
        while (folder.size() < length - 1) folder += 'x';
        std::filesystem::create_directories(folder);
        writeFile(folder + "/BLBX.INI", "[GEN]\nTYPE=PC\n");
        BLBXSESSION session = beginSession(folder);
        char name[6], task[64], log[64];
        const short status = BLBX_RdmGetInfo(session, name, task, log);
        if (length == 35) {
            EXPECT_EQ(status, 0);
            EXPECT_STREQ(name, "XXX32");
            EXPECT_EQ(std::string(task), folder + "\\DBA32.TAF");
            EXPECT_EQ(std::string(log), folder + "\\XXX32.LOG");
        } else {
            EXPECT_EQ(status, -38);
        }
        BLBX_End(&session);
    }
}

TEST(Sessions, ChangedCounterReloadsTheRegistryOnceAndKeepsVisibility)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    blobex::CBlbxSession& s = *blobex::findSession(session);
    ASSERT_EQ(BLBX_SetVis(session, "nodes.vis"), 0);
    WritePrivateProfileString("GEN", "LANG", "FR", install.registry().c_str());
    WritePrivateProfileString("GEN", "MODIF", "5", install.registry().c_str());
    char language[3] = "";
    EXPECT_EQ(BLBX_GetTypeLang(session, nullptr, language), 0);
    EXPECT_STREQ(language, "FR");
    EXPECT_EQ(s.modificationCounter, 5);
    EXPECT_EQ(s.VisibilityFileName(), "nodes.vis");

    WritePrivateProfileString("GEN", "TYPE", "WRONG", install.registry().c_str());
    WritePrivateProfileString("GEN", "MODIF", "6", install.registry().c_str());
    EXPECT_EQ(BLBX_GetTypeLang(session, nullptr, language), -101) << "the reload fails, the call with it";
    BLBX_End(&session);
}

// Every call examines BLBX.INI and reads it again only when its size, times or inode
// changed. The file's state is taken as known at once here (in use, a state younger than
// a tenth of a second is read at every call); before each change the file gets old times,
// so that a change made in the same clock tick as the first look still shows.
TEST(Sessions, ChangedRegistryFileIsSeenOnTheNextCall)
{
    SampleInstallation install;
    const std::string ini = install.registry();
    ASSERT_TRUE(WritePrivateProfileString("GEN", "LANG", "FR", ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("GEN", "MODIF", "10", ini.c_str()));
    BLBXSESSION session = beginSession(install.path());
    blobex::CBlbxSession& s = *blobex::findSession(session);
    s.registrySettleNanoseconds = 0;
    auto language = [&] {
        char text[3] = "";
        EXPECT_EQ(BLBX_GetTypeLang(session, nullptr, text), 0);
        return std::string(text);
    };
    auto ageTheFile = [&] {
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), old, 0), 0);
    };
    auto replaceInPlace = [&](const std::string& from, const std::string& to) {
        std::string text = readFile(ini);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        writeFile(ini, text.replace(at, from.size(), to));
    };
    const struct {
        const char* change;
        std::function<void()> make;
        const char* language;
    } changes[] = {
        {"rewritten in place, same size",
         [&] { replaceInPlace("LANG=FR", "LANG=EN"), replaceInPlace("MODIF=10", "MODIF=11"); }, "EN"},
        {"rewritten in place, longer",
         [&] { replaceInPlace("LANG=EN", "LANG=DE"), replaceInPlace("MODIF=11", "MODIF=1200"); }, "DE"},
        {"replaced by a profile write",
         [&] {
             WritePrivateProfileString("GEN", "LANG", "IT", ini.c_str());
             WritePrivateProfileString("GEN", "MODIF", "1201", ini.c_str());
         },
         "IT"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        ageTheFile();
        const std::string before = language();
        EXPECT_EQ(language(), before) << "an unchanged file answers the same";
        c.make();
        EXPECT_EQ(language(), c.language);
    }
    BLBX_End(&session);
}

TEST(Sessions, DatabaseListAnswersWhatIsOpen)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    CStringArray list;
    WORD count = 9;
    EXPECT_EQ(BLBX_GetDbList(session, &list, &count), 0);
    EXPECT_EQ(count, 0);
    DWORD open = 9;
    EXPECT_EQ(BLBX_IsOpenDb(session, "nothing", &open), 0);
    EXPECT_EQ(open, 0u);
    EXPECT_EQ(BLBX_GetDbList(0, &list, &count), -1);
    BLBX_End(&session);
}

// Two processes begin and end sessions at the same time as this one holds one: the shared
// count comes back to exactly this one session, so no update was lost.
TEST(Sessions, CountersStayExactAcrossProcesses)
{
    SampleInstallation install;
    BLBXSESSION held = beginSession(install.path());
    setenv("BLOBEX_TEST_PEER", install.path().c_str(), 1);
    std::vector<pid_t> peers;
    for (int i = 0; i < 2; ++i) {
        const char* argv[] = {"/proc/self/exe", "--gtest_filter=SessionPeer.*", "--gtest_also_run_disabled_tests",
                              nullptr};
        pid_t pid;
        ASSERT_EQ(posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        peers.push_back(pid);
    }
    unsetenv("BLOBEX_TEST_PEER");
    for (pid_t pid : peers) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(blobex::liveSessionCount(), 1u);
    BLBX_End(&held);
    EXPECT_EQ(blobex::liveSessionCount(), 0u);
}

TEST(SessionPeer, DISABLED_BeginsAndEnds)
{
    const char* folder = getenv("BLOBEX_TEST_PEER");
    if (!folder) GTEST_SKIP();
    for (int i = 0; i < 50; ++i) {
        BLBXSESSION session = beginSession(folder);
        ASSERT_NE(session, 0u);
        BLBX_End(&session);
    }
}

} // namespace
} // namespace blobextest
