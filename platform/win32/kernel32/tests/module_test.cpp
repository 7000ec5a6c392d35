// Modules: the program's handle, file names, run-time loading by Windows-style names,
// reference counts, DllMain order and binding by name and by export ordinal.
#include <windows.h>
#include <win32/program_libraries.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sample_library/sample_ids.h"

namespace {

struct ObservedEvent {
    std::string event;
    HINSTANCE module;
    std::string fileName;
    std::string greeting;
};
std::vector<ObservedEvent> observed;

std::string programFile() {
    char path[PATH_MAX];
    return realpath("/proc/self/exe", path) ? path : "";
}

std::string programFolder() {
    std::string file = programFile();
    return file.substr(0, file.find_last_of('/'));
}

std::string fileNameOf(HMODULE module) {
    char name[MAX_PATH * 4];
    DWORD length = GetModuleFileName(module, name, sizeof name);
    return std::string(name, length);
}

bool fitsIn32Bits(HMODULE module) { return reinterpret_cast<uintptr_t>(module) <= 0xFFFFFFFFu; }

} // namespace

// Called by the sample library's DllMain (found by name in this program).
extern "C" __attribute__((visibility("default"))) void sampleLibraryObserver(const char* event, HINSTANCE module,
                                                                            const char* fileName, const char* greeting) {
    observed.push_back({event, module, fileName, greeting});
}

TEST(ModuleHandle, TheProgramAnswersToNullAndToItsName) {
    HMODULE program = GetModuleHandle(nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(fitsIn32Bits(program));
    EXPECT_EQ(fileNameOf(nullptr), programFile());
    EXPECT_EQ(fileNameOf(program), programFile());
    for (const char* name : {"kernel32_tests", "KERNEL32_TESTS.EXE", "c:\\bin\\Kernel32_Tests.exe"})
        EXPECT_EQ(GetModuleHandle(name), program) << name;
}

TEST(ModuleHandle, FindsALinkedLibraryByItsWindowsName) {
    HMODULE kernel = GetModuleHandle("KERNEL32.DLL");
    ASSERT_NE(kernel, nullptr);
    EXPECT_TRUE(fitsIn32Bits(kernel));
    EXPECT_EQ(GetModuleHandle("kernel32"), kernel);
    EXPECT_EQ(fileNameOf(kernel), programFolder() + "/libkernel32.so");

    SetLastError(0);
    EXPECT_EQ(GetModuleHandle("NOSUCH.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
}

TEST(ModuleFileName, TruncatesAsWindowsDoes) {
    const std::string full = programFile();
    const DWORD length = DWORD(full.size());
    struct Case { DWORD size; DWORD result; std::string text; DWORD error; };
    const Case cases[] = {
        {length + 10, length, full, 0},
        {length + 1, length, full, 0},
        {length, length, full.substr(0, length - 1), ERROR_INSUFFICIENT_BUFFER},
        {5, 5, full.substr(0, 4), ERROR_INSUFFICIENT_BUFFER},
        {1, 1, "", ERROR_INSUFFICIENT_BUFFER},
        {0, 0, "untouched", ERROR_INSUFFICIENT_BUFFER},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(length + 16, 'x');
        strcpy(buffer.data(), "untouched");
        SetLastError(0);
        EXPECT_EQ(GetModuleFileName(nullptr, buffer.data(), c.size), c.result) << "size " << c.size;
        EXPECT_EQ(std::string(buffer.data()), c.text) << "size " << c.size;
        EXPECT_EQ(GetLastError(), c.error) << "size " << c.size;
        EXPECT_EQ(buffer[std::max<DWORD>(c.size, 10)], 'x') << "wrote past size " << c.size;
    }

    char name[16];
    SetLastError(0);
    EXPECT_EQ(GetModuleFileName(reinterpret_cast<HMODULE>(0x7FFF0000), name, sizeof name), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
}

TEST(LoadLibrary, LoadsOnceUnderEveryFormOfItsNameAndUnloadsAtTheLastFree) {
    observed.clear();
    const std::string expectedFile = programFolder() + "/libw32sample.so";
    const std::string windowsPath = "C:" + programFolder() + "/W32SAMPLE.DLL";
    std::string backslashed = windowsPath;
    for (char& c : backslashed)
        if (c == '/') c = '\\';
    const std::vector<std::string> names = {"w32sample", "W32Sample.DLL", "libw32sample.so", backslashed, expectedFile};

    std::vector<HMODULE> handles;
    for (const std::string& name : names) {
        handles.push_back(LoadLibrary(name.c_str()));
        ASSERT_NE(handles.back(), nullptr) << name;
        EXPECT_EQ(handles.back(), handles.front()) << name;
    }
    HMODULE sample = handles.front();
    EXPECT_TRUE(fitsIn32Bits(sample));
    EXPECT_EQ(fileNameOf(sample), expectedFile);
    EXPECT_EQ(GetModuleHandle("W32SAMPLE.DLL"), sample);

    // DllMain ran once, after the module's file and strings were in place.
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_EQ(observed[0].event, "attach");
    EXPECT_EQ(observed[0].module, sample);
    EXPECT_EQ(observed[0].fileName, expectedFile);
    EXPECT_EQ(observed[0].greeting, "Bonjour depuis l'\xE9" "chantillon");
    auto instance = reinterpret_cast<HINSTANCE (*)()>(GetProcAddress(sample, "sampleInstance"));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance(), sample);

    for (size_t i = 0; i + 1 < handles.size(); ++i) EXPECT_TRUE(FreeLibrary(sample));
    EXPECT_EQ(observed.size(), 1u) << "unloaded while still referenced";
    EXPECT_EQ(fileNameOf(sample), expectedFile);

    EXPECT_TRUE(FreeLibrary(sample));
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[1].event, "detach");
    EXPECT_EQ(observed[1].fileName, expectedFile) << "the module must still be known to its DllMain";
    EXPECT_EQ(observed[1].greeting, observed[0].greeting);

    // The handle is dead and is not given to the next load.
    EXPECT_EQ(GetModuleFileName(sample, nullptr, 0), 0u);
    EXPECT_EQ(GetModuleHandle("w32sample"), nullptr);
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(sample));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    HMODULE again = LoadLibrary("w32sample");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, sample);
    EXPECT_TRUE(FreeLibrary(again));
}

