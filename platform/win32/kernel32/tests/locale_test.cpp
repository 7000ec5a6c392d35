#include <windows.h>
#include <win32/user_language.h>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "user_language_setting.h"

namespace {

std::string localeInfo(LCID locale, LCTYPE type) {
    char text[128] = {};
    const int written = GetLocaleInfo(locale, type, text, sizeof text);
    EXPECT_EQ(written, written ? int(std::strlen(text)) + 1 : 0);
    return written ? text : "<none>";
}

TEST(Locale, IdentifierMacrosSplitAndJoin) {
    EXPECT_EQ(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN), 0x0C0C);
    EXPECT_EQ(PRIMARYLANGID(0xFC0C), 0x0C) << "the low 10 bits";
    EXPECT_EQ(SUBLANGID(0xFC0C), 0x3F) << "the upper 6 bits";
    EXPECT_EQ(SUBLANGID(MAKELANGID(0x3FF, 62)), 62);
    EXPECT_EQ(MAKELCID(0x040C, SORT_DEFAULT), 0x0000040Cu);
    EXPECT_EQ(LANGIDFROMLCID(0x0001040A), 0x040A);
    EXPECT_EQ(LOCALE_USER_DEFAULT, 0x0400u);
    EXPECT_EQ(LOCALE_SYSTEM_DEFAULT, 0x0800u);
}

