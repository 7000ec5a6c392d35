// Dates and times through the exported functions, with the "intl" settings of the test's
// own profile.
#include "clockfmt/clockfmt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

// Replaces the profile's "intl" section with `settings` and has the library read it.
void useSettings(const Settings& settings) {
    WriteProfileString("intl", nullptr, nullptr);
    for (const auto& [key, value] : settings) {
        ASSERT_TRUE(WriteProfileString("intl", key, value)) << key;
    }
    TimeResetInternational();
}

tm brokenDown(int year, int month, int day, int weekDay, int hour = 0, int minute = 0, int second = 0) {
    tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_wday = weekDay;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

std::string formatDate(const tm& time, UINT flags) {
    char buffer[CLOCKFMT_RESULT_SIZE];
    EXPECT_EQ(TimeFormatDate(buffer, &time, flags), buffer);
    return buffer;
}

std::string formatTime(const tm& time, UINT flags) {
    char buffer[CLOCKFMT_RESULT_SIZE];
    EXPECT_EQ(TimeFormatTime(buffer, &time, flags), buffer);
    return buffer;
}

const tm sunday13December2026 = brokenDown(2026, 12, 13, 0);

TEST(ClockfmtShortDate, FollowsThePicture) {
    struct Case {
        const char* picture;
        tm date;
        const char* expected;
    } cases[] = {
        {"dd/MM/yyyy", sunday13December2026, "13/12/2026"},
        {"yy-M-d", sunday13December2026, "26-12-13"},
        {"M/d/yy", sunday13December2026, "12/13/26"},
        {"d.M.yyyy", brokenDown(2005, 3, 5, 6), "5.3.2005"},
        {"dd.MM.yy", brokenDown(2005, 3, 5, 6), "05.03.05"},
        // The full year, on both sides of the old 1970 pivot and far from it.
        {"dd/MM/yyyy", brokenDown(2070, 1, 1, 3), "01/01/2070"},
        {"dd/MM/yyyy", brokenDown(1969, 12, 31, 3), "31/12/1969"},
        {"yyyy-MM-dd", brokenDown(1850, 7, 14, 0), "1850-07-14"},
        {"MM/dd/yyyy", brokenDown(12026, 7, 14, 0), "07/14/12026"},
        {"yy/MM/dd", brokenDown(1900, 1, 2, 2), "00/01/02"},
        // A picture ending in its last 'M' or without one separates with '/'.
        {"yyyy dd MM", sunday13December2026, "2026/12/13"},
        {"ddMM", sunday13December2026, "13/12/26"},
        {"yyyy", sunday13December2026, "2026/12/13"},
        {"", sunday13December2026, "12/13/26"},
        // Only the first 11 characters are kept: the 'M' run ends with the picture.
        {"dd/   MMMMMMMMMMM-yyyy", sunday13December2026, "13/12/26"},
    };
    for (const Case& c : cases) {
        useSettings({{"sShortDate", c.picture}});
        EXPECT_EQ(formatDate(c.date, CLOCKFMT_SHORT_DATE), c.expected) << c.picture;
    }
}

TEST(ClockfmtLongDate, FollowsThePictureWithFrenchNames) {
    struct Case {
        const char* picture;
        tm date;
        UINT flags;
        const char* expected;
    } cases[] = {
        {"dddd d MMMM yyyy", sunday13December2026, 0, "Dimanche 13 D\xE9" "cembre 2026"},
        {"dddd d MMMM yyyy", sunday13December2026, CLOCKFMT_NO_DAY_NAME, "13 D\xE9" "cembre 2026"},
        {"ddd', 'MMMM' 'dd', 'yyyy", brokenDown(2026, 2, 3, 2), 0, "Mar, F\xE9vrier 03, 2026"},
        {"ddd d MMM yy", brokenDown(2026, 8, 15, 6), 0, "Sam 15 Ao\xFB 26"},
        {"MMM dd yyyy", brokenDown(2026, 2, 3, 2), 0, "Fev 03 2026"},
        {"d/M/yy", brokenDown(2005, 1, 5, 3), 0, "5/1/5"},
        {"dd/MM/yyyy", brokenDown(2005, 1, 5, 3), 0, "05/01/2005"},
        {"yyyy MMMM d", brokenDown(2069, 8, 1, 4), 0, "2069 Ao\xFBt 1"},
        {"d MMMM yyyy", brokenDown(2070, 8, 1, 5), 0, "1 Ao\xFBt 2070"},
        {"d MMMM yyyy", brokenDown(1969, 8, 1, 5), 0, "1 Ao\xFBt 1969"},
        {"dddd, yyyy.MM.dd", brokenDown(2026, 6, 1, 1), 0, "Lundi, 2026.06.01"},
        // A quoted literal is taken without its quotes; one before the fields is left out.
        {"'le' d MMMM yyyy", sunday13December2026, 0, "13 D\xE9" "cembre 2026"},
        {"d' de 'MMMM' de 'yyyy", sunday13December2026, 0, "13 de D\xE9" "cembre de 2026"},
        // An unknown first character, or none, falls back to the default picture.
        {"X d MMMM yyyy", sunday13December2026, 0, "Dim, D\xE9" "cembre 13, 2026"},
        {"", sunday13December2026, CLOCKFMT_NO_DAY_NAME, "D\xE9" "cembre 13, 2026"},
        // A field the picture lacks is left out.
        {"MMMM yyyy", sunday13December2026, 0, "D\xE9" "cembre 2026"},
    };
    for (const Case& c : cases) {
        useSettings({{"sLongDate", c.picture}});
        EXPECT_EQ(formatDate(c.date, c.flags), c.expected) << c.picture;
    }
}

TEST(ClockfmtTime, FollowsTheClockSettings) {
    const Settings twelveHours = {{"iTime", "0"}, {"iTLzero", "0"}};
    const Settings padded = {{"iTime", "0"}, {"iTLzero", "1"}};
    const Settings twentyFour = {{"iTime", "1"}, {"iTLzero", "1"}};
    const Settings french = {{"iTime", "0"}, {"iTLzero", "0"}, {"sTime", "h."},
                             {"s1159", "matin"}, {"s2359", "soir"}};
    struct Case {
        const Settings* settings;
        int hour, minute, second;
        UINT flags;
        const char* expected;
    } cases[] = {
        {&twelveHours, 0, 5, 9, 0, "12:05:09 AM"},
        {&twelveHours, 13, 0, 0, 0, "1:00:00 PM"},
        {&twelveHours, 12, 0, 0, 0, "12:00:00 PM"},
        {&twelveHours, 11, 59, 59, 0, "11:59:59 AM"},
        {&twelveHours, 13, 0, 0, CLOCKFMT_24_HOUR, "13:00:00"},
        {&twelveHours, 13, 7, 0, CLOCKFMT_NO_SECONDS, "1:07 PM"},
        {&padded, 9, 5, 7, 0, "09:05:07 AM"},
        {&padded, 9, 5, 7, CLOCKFMT_24_HOUR | CLOCKFMT_NO_SECONDS, "09:05"},
        {&twentyFour, 0, 0, 0, 0, "00:00:00"},
        {&twentyFour, 23, 59, 59, CLOCKFMT_NO_SECONDS, "23:59"},
        // One character of separator and four of each suffix are kept.
        {&french, 9, 5, 7, 0, "9h05h07 mati"},
        {&french, 21, 5, 7, 0, "9h05h07 soir"},
        // No settings at all: the defaults.
        {nullptr, 9, 5, 7, 0, "09:05:07 AM"},
    };
    for (const Case& c : cases) {
        useSettings(c.settings ? *c.settings : Settings{});
        tm time = brokenDown(2026, 12, 13, 0, c.hour, c.minute, c.second);
        EXPECT_EQ(formatTime(time, c.flags), c.expected) << c.hour << ":" << c.minute;
    }
}

TEST(ClockfmtSettings, DefaultsWithoutAnIntlSection) {
    useSettings({});
    EXPECT_EQ(formatDate(sunday13December2026, CLOCKFMT_SHORT_DATE), "12/13/26");
    EXPECT_EQ(formatDate(sunday13December2026, 0), "Dim, D\xE9" "cembre 13, 2026");
}

// In a process of its own, where the library was never used: the first call reads the
// settings without any TimeResetInternational.
TEST(ClockfmtSettingsDeathTest, ReadWhenTheLibraryIsFirstUsed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteProfileString("intl", nullptr, nullptr);
    WriteProfileString("intl", "sTime", ".");
    WriteProfileString("intl", "iTLzero", "0");
    EXPECT_EXIT(
        {
            tm time = brokenDown(2026, 12, 13, 0, 9, 5, 7);
            char buffer[CLOCKFMT_RESULT_SIZE];
            TimeFormatTime(buffer, &time, CLOCKFMT_24_HOUR);
            std::exit(std::strcmp(buffer, "9.05.07") == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

struct ShownBox {
    std::string text, caption;
    UINT type = 0;
    int count = 0;
};
ShownBox shown;

int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    shown = {text, caption, type, shown.count + 1};
    return IDOK;
}

TEST(ClockfmtMissingTime, ReportedAndReplacedByTheLast32BitSecond) {
    useSettings({{"iTime", "1"}, {"sShortDate", "yyyy-MM-dd"}});
    time_t last = 2147483647;
    tm expected{};
    ASSERT_NE(localtime_r(&last, &expected), nullptr);

    MessageBoxHook previous = win32SetMessageBoxHook(recordBox);
    shown = {};
    char buffer[CLOCKFMT_RESULT_SIZE];
    std::string date = TimeFormatDate(buffer, nullptr, CLOCKFMT_SHORT_DATE);
    std::string time = TimeFormatTime(buffer, nullptr, 0);
    win32SetMessageBoxHook(previous);

    EXPECT_EQ(shown.count, 2);
    EXPECT_EQ(shown.caption, "CLOCKFMT.DLL");
    EXPECT_EQ(shown.text, "System Date must be set before Jan 18 2038 19:14:07");
    EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(date, formatDate(expected, CLOCKFMT_SHORT_DATE));
    EXPECT_EQ(time, formatTime(expected, 0));
}

TEST(ClockfmtCurrentTime, IsTheLocalClockFormatted) {
    useSettings({{"iTime", "1"}, {"sShortDate", "yyyy-MM-dd"}});
    for (UINT flags : {0u, 1u}) {
        auto now = [flags](bool date) {
            time_t seconds = std::time(nullptr);
            tm local{};
            localtime_r(&seconds, &local);
            return date ? formatDate(local, flags) : formatTime(local, flags);
        };
        char buffer[CLOCKFMT_RESULT_SIZE];
        std::string before = now(true);
        std::string date = TimeGetCurDate(buffer, flags);
        std::string after = now(true);
        EXPECT_TRUE(date == before || date == after) << date;
        before = now(false);
        std::string time = TimeGetCurTime(buffer, flags);
        after = now(false);
        EXPECT_TRUE(time == before || time == after) << time;
    }
}

// Extreme fields and the longest settings stay inside the caller's 80 bytes.
TEST(ClockfmtLimits, ResultsStayWithinTheBuffer) {
    useSettings({{"sLongDate", "dddd'''''''''''''''''''''''''''''' MMMM 'abcdefghijklmnopqrstuvwxyzabcdef'"},
                 {"s1159", "WXYZ"}, {"iTime", "0"}});
    tm extreme{};
    extreme.tm_year = 2147483647;
    extreme.tm_mon = -5;
    extreme.tm_mday = -2147483647 - 1;
    extreme.tm_wday = 99;
    extreme.tm_hour = -2147483647 - 1;
    extreme.tm_min = 2147483647;
    extreme.tm_sec = -1;
    for (UINT flags = 0; flags < 4; ++flags) {
        char buffer[CLOCKFMT_RESULT_SIZE + 16];
        std::memset(buffer, 'x', sizeof buffer);
        TimeFormatDate(buffer, &extreme, flags);
        EXPECT_LT(std::strlen(buffer), static_cast<size_t>(CLOCKFMT_RESULT_SIZE));
        TimeFormatTime(buffer, &extreme, flags);
        EXPECT_LT(std::strlen(buffer), static_cast<size_t>(CLOCKFMT_RESULT_SIZE));
        EXPECT_EQ(std::string(buffer + CLOCKFMT_RESULT_SIZE, 16), std::string(16, 'x'));
    }
    EXPECT_EQ(formatDate(extreme, CLOCKFMT_SHORT_DATE), "-4/-2147483648/47");
}

} // namespace
