// Toolhelp32 snapshots of this user's processes and of a process's modules, as Windows
// documents them: the idle process first, First/Next walks, sizes checked, the functions
// found in KERNEL32 by name.
#include <tlhelp32.h>

#include "process_child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SnapshotHandle {
    HANDLE handle;
    explicit SnapshotHandle(DWORD flags, DWORD id = 0) : handle(CreateToolhelp32Snapshot(flags, id)) {}
    ~SnapshotHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

std::vector<PROCESSENTRY32> processesOf(HANDLE snapshot) {
    std::vector<PROCESSENTRY32> entries;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        entries.push_back(entry);
    return entries;
}

std::vector<MODULEENTRY32> modulesOf(HANDLE snapshot) {
    std::vector<MODULEENTRY32> entries;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry))
        entries.push_back(entry);
    return entries;
}

std::string programOfThisProcess() {
    char path[MAX_PATH];
    return GetModuleFileName(nullptr, path, sizeof path) ? path : "";
}

const PROCESSENTRY32* findProcess(const std::vector<PROCESSENTRY32>& entries, DWORD id) {
    for (const PROCESSENTRY32& entry : entries)
        if (entry.th32ProcessID == id) return &entry;
    return nullptr;
}

TEST(Toolhelp32, TheProcessListBeginsWithTheIdleProcessThenThisUsersInIdOrder) {
    kernel_tests::WaitingChild child;
    ASSERT_TRUE(child.running());
    SnapshotHandle snapshot(TH32CS_SNAPPROCESS);
    ASSERT_NE(snapshot.handle, INVALID_HANDLE_VALUE);
    const std::vector<PROCESSENTRY32> entries = processesOf(snapshot.handle);
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].th32ProcessID, 0u);
    EXPECT_STREQ(entries[0].szExeFile, "[System Process]");
    for (size_t i = 2; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].th32ProcessID, entries[i].th32ProcessID);

    const PROCESSENTRY32* self = findProcess(entries, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->szExeFile, programOfThisProcess());
    EXPECT_GE(self->cntThreads, 1u);
    const PROCESSENTRY32* started = findProcess(entries, child.id());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->szExeFile, kernel_tests::WaitingChild::programPath());
    EXPECT_EQ(started->th32ParentProcessID, GetCurrentProcessId());
    EXPECT_EQ(started->dwSize, sizeof(PROCESSENTRY32));
}

TEST(Toolhelp32, FirstStartsTheWalkAgainAndNextEndsWithNoMoreFiles) {
    SnapshotHandle snapshot(TH32CS_SNAPPROCESS);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    ASSERT_TRUE(Process32First(snapshot.handle, &entry));
    while (Process32Next(snapshot.handle, &entry)) {
    }
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_FALSE(Process32Next(snapshot.handle, &entry));
    ASSERT_TRUE(Process32First(snapshot.handle, &entry));
    EXPECT_EQ(entry.th32ProcessID, 0u);
}

TEST(Toolhelp32, AModuleSnapshotListsTheProgramFirstAndTheLibrariesItMapped) {
    SnapshotHandle snapshot(TH32CS_SNAPMODULE, 0);
    ASSERT_NE(snapshot.handle, INVALID_HANDLE_VALUE);
    const std::vector<MODULEENTRY32> modules = modulesOf(snapshot.handle);
    ASSERT_FALSE(modules.empty());
    const std::string program = programOfThisProcess();
    EXPECT_EQ(modules[0].szExePath, program);
    EXPECT_EQ(std::string(modules[0].szModule), program.substr(program.rfind('/') + 1));
    char kernelPath[MAX_PATH];
    ASSERT_TRUE(GetModuleFileName(GetModuleHandle("KERNEL32.DLL"), kernelPath, sizeof kernelPath));
    bool kernelListed = false;
    for (const MODULEENTRY32& module : modules) {
        EXPECT_EQ(module.th32ProcessID, GetCurrentProcessId());
        EXPECT_EQ(reinterpret_cast<BYTE*>(module.hModule), module.modBaseAddr);
        EXPECT_GT(module.modBaseSize, 0u);
        kernelListed = kernelListed || std::string(module.szExePath) == kernelPath;
    }
    EXPECT_TRUE(kernelListed);
}

TEST(Toolhelp32, AChildsModulesBeginWithItsProgram) {
    kernel_tests::WaitingChild child;
    ASSERT_TRUE(child.running());
    SnapshotHandle snapshot(TH32CS_SNAPMODULE, child.id());
    ASSERT_NE(snapshot.handle, INVALID_HANDLE_VALUE);
    const std::vector<MODULEENTRY32> modules = modulesOf(snapshot.handle);
    ASSERT_FALSE(modules.empty());
    EXPECT_EQ(modules[0].szExePath, kernel_tests::WaitingChild::programPath());
    EXPECT_STREQ(modules[0].szModule, "cat");
}

TEST(Toolhelp32, WrongSizesHandlesAndProcessesAreRefused) {
    SnapshotHandle processes(TH32CS_SNAPPROCESS);
    PROCESSENTRY32 process{};
    process.dwSize = 296;  // Windows's 32-bit size: smaller than this layout's
    EXPECT_FALSE(Process32First(processes.handle, &process));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_LENGTH));
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    EXPECT_FALSE(Module32First(processes.handle, &module)) << "a process snapshot holds no modules";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));

    HANDLE notASnapshot = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId());
    ASSERT_NE(notASnapshot, nullptr);
    process.dwSize = sizeof process;
    EXPECT_FALSE(Process32First(notASnapshot, &process));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    CloseHandle(notASnapshot);

    SetLastError(0);
    EXPECT_EQ(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0x7FFFFFF0u), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(Toolhelp32, TheFunctionsAreFoundInKernel32ByName) {
    HMODULE kernel = GetModuleHandle("KERNEL32.DLL");
    ASSERT_NE(kernel, nullptr);
    for (const char* name : {"CreateToolhelp32Snapshot", "Process32First", "Process32Next", "Module32First",
                             "Module32Next", "OpenProcess", "GetVersionEx"})
        EXPECT_NE(GetProcAddress(kernel, name), nullptr) << name;
}

} // namespace