TEST(Locale, InfoGivesNamesAndIdentifier) {
    struct Case { LCID locale; const char* name; const char* english; const char* id; };
    const Case cases[] = {
        {0x040C, "French (France)", "French", "040c"},
        {0x0409, "English (United States)", "English", "0409"},
        {0x0C0C, "French (Canada)", "French", "0c0c"},
        {0x0807, "German (Switzerland)", "German", "0807"},
        {0x0414, "Norwegian, Bokm\xE5l (Norway)", "Norwegian (Bokm\xE5l)", "0414"},
        {0x4009, "English (India)", "English", "4009"},
        {0x000C, "French (France)", "French", "040c"},                      // neutral sub-language
        {LOCALE_USER_DEFAULT, "French (France)", "French", "040c"},         // the layer's default
        {LOCALE_SYSTEM_DEFAULT, "French (France)", "French", "040c"},
        {LOCALE_NEUTRAL, "French (France)", "French", "040c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localeInfo(c.locale, LOCALE_SLANGUAGE), c.name) << std::hex << c.locale;
        EXPECT_EQ(localeInfo(c.locale, LOCALE_SENGLANGUAGE), c.english) << std::hex << c.locale;
        EXPECT_EQ(localeInfo(c.locale, LOCALE_ILANGUAGE | LOCALE_NOUSEROVERRIDE), c.id) << std::hex << c.locale;
    }
}

TEST(Locale, InfoBufferRulesAndRefusals) {
    EXPECT_EQ(GetLocaleInfo(0x040C, LOCALE_SLANGUAGE, nullptr, 0), 16) << "size with the NUL";
    char text[16];
    memset(text, '#', sizeof text);
    EXPECT_EQ(GetLocaleInfo(0x040C, LOCALE_SLANGUAGE, text, 0), 16);
    EXPECT_EQ(text[0], '#') << "size 0 writes nothing";
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfo(0x040C, LOCALE_SLANGUAGE, text, 15), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(text[0], '#') << "a short buffer gets nothing";
    EXPECT_EQ(GetLocaleInfo(0x040C, LOCALE_SLANGUAGE, text, 16), 16);
    EXPECT_STREQ(text, "French (France)");

    struct Refusal { LCID locale; LCTYPE type; int size; DWORD error; };
    const Refusal refusals[] = {
        {0x0417, LOCALE_SLANGUAGE, 16, ERROR_INVALID_PARAMETER},     // not in the table
        {0x0001040A, LOCALE_SLANGUAGE, 16, ERROR_INVALID_PARAMETER}, // another sort
        {0xFFFFFFFF, LOCALE_SLANGUAGE, 16, ERROR_INVALID_PARAMETER},
        {0x0C00, LOCALE_SLANGUAGE, 16, ERROR_INVALID_PARAMETER},     // neutral primary, odd sub-language
        {0x040C, 0x0003, 16, ERROR_INVALID_FLAGS},
        {0x040C, LOCALE_SLANGUAGE, -1, ERROR_INVALID_PARAMETER},
    };
    for (const Refusal& r : refusals) {
        SetLastError(0);
        EXPECT_EQ(GetLocaleInfo(r.locale, r.type, text, r.size), 0) << std::hex << r.locale;
        EXPECT_EQ(GetLastError(), r.error) << std::hex << r.locale;
    }
    EXPECT_EQ(GetLocaleInfo(0x040C, LOCALE_SLANGUAGE, nullptr, 16), 0) << "a size without a buffer";
}

std::vector<std::string> seen;
BOOL CALLBACK collect(LPSTR text) {
    seen.push_back(text);
    return TRUE;
}
BOOL CALLBACK stopAtThird(LPSTR text) {
    seen.push_back(text);
    return seen.size() < 3;
}

TEST(Locale, EnumerationGivesEightHexDigitsInOrder) {
    seen.clear();
    ASSERT_TRUE(EnumSystemLocales(collect, LCID_SUPPORTED));
    const std::vector<std::string> supported = seen;
    ASSERT_GT(supported.size(), 40u);
    for (size_t i = 0; i < supported.size(); ++i) {
        ASSERT_EQ(supported[i].size(), 8u) << supported[i];
        const LCID lcid = std::stoul(supported[i], nullptr, 16);
        EXPECT_TRUE(IsValidLocale(lcid, LCID_SUPPORTED)) << supported[i];
        EXPECT_EQ(supported[i].find_first_of("abcdef"), std::string::npos) << "upper case: " << supported[i];
        if (i) {
            EXPECT_LT(supported[i - 1], supported[i]);
        }
    }
    EXPECT_NE(std::find(supported.begin(), supported.end(), "0000040C"), supported.end());

    seen.clear();
    ASSERT_TRUE(EnumSystemLocales(collect, LCID_INSTALLED));
    const std::vector<std::string> installed = seen;
    EXPECT_LT(installed.size(), supported.size());
    EXPECT_NE(std::find(installed.begin(), installed.end(), "00000407"), installed.end());
    EXPECT_EQ(std::find(installed.begin(), installed.end(), "00000419"), installed.end()) << "Russian needs another code page";
    for (const std::string& text : installed) EXPECT_TRUE(IsValidLocale(std::stoul(text, nullptr, 16), LCID_INSTALLED)) << text;

    seen.clear();
    ASSERT_TRUE(EnumSystemLocales(collect, 0));
    EXPECT_EQ(seen, supported) << "0 enumerates the supported ones";

    seen.clear();
    ASSERT_TRUE(EnumSystemLocales(stopAtThird, LCID_SUPPORTED));
    EXPECT_EQ(seen.size(), 3u) << "FALSE from the callback ends the enumeration";

    SetLastError(0);
    EXPECT_FALSE(EnumSystemLocales(collect, LCID_INSTALLED | LCID_SUPPORTED));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FLAGS));
    EXPECT_FALSE(EnumSystemLocales(nullptr, LCID_SUPPORTED));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(Locale, ValidityFollowsTheTable) {
    EXPECT_TRUE(IsValidLocale(0x040C, LCID_INSTALLED));
    EXPECT_TRUE(IsValidLocale(0x0419, LCID_SUPPORTED));
    EXPECT_FALSE(IsValidLocale(0x0419, LCID_INSTALLED));
    EXPECT_FALSE(IsValidLocale(0x0417, LCID_SUPPORTED));
    EXPECT_FALSE(IsValidLocale(0x000C, LCID_SUPPORTED)) << "a neutral sub-language is no locale";
    EXPECT_FALSE(IsValidLocale(LOCALE_USER_DEFAULT, LCID_SUPPORTED));
    EXPECT_FALSE(IsValidLocale(0x0001040C, LCID_SUPPORTED));
    EXPECT_FALSE(IsValidLocale(0x040C, 0));
    EXPECT_FALSE(IsValidLocale(MAKELANGID(LANG_FRENCH, 32), LCID_SUPPORTED)) << "a user sub-language";
}

