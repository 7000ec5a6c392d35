// GetLocaleInfo, EnumSystemLocales and IsValidLocale over the layer's locale table.
#include "locale_table.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

using namespace kernel32;

int WINAPI GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size) {
    if (size < 0 || (size > 0 && !data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LocaleEntry* entry = resolveLocale(locale);
    if (!entry) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char number[8];
    const char* text = nullptr;
    switch (type & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP)) {
    case LOCALE_ILANGUAGE:
        std::snprintf(number, sizeof number, "%04x", unsigned(entry->language));
        text = number;
        break;
    case LOCALE_SLANGUAGE: text = entry->name; break;
    case LOCALE_SENGLANGUAGE: text = entry->englishName; break;
    default: SetLastError(ERROR_INVALID_FLAGS); return 0;
    }
    const int needed = int(std::strlen(text)) + 1;
    if (size == 0) return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(data, text, size_t(needed));
    return needed;
}

BOOL WINAPI EnumSystemLocales(LOCALE_ENUMPROC callback, DWORD flags) {
    if (!callback) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if ((flags & ~DWORD(LCID_INSTALLED | LCID_SUPPORTED)) || flags == (LCID_INSTALLED | LCID_SUPPORTED)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    for (const LocaleEntry* e = localesBegin(); e != localesEnd(); ++e) {
        if (flags == LCID_INSTALLED && !e->installed) continue;
        char text[9];
        std::snprintf(text, sizeof text, "%08X", unsigned(MAKELCID(e->language, SORT_DEFAULT)));
        if (!callback(text)) break;
    }
    return TRUE;
}

BOOL WINAPI IsValidLocale(LCID locale, DWORD flags) {
    if (flags != LCID_INSTALLED && flags != LCID_SUPPORTED) return FALSE;
    if (locale >> 16) return FALSE;
    const LocaleEntry* entry = findLocale(LANGIDFROMLCID(locale));
    return entry && (flags == LCID_SUPPORTED || entry->installed);
}
