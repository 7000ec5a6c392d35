// The user's language: which of French and English the layer's own windows speak (the
// common dialogs, the class library's prompts, bars and standard dialogs).
#pragma once

#include "win32/locale.h"
#include "win32/types.h"

#include <cstddef>

extern "C" {

// The user's language, from the host's locale variables as a C library reads them: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. French (France) for a
// value starting with "fr", English (United States) for any other or none. Read at each
// call. The default locales of GetLocaleInfo keep standing for French (France): only the
// texts of the layer's own windows follow the user's language.
LANGID WINAPI GetUserDefaultLangID(void);

} // extern "C"

// Layer helper (not Win32): the text of the layer's own windows in the user's language,
// `french` when GetUserDefaultLangID is a French one, `english` otherwise. Both texts are
// Windows-1252, as every text of the system.
BUSPLAN_EXPORT const char* win32UserLanguageText(const char* english, const char* french);

// Layer helper (not Win32): one text of a table of translations, its number and its two
// wordings (Windows-1252).
struct Win32Translation {
    UINT id;
    const char* english;
    const char* french;
};
// The text numbered `id` of `table` in the user's language; null when the table has none.
BUSPLAN_EXPORT const char* win32TranslatedText(const Win32Translation* table, size_t count, UINT id);
template <size_t N> const char* win32TranslatedText(const Win32Translation (&table)[N], UINT id) {
    return win32TranslatedText(table, N, id);
}
