// Enabling translation and the language list's exported operations.
#include "langset_internal.h"

#include <algorithm>

namespace langset {
namespace {

// The list's entries in file order. Entries that name the generic language identifier
// are left out: enumerating from them would start over at the generic entry.
std::vector<NlsEntry> languageEntries() {
    HGLOBAL handle = ReadLanguageList();
    Block list;
    const bool ok = fromHandle(handle, list);
    GlobalFree(handle);
    if (!ok) return {};
    const WORD generic = state().genericLanguage;
    std::vector<NlsEntry> entries;
    for (const NlsEntry& e : list.entries)
        if (!(generic && e.id == generic)) entries.push_back(e);
    return entries;
}

std::string systemLanguageName(WORD language) {
    char name[NLS_TEXT_CHARS] = "";
    if (GetLocaleInfo(MAKELCID(language, SORT_DEFAULT), LOCALE_SLANGUAGE, name, sizeof name) <= 0)
        VerLanguageName(language, name, sizeof name);
    return name;
}

// Runs `change` on the list with the language file path switched to `path` (when one is
// given), and restores the path on every outcome.
template <class Change>
int withListOf(LPCSTR path, Change change) {
    State& s = state();
    const std::string saved = s.path;
    if (path) NlsSetAlsFileName(path);
    HGLOBAL handle = ReadLanguageList();
    Block list;
    int result = fromHandle(handle, list) ? change(list) : 0;
    GlobalFree(handle);
    if (result) {
        HGLOBAL changed = toHandle(list);
        result = changed ? StoreBlock(changed) : 0;
        if (changed) GlobalFree(changed);
    }
    if (path) {
        s.path = saved;
        IndexLanguageFile();  // the store indexed the other file
    }
    return result;
}

} // namespace
} // namespace langset

using namespace langset;

extern "C" {

WORD NlsEnableTranslation(void) {
    clearCache();
    if (!readCatalogue()) return 0;
    GlobalFree(ReadLanguageList());
    // A file that does not index is left as it is: rebuilding it would keep only its list.
    if (IndexLanguageFile()) RebuildLanguageFile();
    return WORD(state().instances.size());
}

int NlsGetLanguage(DWORD language, LPDWORD inOut, LPSTR name, int size) {
    if (!inOut) return 0;
    const State& s = state();
    if (language == 0) {
        if (s.genericLanguage) {
            *inOut = s.genericLanguage;
            copyCut(systemLanguageName(s.genericLanguage), name, size);
        } else {
            *inOut = NLS_GENERIC_LANGUAGE;
            copyCut("Generic", name, size);
        }
        return 1;
    }
    if (s.genericLanguage && language == s.genericLanguage) *inOut = NLS_GENERIC_LANGUAGE;
    const std::vector<NlsEntry> entries = languageEntries();
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].id != *inOut) continue;
        *inOut = entries[i + 1].id;
        copyCut(ansiOf(entries[i + 1]), name, size);
        return 1;
    }
    return 0;
}

int NlsSetDefaultLanguage(DWORD language) {
    State& s = state();
    const WORD wanted = WORD(language);
    if (wanted == NLS_GENERIC_LANGUAGE) {
        s.currentLanguage = wanted;
        s.languageChosen = true;
        return 1;
    }
    if (s.genericLanguage && wanted == s.genericLanguage) {
        s.currentLanguage = wanted;
        return 1;
    }
    // Enumerated from the generic entry, at most once over the list.
    const std::vector<NlsEntry> entries = languageEntries();
    DWORD at = NLS_GENERIC_LANGUAGE;
    for (size_t step = 0; step < entries.size(); ++step) {
        if (!NlsGetLanguage(at, &at, nullptr, 0)) break;
        if (WORD(at) == wanted) {
            s.currentLanguage = wanted;
            s.languageChosen = true;
            return 1;
        }
    }
    return 0;
}

int NlsAddLanguage(LPCSTR path, DWORD language) {
    const WORD wanted = WORD(language);
    const WORD generic = state().genericLanguage;
    // Identifiers up to the generic 1024 and the generic identifier itself would break
    // the list's order and its enumeration.
    if (language > 0xFFFF || wanted <= NLS_GENERIC_LANGUAGE || (generic && wanted == generic)) return 0;
    return withListOf(path, [&](Block& list) {
        if (list.entries.size() >= NLS_MAX_LANGUAGES) return 0;
        if (std::any_of(list.entries.begin(), list.entries.end(), [&](const NlsEntry& e) { return e.id == wanted; }))
            return 0;
        NlsEntry entry{};
        setEntryTextAnsi(entry, systemLanguageName(wanted).c_str());
        entry.id = wanted;
        entry.level = 0;
        const auto at = std::find_if(list.entries.begin(), list.entries.end(), [&](const NlsEntry& e) { return e.id > wanted; });
        list.entries.insert(at, entry);
        list.header.count = WORD(list.entries.size());
        return 1;
    });
}

int NlsRemoveLanguage(LPCSTR path, DWORD language) {
    const WORD wanted = WORD(language);
    if (language > 0xFFFF || wanted == NLS_GENERIC_LANGUAGE) return 0;
    return withListOf(path, [&](Block& list) {
        const auto at = std::find_if(list.entries.begin(), list.entries.end(), [&](const NlsEntry& e) { return e.id == wanted; });
        if (at == list.entries.end()) return 0;
        list.entries.erase(at);
        list.header.count = WORD(list.entries.size());
        return 1;
    });
}

} // extern "C"
