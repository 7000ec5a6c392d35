// Settings read and written through the typed helpers, and the regional date and time texts
// of section "intl" of the user profile.
#include "cnavi/nav_utils.h"
#include "nav_test_folder.h"

#include <clocale>

using namespace cnavi;

namespace {

class SettingsTest : public NavFolderTest {
protected:
    std::string ini = at("NAVIG.INI");
};

TEST_F(SettingsTest, ADeclaredCountIsBoundByTheNumberedKeysTheSectionHolds)
{
    struct Case {
        const char* section;
        int count;
    };
    const Case cases[] = {
        {"[S]\nN=2147483647\n", 0},                        // a huge count, no item
        {"[S]\nN=2147483647\nITEM1=a\nITEM9=b\n", 9},      // up to the last numbered key
        {"[S]\nN=4\nITEM1=a\nITEM9=b\n", 4},               // the declared count when smaller
        {"[S]\nN=50\nitem3=a\nOTHER7=b\nITEMX=c\n", 3},   // any case; other keys count not
        {"[S]\nN=9\nNOM2=a\nARG5=b\n", 5},                 // the highest of every prefix
        {"[S]\nN=-4\nITEM1=a\n", 0},
        {"[S]\nITEM1=a\n", 0},                               // no count
        {"[S]\nN=9\nITEM99999999999999=a\n", 9},            // a number past an int's range
    };
    for (const Case& c : cases) {
        write(ini, c.section);
        EXPECT_EQ(IniDeclaredCount(ini.c_str(), "S", "N", {"ITEM", "NOM", "ARG"}), c.count) << c.section;
    }
    // More key names than one read of the section's names holds.
    std::string many = "[S]\nN=2147483647\n";
    for (int i = 1; i <= 3000; ++i) many += "ITEM" + std::to_string(i) + "=x\n";
    write(ini, many);
    EXPECT_EQ(IniDeclaredCount(ini.c_str(), "S", "N", {"ITEM"}), 3000);
}

TEST_F(SettingsTest, DecimalsReadDigitByDigit)
{
    write(ini, "[P]\nA=0.0500\nB=1.0764\nC=-1.5000\nD=5\nE=abc\nF=12.5xyz\nG=99999999999999999999999.5\n"
               "H=0.000000000000000000000000000001\nI=3,25\n");
    struct Case {
        const char* key;
        double value;
    } cases[] = {
        {"A", 0.05}, {"B", 1.0764}, {"C", -1.5}, {"D", 5}, {"E", 0}, {"F", 12.5},
        {"G", 99999999999999999999999.5},  // a long digit run does not wrap around
        {"H", 0}, {"I", 3},                // a comma is no decimal point
        {"MISSING", 2.7183},               // the default, as far as four decimals
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(IniGetDouble(ini.c_str(), "P", c.key, 2.718281828), c.value) << c.key;
}

TEST_F(SettingsTest, ValuesRoundTripWhateverTheHostLocale)
{
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");  // a host locale with a decimal comma, when installed
    IniWriteDouble(ini.c_str(), 1234.56789, "P", "D");
    IniWriteInt(ini.c_str(), -42, "P", "I");
    IniWriteString(ini.c_str(), "Marque A", "BRANDS", "MA");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(read(ini).find("D=1234.5679"), std::string::npos) << read(ini);
    EXPECT_EQ(IniGetInt(ini.c_str(), "P", "I", 0), -42);
    CString brand;
    GetBrandName(brand, "MA", ini.c_str());
    EXPECT_STREQ(brand, "Marque A");
    GetBrandName(brand, "ZZ", ini.c_str());
    EXPECT_STREQ(brand, "");

    IniWriteString(ini.c_str(), nullptr, "BRANDS", "MA");
    GetBrandName(brand, "MA", ini.c_str());
    EXPECT_STREQ(brand, "") << "a null value deletes the key";
    IniWriteString(ini.c_str(), nullptr, "P", nullptr);
    EXPECT_EQ(IniGetInt(ini.c_str(), "P", "I", 7), 7) << "a null key deletes the section";

    IniWriteString(ini.c_str(), std::string(300, 'x').c_str(), "P", "LONG");
    CString text;
    IniGetString(ini.c_str(), text, "P", "LONG", "");
    EXPECT_EQ(text.GetLength(), 255);
}

class DatesTest : public NavFolderTest {
protected:
    // The user profile's "intl" section, as the regional settings left it.
    static void intl(const char* key, const char* value) { ::WriteProfileString("intl", key, value); }
    CTime time{2024, 3, 7, 0, 5, 9};
};

TEST_F(DatesTest, LongDatePictures)
{
    struct Case {
        const char* picture;  // null: the key is missing
        const char* text;
    } cases[] = {
        {"dddd d MMMM yyyy", "Thursday 07 March 2024"},  // "%d" has two digits, as the C library of Windows writes it
        {"dd/MM/yy", "07/03/24"},
        {"ddd, MMM d", "Thu, Mar 07"},
        {"d 'de' MMMM", "07 '07e' March"},          // single quotes are plain characters, "d" in them a code
        {"\"Le\" d\"%\"M", "Le 07%03"},             // quoted text is copied; a quoted "%" is a character
        {"yyyy%d", "2024%07"},                      // so is one outside quotes
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        intl("sLongDate", c.picture);
        CString text = "old";
        FormatLongDate(time, text, TRUE);
        EXPECT_STREQ(text, c.text) << (c.picture ? c.picture : "(missing)");
    }
    EXPECT_STREQ(DateCodeFromPicture('D', 4), "%A");
    EXPECT_STREQ(DateCodeFromPicture('m', 2), "%m");
    EXPECT_STREQ(DateCodeFromPicture('Y', 3), "%Y");
    EXPECT_STREQ(DateCodeFromPicture('x', 1), "");
}

TEST_F(DatesTest, TimesInTwelveAndTwentyFourHours)
{
    struct Case {
        const char* iTime;
        const char* sTime;
        CTime when;
        BOOL seconds;
        const char* text;
    } cases[] = {
        {"0", ".", CTime(2024, 3, 7, 0, 5, 9), FALSE, "0.05am"},   // 12-hour mode keeps hour 0
        {"0", ".", CTime(2024, 3, 7, 12, 5, 9), FALSE, "12.05pm"},
        {"0", ".", CTime(2024, 3, 7, 23, 5, 9), TRUE, "11.05.09pm"},
        {"1", nullptr, CTime(2024, 3, 7, 23, 5, 9), TRUE, "23:05:09pm"},  // the suffix in 24-hour mode too
        {nullptr, "", CTime(2024, 3, 7, 9, 0, 0), FALSE, "9:00pm"},      // an empty separator reads ":"
    };
    intl("s1159", "am");
    intl("s2359", "pm");
    for (const Case& c : cases) {
        intl("iTime", c.iTime);
        intl("sTime", c.sTime);
        CString text;
        FormatTimeText(c.when, text, c.seconds);
        EXPECT_STREQ(text, c.text) << (c.iTime ? c.iTime : "-") << " " << c.when.GetHour();
    }
}

} // namespace
