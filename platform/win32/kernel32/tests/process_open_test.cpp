// OpenProcess: handles to this user's processes only, with the rights of reading them.
#include <windows.h>

#include "busplan/child_process.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

constexpr DWORD kReadRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// A process of another user, or 0 when this machine shows none.
DWORD processOfAnotherUser() {
    DIR* folder = opendir("/proc");
    DWORD found = 0;
    while (dirent* entry = folder ? readdir(folder) : nullptr) {
        const long id = std::atol(entry->d_name);
        struct stat info;
        if (id > 0 && stat((std::string("/proc/") + entry->d_name).c_str(), &info) == 0 &&
            info.st_uid != geteuid()) {
            found = DWORD(id);
            break;
        }
    }
    if (folder) closedir(folder);
    return found;
}

TEST(OpenProcess, OpensAChildOfThisUserForReading) {
    busplan::ChildProcess child({"/bin/cat"}, busplan::ChildProcess::inheritedEnvironment(), true);
    ASSERT_TRUE(child.started());
    HANDLE process = OpenProcess(kReadRights, FALSE, DWORD(child.pid()));
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(CloseHandle(process));
    EXPECT_FALSE(CloseHandle(process)) << "a closed handle stays closed";
}

TEST(OpenProcess, RefusesWhatItCannotGrant) {
    struct Case {
        const char* what;
        DWORD id;
        DWORD access;
        DWORD error;
    };
    const DWORD self = GetCurrentProcessId();
    const Case cases[] = {
        {"the idle process", 0, kReadRights, ERROR_INVALID_PARAMETER},
        {"an id no process has", 0x7FFFFFF0u, kReadRights, ERROR_INVALID_PARAMETER},
        {"the right to end it", self, kReadRights | 0x0001, ERROR_ACCESS_DENIED},
        {"every right", self, 0x1F0FFF, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(OpenProcess(c.access, FALSE, c.id), nullptr) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
}

TEST(OpenProcess, RefusesAnotherUsersProcess) {
    const DWORD other = processOfAnotherUser();
    if (other == 0) GTEST_SKIP() << "no process of another user on this machine";
    SetLastError(0);
    EXPECT_EQ(OpenProcess(kReadRights, FALSE, other), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
}

} // namespace
