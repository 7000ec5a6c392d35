// Font settings of the profile, dates and times after the "intl" settings, and the
// program's version information.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/utilities.h"
#include "document_fixture.h"

namespace {

// A local time of the test's own time zone.
time_t localTimeOf(int year, int month, int day, int hour, int minute, int second) {
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return mktime(&t);
}

void setIntl(const char* key, const char* value) { WriteProfileString("intl", key, value); }

class RegionalSettings : public frameworktest::DocumentTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (const char* key : {"sLongDate", "sShortDate", "iTime", "sTime", "s1159", "s2359"})
            WriteProfileString("intl", key, NULL);
    }
};

TEST_F(RegionalSettings, DatePicturesBecomeTimeFormats) {
    struct Case { const char* picture; const char* expected; };
    const Case cases[] = {
        {"dd/MM/yyyy", "05/03/2026"},
        {"d/M/yy", "05/03/26"},                     // one letter still gives two digits
        {"dddd d MMMM yyyy", "Thursday 05 March 2026"},
        {"ddd MMM", "Thu Mar"},
        {"d\" de \"MMMM\" 100%\"y", "05 de March 100%26"},  // quoted text, percent kept
        {"yyyy-MM-dd x", "2026-03-05 x"},
    };
    time_t when = localTimeOf(2026, 3, 5, 14, 7, 9);
    for (const Case& c : cases) {
        setIntl("sShortDate", c.picture);
        CString out;
        FormatLocalDate(when, out, FALSE);
        EXPECT_STREQ(out, c.expected) << c.picture;
    }
    setIntl("sLongDate", "yyyy");
    CString out;
    FormatLocalDate(when, out, TRUE);
    EXPECT_STREQ(out, "2026");
    setIntl("sLongDate", "");
    FormatLocalDate(when, out, TRUE);
    EXPECT_STREQ(out, "") << "an empty picture gives an empty date";
}

TEST(DatePictureToFormat, GivesTheFieldForEachRun) {
    struct Case { char letter; int count; const char* expected; };
    const Case cases[] = {{'d', 1, "%d"}, {'D', 2, "%d"}, {'d', 3, "%a"}, {'d', 7, "%A"},
                          {'M', 2, "%m"}, {'m', 3, "%b"}, {'M', 4, "%B"}, {'y', 1, "%y"},
                          {'Y', 2, "%y"}, {'y', 3, "%Y"}, {'x', 2, ""}};
    for (const Case& c : cases) EXPECT_STREQ(DatePictureToFormat(c.letter, c.count), c.expected) << c.letter << c.count;
}

TEST_F(RegionalSettings, TimesFollowTheClockSeparatorAndSuffixes) {
    // The afternoon suffix is the one of every hour from noon on the 12-hour clock and of
    // every hour on the 24-hour clock, where the settings keep the 24-hour suffix in it.
    struct Case {
        const char* iTime; const char* sTime; const char* s1159; const char* s2359;
        int hour, minute, second; BOOL seconds; const char* expected;
    };
    const Case cases[] = {
        {"0", ".", "am", "pm", 0, 5, 0, FALSE, "0.05am"},        // five past midnight on the 12-hour clock
        {"0", ".", "am", "pm", 11, 59, 0, FALSE, "11.59am"},     // last minute before noon
        {"0", ".", "am", "pm", 12, 0, 1, TRUE, "12.00.01pm"},    // noon stays 12
        {"0", ".", "am", "pm", 13, 30, 0, FALSE, "1.30pm"},
        {"0", ".", "am", "pm", 23, 59, 59, TRUE, "11.59.59pm"},
        {"0", ":", "", "", 9, 0, 0, FALSE, "9:00"},              // empty suffixes add nothing
        {"0", ":", "", "", 15, 0, 0, FALSE, "3:00"},
        {"1", ":", "am", "h", 9, 0, 0, FALSE, "9:00h"},         // 24-hour clock, before noon
        {"1", ":", "am", "h", 0, 0, 0, FALSE, "0:00h"},         // midnight
        {"1", ":", "am", "h", 12, 0, 0, FALSE, "12:00h"},       // noon
        {"1", ":", "am", "h", 18, 45, 3, TRUE, "18:45:03h"},
        {"1", "", "am", "", 9, 5, 7, TRUE, "9:05:07"},           // empty separator falls back to ':'
        {nullptr, nullptr, "am", "h", 23, 4, 0, FALSE, "23:04h"}, // defaults: 24-hour clock, ':'
        {nullptr, nullptr, nullptr, nullptr, 23, 4, 0, FALSE, "23:04"}, // no suffix set
    };
    for (const Case& c : cases) {
        setIntl("iTime", c.iTime);
        setIntl("sTime", c.sTime);
        setIntl("s1159", c.s1159);
        setIntl("s2359", c.s2359);
        CString out;
        FormatLocalTime(localTimeOf(2026, 6, 1, c.hour, c.minute, c.second), out, c.seconds);
        EXPECT_STREQ(out, c.expected) << "iTime=" << (c.iTime ? c.iTime : "(none)") << " " << c.hour << ":"
                                      << c.minute;
    }
}

