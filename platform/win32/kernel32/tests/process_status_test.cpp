// PSAPI.DLL and VDMDBG.DLL as a program loads them by name: process ids, the modules of a
// process and their names, cut buffers and missing rights; no 16-bit task.
#include <psapi.h>
#include <vdmdbg.h>

#include "process_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStatusReadRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// The functions as a program binds them: loaded by name, looked up by name.
struct Psapi : ::testing::Test {
    HMODULE library = LoadLibrary("PSAPI.DLL");
    decltype(&EnumProcesses) enumProcesses = nullptr;
    decltype(&EnumProcessModules) enumModules = nullptr;
    decltype(&GetModuleFileNameExA) fileName = nullptr;
    decltype(&GetModuleBaseNameA) baseName = nullptr;

    void SetUp() override {
        ASSERT_NE(library, nullptr);
        enumProcesses = reinterpret_cast<decltype(enumProcesses)>(GetProcAddress(library, "EnumProcesses"));
        enumModules = reinterpret_cast<decltype(enumModules)>(GetProcAddress(library, "EnumProcessModules"));
        fileName = reinterpret_cast<decltype(fileName)>(GetProcAddress(library, "GetModuleFileNameExA"));
        baseName = reinterpret_cast<decltype(baseName)>(GetProcAddress(library, "GetModuleBaseNameA"));
        ASSERT_TRUE(enumProcesses && enumModules && fileName && baseName);
    }
    ~Psapi() override {
        if (library) FreeLibrary(library);
    }
};

TEST_F(Psapi, EnumProcessesListsTheIdleProcessThisProcessAndAChild) {
    kernel_tests::WaitingChild child;
    ASSERT_TRUE(child.running());
    std::vector<DWORD> ids(4096);
    DWORD bytes = 0;
    ASSERT_TRUE(enumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &bytes));
    ids.resize(bytes / sizeof(DWORD));
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids[0], 0u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), GetCurrentProcessId()), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), child.id()), ids.end());

    DWORD two[2];
    ASSERT_TRUE(enumProcesses(two, sizeof two + 3, &bytes)) << "a buffer of two ids and a bit";
    EXPECT_EQ(bytes, sizeof two);
}

TEST_F(Psapi, TheFirstModuleOfAProcessIsItsProgram) {
    kernel_tests::WaitingChild child;
    ASSERT_TRUE(child.running());
    HANDLE process = OpenProcess(kStatusReadRights, FALSE, child.id());
    ASSERT_NE(process, nullptr);
    HMODULE modules[1024];
    DWORD needed = 0;
    ASSERT_TRUE(enumModules(process, modules, sizeof modules, &needed));
    ASSERT_GE(needed, sizeof(HMODULE));
    char path[MAX_PATH];
    const std::string program = kernel_tests::WaitingChild::programPath();
    EXPECT_EQ(fileName(process, modules[0], path, sizeof path), program.size());
    EXPECT_EQ(path, program);
    EXPECT_EQ(fileName(process, nullptr, path, sizeof path), program.size()) << "null: the program";
    EXPECT_EQ(baseName(process, modules[0], path, sizeof path), 3u);
    EXPECT_STREQ(path, "cat");

    HMODULE one = nullptr;
    ASSERT_TRUE(enumModules(process, &one, sizeof one, &needed));
    EXPECT_EQ(one, modules[0]);
    EXPECT_GE(needed, sizeof one) << "the size all modules need";
    CloseHandle(process);
}

TEST_F(Psapi, ANameLongerThanTheBufferIsCutAndEnded) {
    HANDLE self = OpenProcess(kStatusReadRights, FALSE, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    char full[MAX_PATH], cut[6];
    const DWORD length = fileName(self, nullptr, full, sizeof full);
    ASSERT_GT(length, 5u);
    EXPECT_EQ(fileName(self, nullptr, cut, sizeof cut), 5u);
    EXPECT_EQ(std::string(cut), std::string(full, 5));
    EXPECT_EQ(fileName(self, nullptr, cut, 0), 0u);
    CloseHandle(self);
}

TEST_F(Psapi, AHandleWithoutTheRightsOrAModuleTheProcessLacksGivesNothing) {
    HANDLE queryOnly = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId());
    ASSERT_NE(queryOnly, nullptr);
    HMODULE modules[4];
    DWORD needed = 0;
    char name[MAX_PATH];
    EXPECT_FALSE(enumModules(queryOnly, modules, sizeof modules, &needed));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(fileName(queryOnly, nullptr, name, sizeof name), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    CloseHandle(queryOnly);

    HANDLE self = OpenProcess(kStatusReadRights, FALSE, GetCurrentProcessId());
    EXPECT_EQ(baseName(self, reinterpret_cast<HMODULE>(uintptr_t(8)), name, sizeof name), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    CloseHandle(self);
    EXPECT_FALSE(enumModules(self, modules, sizeof modules, &needed)) << "a closed handle";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST(Vdmdbg, LoadedByNameItFindsNoTask) {
    HMODULE library = LoadLibrary("VDMDBG.DLL");
    ASSERT_NE(library, nullptr);
    auto enumTasks = reinterpret_cast<decltype(&VDMEnumTaskWOWEx)>(GetProcAddress(library, "VDMEnumTaskWOWEx"));
    ASSERT_NE(enumTasks, nullptr);
    static int calls = 0;
    const TASKENUMPROCEX count = [](DWORD, WORD, WORD, LPSTR, LPSTR, LPARAM) -> BOOL { return ++calls, TRUE; };
    EXPECT_EQ(enumTasks(GetCurrentProcessId(), count, 0), 0);
    EXPECT_EQ(calls, 0);
    FreeLibrary(library);
}

} // namespace