TEST(Locale, VerLanguageNameNamesCutsAndFallsBack) {
    struct Case { DWORD language; const char* name; };
    const Case cases[] = {
        {0x040C, "French (France)"},
        {0x0409, "English (United States)"},
        {0x0C0A, "Spanish (Spain, International Sort)"},
        {0x000C, "French"},                     // the language alone
        {0x0009, "English"},
        {0x0000, "Language Neutral"},
        {0x0417, "Language Neutral"},           // unknown: no error
        {0x800C, "Language Neutral"},           // a user language
        {0x0001040C, "Language Neutral"},       // not a language identifier
    };
    for (const Case& c : cases) {
        char name[64];
        EXPECT_EQ(VerLanguageName(c.language, name, sizeof name), DWORD(strlen(c.name))) << std::hex << c.language;
        EXPECT_STREQ(name, c.name) << std::hex << c.language;
    }
    char small[7];
    memset(small, '#', sizeof small);
    EXPECT_EQ(VerLanguageName(0x040C, small, 7), 6u) << "cut to the buffer";
    EXPECT_STREQ(small, "French");
    memset(small, '#', sizeof small);
    EXPECT_EQ(VerLanguageName(0x040C, small, 1), 0u);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(small[1], '#');
    EXPECT_EQ(VerLanguageName(0x040C, small + 1, 0), 0u);
    EXPECT_EQ(small[1], '#') << "size 0 writes nothing";
    EXPECT_EQ(VerLanguageName(0x040C, nullptr, 10), 0u);
}

TEST(UserLanguage, FollowsTheHostsLocaleVariablesInTheirOrder) {
    struct Case { const char* lang; const char* messages; const char* all; LANGID language; };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 0x0409},                      // nothing set: English
        {"fr_FR.UTF-8", nullptr, nullptr, 0x040C},
        {"fr", nullptr, nullptr, 0x040C},
        {"fr_CA.UTF-8", nullptr, nullptr, 0x040C},                 // every French one
        {"en_GB.UTF-8", nullptr, nullptr, 0x0409},
        {"de_DE.UTF-8", nullptr, nullptr, 0x0409},                 // no German texts: English
        {"C", nullptr, nullptr, 0x0409},
        {"FR_fr", nullptr, nullptr, 0x0409},                       // locale names are lower-case
        {"en_US.UTF-8", "fr_FR.UTF-8", nullptr, 0x040C},           // LC_MESSAGES over LANG
        {"fr_FR.UTF-8", "C", nullptr, 0x0409},
        {"fr_FR.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", 0x0409},     // LC_ALL over both
        {"en_US.UTF-8", "C", "fr_BE.UTF-8", 0x040C},
        {"fr_FR.UTF-8", "", "", 0x040C},                           // an empty one counts as unset
    };
    for (const Case& c : cases) {
        UserLanguageSetting setting(c.lang, c.messages, c.all);
        EXPECT_EQ(GetUserDefaultLangID(), c.language)
            << "LANG=" << (c.lang ? c.lang : "(unset)") << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
            << " LC_ALL=" << (c.all ? c.all : "(unset)");
        EXPECT_STREQ(win32UserLanguageText("Cancel", "Annuler"), c.language == 0x040C ? "Annuler" : "Cancel");
        const Win32Translation table[] = {{7, "Open", "Ouvrir"}, {9, "Close", "Fermer"}};
        EXPECT_STREQ(win32TranslatedText(table, 9), c.language == 0x040C ? "Fermer" : "Close");
        EXPECT_EQ(win32TranslatedText(table, 8), nullptr) << "a number the table lacks";
    }
    UserLanguageSetting french("fr_FR.UTF-8");
    EXPECT_STREQ(localeInfo(LOCALE_USER_DEFAULT, LOCALE_SLANGUAGE).c_str(), "French (France)")
        << "the regional settings do not follow";
    UserLanguageSetting english("en_US.UTF-8");
    EXPECT_STREQ(localeInfo(LOCALE_USER_DEFAULT, LOCALE_SLANGUAGE).c_str(), "French (France)");
}

} // namespace
