// The locale table. Names are the English ones of an English Windows, in Windows-1252.
#include "locale_table.h"

#include <algorithm>
#include <iterator>

namespace kernel32 {
namespace {

constexpr LocaleEntry localeEntries[] = {
    {0x0401, "Arabic (Saudi Arabia)", "Arabic", false},
    {0x0402, "Bulgarian (Bulgaria)", "Bulgarian", false},
    {0x0403, "Catalan (Catalan)", "Catalan", true},
    {0x0404, "Chinese (Traditional, Taiwan)", "Chinese", false},
    {0x0405, "Czech (Czech Republic)", "Czech", false},
    {0x0406, "Danish (Denmark)", "Danish", true},
    {0x0407, "German (Germany)", "German", true},
    {0x0408, "Greek (Greece)", "Greek", false},
    {0x0409, "English (United States)", "English", true},
    {0x040A, "Spanish (Spain, Traditional Sort)", "Spanish", true},
    {0x040B, "Finnish (Finland)", "Finnish", true},
    {0x040C, "French (France)", "French", true},
    {0x040D, "Hebrew (Israel)", "Hebrew", false},
    {0x040E, "Hungarian (Hungary)", "Hungarian", false},
    {0x040F, "Icelandic (Iceland)", "Icelandic", true},
    {0x0410, "Italian (Italy)", "Italian", true},
    {0x0411, "Japanese (Japan)", "Japanese", false},
    {0x0412, "Korean (Korea)", "Korean", false},
    {0x0413, "Dutch (Netherlands)", "Dutch", true},
    {0x0414, "Norwegian, Bokm\xE5l (Norway)", "Norwegian (Bokm\xE5l)", true},
    {0x0415, "Polish (Poland)", "Polish", false},
    {0x0416, "Portuguese (Brazil)", "Portuguese", true},
    {0x0418, "Romanian (Romania)", "Romanian", false},
    {0x0419, "Russian (Russia)", "Russian", false},
    {0x041A, "Croatian (Croatia)", "Croatian", false},
    {0x041B, "Slovak (Slovakia)", "Slovak", false},
    {0x041C, "Albanian (Albania)", "Albanian", false},
    {0x041D, "Swedish (Sweden)", "Swedish", true},
    {0x041E, "Thai (Thailand)", "Thai", false},
    {0x041F, "Turkish (Turkey)", "Turkish", false},
    {0x0421, "Indonesian (Indonesia)", "Indonesian", true},
    {0x0422, "Ukrainian (Ukraine)", "Ukrainian", false},
    {0x0424, "Slovenian (Slovenia)", "Slovenian", false},
    {0x0425, "Estonian (Estonia)", "Estonian", false},
    {0x0426, "Latvian (Latvia)", "Latvian", false},
    {0x0427, "Lithuanian (Lithuania)", "Lithuanian", false},
    {0x042D, "Basque (Basque)", "Basque", true},
    {0x0436, "Afrikaans (South Africa)", "Afrikaans", true},
    {0x0438, "Faroese (Faroe Islands)", "Faroese", true},
    {0x043E, "Malay (Malaysia)", "Malay", true},
    {0x0441, "Kiswahili (Kenya)", "Kiswahili", true},
    {0x0456, "Galician (Galician)", "Galician", true},
    {0x0804, "Chinese (Simplified, PRC)", "Chinese", false},
    {0x0807, "German (Switzerland)", "German", true},
    {0x0809, "English (United Kingdom)", "English", true},
    {0x080A, "Spanish (Mexico)", "Spanish", true},
    {0x080C, "French (Belgium)", "French", true},
    {0x0810, "Italian (Switzerland)", "Italian", true},
    {0x0813, "Dutch (Belgium)", "Dutch", true},
    {0x0814, "Norwegian, Nynorsk (Norway)", "Norwegian (Nynorsk)", true},
    {0x0816, "Portuguese (Portugal)", "Portuguese", true},
    {0x081D, "Swedish (Finland)", "Swedish", true},
    {0x0C07, "German (Austria)", "German", true},
    {0x0C09, "English (Australia)", "English", true},
    {0x0C0A, "Spanish (Spain, International Sort)", "Spanish", true},
    {0x0C0C, "French (Canada)", "French", true},
    {0x1007, "German (Luxembourg)", "German", true},
    {0x1009, "English (Canada)", "English", true},
    {0x100C, "French (Switzerland)", "French", true},
    {0x1407, "German (Liechtenstein)", "German", true},
    {0x1409, "English (New Zealand)", "English", true},
    {0x140C, "French (Luxembourg)", "French", true},
    {0x1809, "English (Ireland)", "English", true},
    {0x180C, "French (Monaco)", "French", true},
    {0x1C09, "English (South Africa)", "English", true},
    {0x2009, "English (Jamaica)", "English", true},
    {0x2C0A, "Spanish (Argentina)", "Spanish", true},
    {0x4009, "English (India)", "English", true},
};

constexpr bool inOrder() {
    for (size_t i = 1; i < std::size(localeEntries); ++i)
        if (localeEntries[i - 1].language >= localeEntries[i].language) return false;
    return true;
}
static_assert(inOrder(), "the table is searched by halves and enumerated in order");

constexpr LANGID defaultLanguage = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);

} // namespace

const LocaleEntry* localesBegin() { return std::begin(localeEntries); }
const LocaleEntry* localesEnd() { return std::end(localeEntries); }

const LocaleEntry* findLocale(LANGID language) {
    const LocaleEntry* at = std::lower_bound(std::begin(localeEntries), std::end(localeEntries), language,
                                             [](const LocaleEntry& e, LANGID l) { return e.language < l; });
    return at != std::end(localeEntries) && at->language == language ? at : nullptr;
}

const LocaleEntry* resolveLocale(LCID locale) {
    if (locale >> 16) return nullptr;  // another sort, or bits no identifier has
    LANGID language = LANGIDFROMLCID(locale);
    if (PRIMARYLANGID(language) == LANG_NEUTRAL) {
        const WORD sub = SUBLANGID(language);
        if (sub != SUBLANG_NEUTRAL && sub != SUBLANG_DEFAULT && sub != SUBLANG_SYS_DEFAULT) return nullptr;
        language = defaultLanguage;
    } else if (SUBLANGID(language) == SUBLANG_NEUTRAL) {
        language = MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT);
    }
    return findLocale(language);
}

} // namespace kernel32