TEST(LoadLibrary, RefusesWhatItCannotFind) {
    const std::string missingInFolder = programFolder() + "/NOSUCH.DLL";
    for (const char* name : {"nosuch", "NOSUCH.DLL", "/nowhere/w32sample.dll", missingInFolder.c_str(), ""}) {
        SetLastError(0);
        EXPECT_EQ(LoadLibrary(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND)) << name;
    }
    EXPECT_EQ(LoadLibrary(nullptr), nullptr);
}

TEST(LoadLibrary, AModuleTheProgramIsLinkedWithStaysLoaded) {
    HMODULE kernel = LoadLibrary("KERNEL32.DLL");
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(kernel, GetModuleHandle("kernel32"));
    EXPECT_TRUE(FreeLibrary(kernel));
    EXPECT_TRUE(FreeLibrary(kernel)) << "more frees than loads leave a linked module alone";
    EXPECT_EQ(GetModuleHandle("kernel32"), kernel);
    EXPECT_NE(GetProcAddress(kernel, "GetLastError"), nullptr);
}

TEST(GetProcAddress, BindsByNameAndByOrdinalWithinTheModuleOnly) {
    HMODULE sample = LoadLibrary("W32SAMPLE.DLL");
    ASSERT_NE(sample, nullptr);
    auto byName = reinterpret_cast<int (*)(int, int)>(GetProcAddress(sample, "sampleAdd"));
    auto byOrdinal = reinterpret_cast<int (*)(int, int)>(GetProcAddress(sample, MAKEINTRESOURCE(1)));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byOrdinal, byName);
    EXPECT_EQ(byOrdinal(2, 3), 5);
    EXPECT_EQ(GetProcAddress(sample, MAKEINTRESOURCE(7)), GetProcAddress(sample, "sampleInstance"));

    struct Miss { const char* name; const char* why; };
    const Miss misses[] = {
        {MAKEINTRESOURCE(2), "an ordinal the table does not list"},
        {MAKEINTRESOURCE(0), "ordinal 0"},
        {MAKEINTRESOURCE(9), "an ordinal whose function the library lacks"},
        {"sampleSubtract", "a name the library does not export"},
        {"GetModuleFileName", "a function of a library the module uses"},
        {nullptr, "no name"},
    };
    for (const Miss& miss : misses) {
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(sample, miss.name), nullptr) << miss.why;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND)) << miss.why;
    }
    EXPECT_TRUE(FreeLibrary(sample));

    SetLastError(0);
    EXPECT_EQ(GetProcAddress(sample, "sampleAdd"), nullptr) << "unloaded";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
}

// A library named by data is taken from the program's folder only: the loader's search
// path (which finds the C library) and every other folder are refused like a missing file.
TEST(ProgramLibrary, IsLoadedFromTheProgramsFolderOnly) {
    const std::string inProgramFolder = "C:" + programFolder() + "/W32SAMPLE.DLL";
    for (const std::string& name : {std::string("w32sample"), std::string("W32SAMPLE.DLL"), inProgramFolder,
                                    programFolder() + "/../" + programFolder().substr(programFolder().rfind('/') + 1) +
                                        "/libw32sample.so"}) {
        HMODULE sample = win32LoadProgramLibrary(name.c_str());
        ASSERT_NE(sample, nullptr) << name;
        EXPECT_EQ(fileNameOf(sample), programFolder() + "/libw32sample.so") << name;
        EXPECT_TRUE(FreeLibrary(sample));
    }

    // The same library beside this test's own files, outside the program's folder.
    const std::string elsewhere = testing::TempDir() + "program_library_elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::copy_file(programFolder() + "/libw32sample.so", elsewhere + "/libw32sample.so",
                               std::filesystem::copy_options::overwrite_existing);
    HMODULE library = LoadLibrary("libc.so.6");
    ASSERT_NE(library, nullptr) << "the search path does find the C library";
    FreeLibrary(library);
    struct Refused { std::string name; const char* why; };
    const Refused refused[] = {
        {"libc.so.6", "found only through the loader's search path"},
        {"libm.so.6", "found only through the loader's search path"},
        {elsewhere + "/libw32sample.so", "another folder"},
        {"sub/w32sample", "a folder under the program's"},
        {"nosuch", "missing"},
        {"..", "not a file name"},
        {"", "empty"},
    };
    for (const Refused& r : refused) {
        SetLastError(0);
        EXPECT_EQ(win32LoadProgramLibrary(r.name.c_str()), nullptr) << r.name << ": " << r.why;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND)) << r.name;
    }
    EXPECT_EQ(win32LoadProgramLibrary(nullptr), nullptr);
    std::filesystem::remove_all(elsewhere);
}