TEST_F(RegionalSettings, FontSettingsTakeProfileValuesAndDefaults) {
    theApp().WriteProfileString("PoliceEssai", NULL, NULL);
    LOGFONT font;
    std::memset(&font, 0x55, sizeof font);
    ASSERT_TRUE(LoadFontSettings("PoliceEssai", &font, -3, NULL, TRUE));
    EXPECT_EQ(font.lfHeight, 12);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfOutPrecision, 4);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    ASSERT_TRUE(LoadFontSettings("PoliceEssai", &font, 9, NULL, FALSE));
    EXPECT_EQ(font.lfHeight, 9);
    EXPECT_STREQ(font.lfFaceName, "Arial");

    theApp().WriteProfileInt("PoliceEssai", "height", -17);
    theApp().WriteProfileInt("PoliceEssai", "italic", 511);     // kept to its 8 bits
    theApp().WriteProfileInt("PoliceEssai", "weight", 700);
    theApp().WriteProfileString("PoliceEssai", "faceName", "Une police au nom bien trop long pour le champ");
    ASSERT_TRUE(LoadFontSettings("PoliceEssai", &font, 9, "Courier", FALSE));
    EXPECT_EQ(font.lfHeight, -17);
    EXPECT_EQ(font.lfItalic, 0xFF);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_STREQ(font.lfFaceName, "Une police au nom bien trop lon") << "cut to 31 characters";

    EXPECT_FALSE(LoadFontSettings(NULL, &font, 9, NULL, FALSE));
    EXPECT_FALSE(LoadFontSettings("PoliceEssai", NULL, 9, NULL, FALSE));
}

TEST(ReadVersionInfo, ReadsTheFirstTranslationsStrings) {
    CMapStringToString values;
    values.SetAt("stale", "x");
    ASSERT_TRUE(ReadVersionInfo(values));
    CString value;
    EXPECT_FALSE(values.Lookup("stale", value));
    EXPECT_FALSE(values.Lookup("Comments", value)) << "a key the resource lacks stays out";
    ASSERT_TRUE(values.Lookup("CompanyName", value));
    EXPECT_STREQ(value, "Automatismes R\xE9unis");
    ASSERT_TRUE(values.Lookup("FileVersion", value));
    EXPECT_STREQ(value, "1.0.0.7");
    EXPECT_FALSE(values.Lookup("ProductVersion", value));
    ASSERT_TRUE(values.Lookup("FileDescription", value));
    EXPECT_STREQ(value, "Concepteur de r\xE9seaux");
    EXPECT_EQ(values.GetCount(), 4) << "the keys the resource holds";
}

}  // namespace
