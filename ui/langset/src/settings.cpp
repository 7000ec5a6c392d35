// Settings, registered modules and the small helpers every file uses.
#include "langset_internal.h"

#include <cctype>
#include <cstring>

namespace langset {

State& state() {
    static State* s = new State;  // never destroyed: the library may be used while unloading
    return *s;
}

int copyCut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const size_t length = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return int(length);
}

void showError(const char* text) { MessageBox(nullptr, text, "Erreur", MB_OK | MB_ICONERROR); }

std::string lowerCased(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string withExtension(const std::string& path, const char* extension) {
    const size_t separator = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

std::string defaultAlsPath() {
    char program[MAX_PATH] = "";
    GetModuleFileName(nullptr, program, sizeof program);
    return withExtension(lowerCased(program), ".als");
}

WORD FindInstanceIndex(HINSTANCE module) {
    const auto& list = state().instances;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == module) return WORD(i);
    return NLS_NO_INSTANCE;
}

HINSTANCE instanceAt(WORD index) {
    const auto& list = state().instances;
    return index < list.size() ? list[index] : nullptr;
}

bool isUntranslated(WORD language) {
    const State& s = state();
    return language == NLS_GENERIC_LANGUAGE || (!s.languageChosen && s.genericLanguage && language == s.genericLanguage);
}

} // namespace langset

using namespace langset;

extern "C" {

int NlsSetAlsFileName(LPCSTR path) {
    if (!path) return 0;
    std::string lower = lowerCased(path);
    if (lower.size() >= MAX_PATH) lower.resize(MAX_PATH - 1);
    state().path = lower;
    return 1;
}

int NlsAddResourceInstance(HINSTANCE module) {
    State& s = state();
    if (!module) return 0;
    // A module keeps the one position its stored translations are known by.
    if (FindInstanceIndex(module) != NLS_NO_INSTANCE) return 1;
    if (s.instances.size() >= NLS_MAX_INSTANCES) return 0;
    s.instances.push_back(module);
    if (s.instances.size() == 2) s.defaultInstance = module;  // the first module of a client
    return 1;
}

int NlsSetDefaultResourceInstance(HINSTANCE module) {
    if (FindInstanceIndex(module) == NLS_NO_INSTANCE) return 0;
    state().defaultInstance = module;
    return 1;
}

HINSTANCE NlsGetDefaultResourceInstance(void) { return state().defaultInstance; }

WORD NlsGetDefaultLanguage(void) { return state().currentLanguage; }

int NlsSetGenericLanguage(DWORD language) {
    state().genericLanguage = WORD(language);
    return 1;
}

int NlsScanForTranslation(LPCSTR commandLine, LPDWORD language) {
    if (language) *language = NLS_GENERIC_LANGUAGE;
    if (!commandLine || std::strlen(commandLine) <= 2) return 0;
    std::string copy = commandLine;
    size_t at = 0;
    while (at < copy.size()) {
        const size_t end = copy.find_first_of(" ,", at);
        const std::string token = copy.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (token.size() >= 2 && token[0] == '-' && (token[1] == 'L' || token[1] == 'l')) {
            if (language) *language = DWORD(std::strtoul(token.c_str() + 2, nullptr, 16) & 0xFFFF);
            return 1;
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return 0;
}

} // extern "C"
