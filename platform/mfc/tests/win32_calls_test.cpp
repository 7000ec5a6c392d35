// The members that go through the Win32 layer: string tables of the calling module,
// profile settings of the application, and file names as Windows finds them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "afxwin.h"

namespace {
BOOL WINAPI testEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// The test program registers itself as the libraries of the system do when loaded.
HINSTANCE testModule()
{
    static HINSTANCE instance = win32RegisterModule((const void*)&testEntry, testEntry, nullptr, 0);
    return instance;
}
} // namespace

TEST(StringTable, LoadsFromTheCallersModule)
{
    AfxWinInit(testModule(), NULL, (LPTSTR)"", 0);
    CString s;
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_STREQ(s, "Bonjour \xE0 tous");
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_TRUE(s.IsEmpty());
    CString byId(MAKEINTRESOURCE(100));
    EXPECT_STREQ(byId, "Bonjour \xE0 tous");
    CString formatted;
    formatted.Format(101, 3, "dix");
    EXPECT_STREQ(formatted, "3 \xE9l\xE9ment(s) sur dix");
}

TEST(Profile, SettingsGoToTheApplicationsProfileFile)
{
    CWinApp app("Profil");
    char windir[MAX_PATH];
    GetWindowsDirectory(windir, sizeof windir);
    std::filesystem::remove(std::filesystem::path(windir) / app.m_pszProfileName); // an earlier run's
    EXPECT_STREQ(app.GetProfileString("Section", "Cle", "defaut"), "defaut");
    EXPECT_EQ(app.GetProfileInt("Section", "Nombre", 42), 42u);
    EXPECT_TRUE(app.WriteProfileString("Section", "Cle", "VRAI"));
    EXPECT_TRUE(app.WriteProfileInt("Section", "Nombre", -5));
    EXPECT_STREQ(app.GetProfileString("Section", "Cle"), "VRAI");
    EXPECT_EQ(int(app.GetProfileInt("Section", "Nombre", 0)), -5);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(windir) / app.m_pszProfileName));
}

TEST(FileNames, AreFoundAsWindowsFindsThem)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("mfc_names_" + std::to_string(getpid()));
    fs::create_directories(dir / "Sub");
    std::ofstream(dir / "Sub" / "File.txt") << "x";
    CString windowsName = (dir.string() + "\\SUB\\file.TXT").c_str();
    CFile file;
    EXPECT_TRUE(file.Open(windowsName, CFile::modeRead));
    char c = 0;
    EXPECT_EQ(file.Read(&c, 1), 1u);
    EXPECT_EQ(c, 'x');
    fs::remove_all(dir);
}
