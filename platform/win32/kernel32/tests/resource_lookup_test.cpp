// FindResource and its companions over the program's resources and a library's, by
// number, by "#n" and by name in any case; and the version information of both.
#include <windows.h>
#include <win32/module_resources.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string bytesOf(HMODULE module, LPCSTR name, LPCSTR type) {
    HRSRC found = FindResource(module, name, type);
    if (!found) return "<none>";
    HGLOBAL loaded = LoadResource(module, found);
    const char* data = static_cast<const char*>(LockResource(loaded));
    return data ? std::string(data, SizeofResource(module, found)) : "<unloaded>";
}

struct SampleLibrary {
    HMODULE module = LoadLibrary("w32sample");
    ~SampleLibrary() { FreeLibrary(module); }
};

} // namespace

TEST(ResourceLookup, FindsByNumberHashNumberAndNameInAnyCase) {
    HMODULE program = GetModuleHandle(nullptr);
    struct Case { LPCSTR name; LPCSTR type; std::string bytes; };
    const Case cases[] = {
        {MAKEINTRESOURCE(123), RT_RCDATA, "program"},
        {"#123", RT_RCDATA, "program"},
        {"#123", "#10", "program"},
        {"lower", "MYTYPE", std::string("\1\0\2\0", 4)},
        {"LOWER", "mytype", std::string("\1\0\2\0", 4)},
        {MAKEINTRESOURCE(7), "MyType", std::string("\7\0", 2)},
        {"#42", MAKEINTRESOURCE(300), "BB"},
        {"#0123", RT_RCDATA, "program"},
    };
    for (const Case& c : cases) EXPECT_EQ(bytesOf(program, c.name, c.type), c.bytes);
    EXPECT_EQ(bytesOf(nullptr, MAKEINTRESOURCE(123), RT_RCDATA), "program");

    for (auto [name, type] : {std::pair<LPCSTR, LPCSTR>{MAKEINTRESOURCE(124), RT_RCDATA}, {"#123", RT_BITMAP},
                              {"lowe", "MYTYPE"}, {"#12x", RT_RCDATA}, {"#", RT_RCDATA}, {"123", RT_RCDATA},
                              {"LOWER", MAKEINTRESOURCE(10)}}) {
        SetLastError(0);
        EXPECT_EQ(FindResource(program, name, type), nullptr);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
    EXPECT_EQ(FindResource(program, nullptr, RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(reinterpret_cast<HMODULE>(uintptr_t(0x7FFF0000)), "#123", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResourceEx(program, RT_RCDATA, "#123", 0x040C), FindResource(program, "#123", RT_RCDATA));
}

TEST(ResourceLookup, ALibraryHasItsOwnResourcesAndHandlesAreChecked) {
    SampleLibrary sample;
    ASSERT_NE(sample.module, nullptr);
    EXPECT_EQ(bytesOf(sample.module, "sampledata", RT_RCDATA), std::string("library\2\1", 9));
    EXPECT_EQ(FindResource(GetModuleHandle(nullptr), "SAMPLEDATA", RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(sample.module, "#123", RT_RCDATA), nullptr);

    HRSRC fromLibrary = FindResource(sample.module, "SAMPLEDATA", RT_RCDATA);
    EXPECT_EQ(LoadResource(GetModuleHandle(nullptr), fromLibrary), nullptr) << "a handle of another module";
    EXPECT_EQ(SizeofResource(GetModuleHandle(nullptr), fromLibrary), 0u);
    EXPECT_NE(LoadResource(nullptr, fromLibrary), nullptr) << "NULL: whichever module holds it";
    int notAResource = 0;
    EXPECT_EQ(LoadResource(sample.module, reinterpret_cast<HRSRC>(&notAResource)), nullptr);
    EXPECT_EQ(LoadResource(sample.module, nullptr), nullptr);
    EXPECT_EQ(FreeResource(LoadResource(sample.module, fromLibrary)), FALSE);

    // Templates lie on DWORD boundaries, as in a resource section, in their Windows layout.
    std::string dialog = bytesOf(sample.module, "sampledialog", RT_DIALOG);
    ASSERT_GE(dialog.size(), 26u);
    EXPECT_EQ(dialog.substr(0, 4), std::string("\1\0\xFF\xFF", 4)) << "DLGTEMPLATEEX";
    EXPECT_EQ(dialog.substr(12, 4), std::string("\0\0\xC8\x80", 4)) << "style with WS_CAPTION";
    HRSRC found = FindResource(sample.module, "SAMPLEDIALOG", RT_DIALOG);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(LockResource(LoadResource(sample.module, found))) % 4, 0u);
    EXPECT_EQ(bytesOf(sample.module, "SampleMenu", RT_MENU),
              std::string("\0\0\0\0\x80\0\2\0&\0F\0e\0r\0m\0e\0r\0\0\0", 24));
}

TEST(ResourceLookup, EveryResourceOfAModuleIsListed) {
    SampleLibrary sample;
    ASSERT_NE(sample.module, nullptr);
    const std::vector<Win32Resource> listed = win32ModuleResources(sample.module);
    auto holds = [&](LPCSTR name, LPCSTR type) {
        HRSRC found = FindResource(sample.module, name, type);
        return found && std::any_of(listed.begin(), listed.end(), [&](const Win32Resource& r) {
                   return r.data == reinterpret_cast<const Win32Resource*>(found)->data;
               });
    };
    EXPECT_TRUE(holds("SAMPLEDATA", RT_RCDATA));
    EXPECT_TRUE(holds("SAMPLEDIALOG", RT_DIALOG));
    EXPECT_TRUE(holds("SAMPLEMENU", RT_MENU));
    EXPECT_TRUE(holds(MAKEINTRESOURCE(1), RT_VERSION));
    for (const Win32Resource& r : listed) {
        const LPCSTR type = r.typeName ? r.typeName : MAKEINTRESOURCE(r.type);
        const LPCSTR name = r.name ? r.name : MAKEINTRESOURCE(r.id);
        EXPECT_NE(FindResource(sample.module, name, type), nullptr) << "each entry is found again";
    }
    EXPECT_FALSE(win32ModuleResources(nullptr).empty()) << "the program's own";
    EXPECT_TRUE(win32ModuleResources(reinterpret_cast<HMODULE>(uintptr_t(0x7FFF0000))).empty());
}

namespace {

std::string queryText(const std::vector<char>& block, const char* path) {
    LPVOID value = nullptr;
    UINT length = 99;
    if (!VerQueryValue(block.data(), path, &value, &length)) return "<none>";
    return std::string(static_cast<const char*>(value)) + "/" + std::to_string(length);
}

std::vector<char> versionBlock(const char* file) {
    DWORD handle = 1;
    DWORD size = GetFileVersionInfoSize(file, &handle);
    EXPECT_EQ(handle, 0u);
    if (!size) return {};
    std::vector<char> block(size);
    EXPECT_FALSE(GetFileVersionInfo(file, 0, size - 1, block.data())) << "one byte short";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_TRUE(GetFileVersionInfo(file, 0, size, block.data()));
    return block;
}

} // namespace

TEST(VersionInfo, ReadsFixedPartTranslationsAndStringsOfALibrary) {
    SampleLibrary sample;
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileName(sample.module, path, sizeof path), 0u);
    for (const char* file : {static_cast<const char*>(path), "W32SAMPLE.DLL"}) {
        std::vector<char> block = versionBlock(file);
        ASSERT_FALSE(block.empty()) << file;
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValue(block.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &length));
        EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
        EXPECT_EQ(fixed->dwSignature, DWORD(VS_FFI_SIGNATURE));
        EXPECT_EQ(fixed->dwFileVersionMS, 0x00020005u);
        EXPECT_EQ(fixed->dwFileVersionLS, 17u);
        EXPECT_EQ(fixed->dwFileType, DWORD(VFT_DLL));
        EXPECT_EQ(reinterpret_cast<char*>(fixed) - block.data(), 40) << "the wide layout's place";

        WORD* translation = nullptr;
        ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&translation), &length));
        ASSERT_EQ(length, 4u);
        EXPECT_EQ(translation[0], 0x040C);
        EXPECT_EQ(translation[1], 1252);

        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\CompanyName"), "\xC9" "chantillon SA/15");
        EXPECT_EQ(queryText(block, "\\stringfileinfo\\040c04e4\\FILEVERSION"), "2.5.0.17/9");
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\ProductVersion"), "2.5/4");
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\ProductVersion"), "2.5/4") << "asked again";
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\Comments"), "/0");
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\LegalTrademarks"), "<none>");
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040904E4\\CompanyName"), "<none>");
        EXPECT_EQ(queryText(block, "\\StringFileInfo\\040C04E4\\CompanyName\\More"), "<none>");
    }
}

TEST(VersionInfo, TheProgramAndModulesWithoutVersionInformation) {
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileName(nullptr, path, sizeof path), 0u);
    std::vector<char> block = versionBlock(path);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(queryText(block, "\\StringFileInfo\\04090000\\CompanyName"), "Programme/10");
    LPVOID value = nullptr;
    UINT length = 0;
    EXPECT_FALSE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));

    SetLastError(0);
    EXPECT_EQ(GetFileVersionInfoSize("KERNEL32.DLL", nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_EQ(GetFileVersionInfoSize("/nowhere/nothing.dll", nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileVersionInfoSize(nullptr, nullptr), 0u);
    EXPECT_FALSE(VerQueryValue(nullptr, "\\", &value, &length));
}
