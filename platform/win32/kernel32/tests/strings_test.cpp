#include <windows.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

TEST(KernelStrings, CaseOfWindows1252Letters) {
    char text[] = "abc\xE9\xFF\x9A\xE6\xDF\xD7z";
    EXPECT_STREQ(CharUpper(text), "ABC\xC9\x9F\x8A\xC6\xDF\xD7Z") << "ß and × have no upper case";
    EXPECT_STREQ(AnsiLower(text), "abc\xE9\xFF\x9A\xE6\xDF\xD7z");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpper(MAKEINTRESOURCE(0xE0))), 0xC0u) << "one character in the low word";
    EXPECT_EQ(reinterpret_cast<uintptr_t>(AnsiLower(MAKEINTRESOURCE('Q'))), uintptr_t('q'));

    char counted[] = "\xE9t\xE9\0\xE9x";
    EXPECT_EQ(CharUpperBuff(counted, 5), 5u);
    EXPECT_EQ(std::string(counted, 6), std::string("\xC9T\xC9\0\xC9x", 6)) << "past the NUL, and no further than asked";
    EXPECT_EQ(CharLowerBuff(counted, 3), 3u);
    EXPECT_EQ(std::string(counted, 6), std::string("\xE9t\xE9\0\xC9x", 6));
}

TEST(KernelStrings, CopiesAreBoundedAndEnded) {
    char buffer[8];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(lstrcpyn(buffer, "abcdefghij", 5), buffer);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[5], 'x') << "nothing written past maxCount";
    lstrcpy(buffer, "ab");
    lstrcat(buffer, "cd");
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(lstrlen(buffer), 4);
    EXPECT_EQ(lstrlen(nullptr), 0);

    const char* s = "ab";
    EXPECT_EQ(CharNext(s), s + 1);
    EXPECT_EQ(CharNext(s + 2), s + 2) << "no step past the NUL";
    EXPECT_EQ(CharPrev(s, s + 1), s);
    EXPECT_EQ(CharPrev(s, s), s) << "no step before the start";
}

TEST(KernelStrings, WordSortOrder) {
    struct Case { const char* a; const char* b; int cmp; int cmpi; };
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "ABC", -1, 0},            // lower case first, equal without case
        {"a", "B", -1, -1},               // letters before case
        {"B", "a", 1, 1},
        {"e", "\xE9", -1, -1},            // accent breaks ties only
        {"\xE9t\xE9", "ete", 1, 1},
        {"\xE9tait", "etre", -1, -1},     // base letters decide before accents
        {"co-op", "coop", 1, 1},          // hyphen only counts at the end
        {"coop", "cop", -1, -1},
        {"10", "9", -1, -1},              // text, not numbers
        {"9", "a", -1, -1},               // digits before letters
        {" a", "a", -1, -1},              // punctuation before digits and letters
        {"\xE6", "ae", 1, 1},             // ligature sorts as two letters, accent after
        {"\xE6", "af", -1, -1},
        {"", "a", -1, -1},
        {"Zebra", "\xC9l\xE9phant", 1, 1},
        {"co-op", "coo-p", -1, -1},       // set-aside characters: the earlier place first,
        {"a-b", "a'b", 1, 1},             // then the lower character,
        {"a--b", "a-b", 1, 1},            // and fewer of them before more
        {"-ab", "Ab", -1, 1},             // case before set-aside characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lstrcmp(c.a, c.b), c.cmp) << c.a << " vs " << c.b;
        EXPECT_EQ(lstrcmp(c.b, c.a), -c.cmp) << c.b << " vs " << c.a;
        EXPECT_EQ(lstrcmpi(c.a, c.b), c.cmpi) << c.a << " vs " << c.b << " (no case)";
    }
}

TEST(KernelStrings, Windows1252AndUtf8) {
    const std::string ansi = "Caf\xE9 \x80 \x9C \x81";
    const std::string utf8 = win32AnsiToUtf8(ansi);
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xC5\x93 \xC2\x81");
    EXPECT_EQ(win32Utf8ToAnsi(utf8), ansi) << "every byte comes back";
    EXPECT_EQ(win32Utf8ToAnsi("\xE4\xB8\xAD|\xFF|\xC3"), "?|?|?") << "outside the code page or broken UTF-8";
}

TEST(ProcessAndTime, ClockAndIdentity) {
    SYSTEMTIME local{}, utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    EXPECT_GE(local.wYear, 2020);
    EXPECT_TRUE(local.wMonth >= 1 && local.wMonth <= 12 && local.wDay >= 1 && local.wDay <= 31);
    EXPECT_LT(local.wDayOfWeek, 7);
    EXPECT_LT(utc.wMilliseconds, 1000);
    EXPECT_EQ(local.wMinute % 15, utc.wMinute % 15) << "time zones differ by quarter hours";

    const DWORD before = GetTickCount();
    Sleep(20);
    EXPECT_GE(GetTickCount() - before, 19u);
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
    EXPECT_NE(GetCurrentProcess(), nullptr);
}

} // namespace

namespace {

TEST(EnvironmentStrings, NamesThatAreSetAreExpanded)
{
    setenv("NAV_TEST_FOLDER", "/opt/caf\xC3\xA9", 1);
    unsetenv("NAV_TEST_UNSET");
    struct Case {
        const char* source;
        const char* expanded;
    } cases[] = {
        {"%NAV_TEST_FOLDER%\\doc.pdf", "/opt/caf\xE9\\doc.pdf"},
        {"a%NAV_TEST_UNSET%b", "a%NAV_TEST_UNSET%b"},
        {"100% sure", "100% sure"},
        {"%%", "%%"},
        {"%NAV_TEST_FOLDER%%NAV_TEST_FOLDER%", "/opt/caf\xE9/opt/caf\xE9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char buffer[64];
        const DWORD needed = ExpandEnvironmentStrings(c.source, buffer, sizeof buffer);
        EXPECT_EQ(needed, strlen(c.expanded) + 1) << c.source;
        EXPECT_STREQ(buffer, c.expanded) << c.source;
    }
    char small[4] = "xyz";
    EXPECT_EQ(ExpandEnvironmentStrings("%NAV_TEST_FOLDER%", small, sizeof small), 10u);
    EXPECT_STREQ(small, "xyz") << "a buffer too small is left alone";
}

} // namespace
