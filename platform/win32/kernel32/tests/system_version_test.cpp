// GetVersion and GetVersionEx: Windows NT 4.0, and the version a test asks for.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Puts the layer's own answer back whatever the test did.
struct ReportedVersion : ::testing::Test {
    ~ReportedVersion() override { win32SetReportedVersion(4, 0); }
};

OSVERSIONINFO versionInformation() {
    OSVERSIONINFO information{};
    information.dwOSVersionInfoSize = sizeof information;
    EXPECT_TRUE(GetVersionEx(&information));
    return information;
}

TEST_F(ReportedVersion, GetVersionExAnswersWhatGetVersionAnswersOnTheNtLine) {
    static_assert(sizeof(OSVERSIONINFO) == 148);
    const OSVERSIONINFO information = versionInformation();
    const DWORD version = GetVersion();
    EXPECT_EQ(information.dwMajorVersion, 4u);
    EXPECT_EQ(information.dwMinorVersion, 0u);
    EXPECT_EQ(information.dwMajorVersion, LOBYTE(LOWORD(version)));
    EXPECT_EQ(information.dwMinorVersion, HIBYTE(LOWORD(version)));
    EXPECT_EQ(information.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
    EXPECT_STREQ(information.szCSDVersion, "");
}

TEST_F(ReportedVersion, ASizeOtherThanTheStructuresIsRefused) {
    for (DWORD size : {0u, 147u, 149u, 156u}) {
        OSVERSIONINFO information{};
        information.dwOSVersionInfoSize = size;
        SetLastError(0);
        EXPECT_FALSE(GetVersionEx(&information)) << size;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER)) << size;
        EXPECT_EQ(information.dwMajorVersion, 0u) << size;
    }
    EXPECT_FALSE(GetVersionEx(nullptr));
}

TEST_F(ReportedVersion, ATestSettingMakesBothAnswerIt) {
    win32SetReportedVersion(5, 1);
    EXPECT_EQ(GetVersion(), 0x0105u);
    const OSVERSIONINFO information = versionInformation();
    EXPECT_EQ(information.dwMajorVersion, 5u);
    EXPECT_EQ(information.dwMinorVersion, 1u);
    EXPECT_EQ(information.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
    win32SetReportedVersion(4, 0);
    EXPECT_EQ(GetVersion(), 0x0004u);
}

} // namespace
