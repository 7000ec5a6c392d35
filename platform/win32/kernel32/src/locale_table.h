// The layer's one table of locales: every language identifier it knows, with the names
// the locale functions and VerLanguageName give.
#pragma once

#include <win32/locale.h>

namespace kernel32 {

struct LocaleEntry {
    LANGID language;
    const char* name;          // display name, Windows-1252: "French (France)"
    const char* englishName;   // the language alone: "French"
    bool installed;            // its texts fit Windows-1252, the layer's code page
};

// The entry of `language`, or null. Identifiers compare whole (sub-language included).
const LocaleEntry* findLocale(LANGID language);
// The entry a locale identifier stands for: the default locales and LOCALE_NEUTRAL are
// French (France), a neutral sub-language the language's default one; null when unknown
// or when the identifier carries a sort other than the default.
const LocaleEntry* resolveLocale(LCID locale);
// Entries in increasing identifier order.
const LocaleEntry* localesBegin();
const LocaleEntry* localesEnd();

} // namespace kernel32
