// The user's language: the host's locale variables decide which language the layer's own
// windows (common dialogs, the class library's prompts and bars) speak.
#include <windows.h>
#include <win32/user_language.h>

#include <cstdlib>
#include <cstring>

namespace {

// The variable a C library would take the message language from: LC_ALL over
// LC_MESSAGES over LANG, an empty one counting as unset.
const char* messageLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

} // namespace

LANGID WINAPI GetUserDefaultLangID(void) {
    return std::strncmp(messageLocale(), "fr", 2) == 0 ? MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)
                                                        : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

const char* win32UserLanguageText(const char* english, const char* french) {
    return PRIMARYLANGID(GetUserDefaultLangID()) == LANG_FRENCH ? french : english;
}

const char* win32TranslatedText(const Win32Translation* table, size_t count, UINT id) {
    for (size_t i = 0; table != nullptr && i < count; ++i)
        if (table[i].id == id) return win32UserLanguageText(table[i].english, table[i].french);
    return nullptr;
}
