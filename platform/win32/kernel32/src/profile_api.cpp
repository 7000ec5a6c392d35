// The profile functions: values, key and section lists, and their writers.
//
// Results follow Windows to the byte: a value that does not fit is cut and the call
// returns size - 1; a list (NUL after each name, one more NUL at the end) that does not
// fit is cut and ends with two NULs, and the call returns size - 2.
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "profile_store.h"

namespace kernel32 {
namespace {

DWORD copyValue(std::string_view text, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    const size_t copied = text.size() < size ? text.size() : size - 1;
    memcpy(buffer, text.data(), copied);
    buffer[copied] = 0;
    return DWORD(copied);
}

DWORD copyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::string list;
    for (const std::string& item : items) {
        list += item;
        list += '\0';
    }
    if (list.size() + 1 <= size) {
        memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = 0;
        if (list.empty() && size > 1) buffer[1] = 0;
        return DWORD(list.size());
    }
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = 0;
    buffer[size - 1] = 0;
    return size - 2;
}

// The value as the caller sees it: one pair of enclosing quotes (double or single) gone.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// Names and values that would change the file's structure (a line break starting a new
// line, '=' inside a key, ']' inside a section name, a key read back as a section) are
// refused: written as they are they would corrupt the file or inject other settings.
bool breaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool writableSection(std::string_view section) { return !breaksLine(section) && section.find(']') == std::string_view::npos; }

bool writableKey(std::string_view key) {
    const size_t start = key.find_first_not_of(" \t");
    return !breaksLine(key) && key.find('=') == std::string_view::npos && (start == std::string_view::npos || key[start] != '[');
}

BOOL refuse() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

DWORD WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                     LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    const auto document = readProfile(fileName);
    if (!section) return copyList(document->sectionNames(), buffer, size);
    if (!key) return copyList(document->keyNames(section), buffer, size);
    if (const std::string* value = document->value(section, key)) return copyValue(unquoted(*value), buffer, size);
    // The default loses its trailing blanks, as Windows cuts them.
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t')) fallback.remove_suffix(1);
    return copyValue(fallback, buffer, size);
}

// A leading decimal number, with its sign; a value that starts otherwise reads 0, an
// empty or missing one gives the default. Digits past 32 bits wrap as on Windows.
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (!section || !key) return UINT(defaultValue);
    const auto document = readProfile(fileName);
    const std::string* value = document->value(section, key);
    if (!value) return UINT(defaultValue);
    const std::string_view text = unquoted(*value);
    if (text.empty()) return UINT(defaultValue);
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') ++i;
    uint32_t number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) number = number * 10 + uint32_t(text[i] - '0');
    return negative ? UINT(0u - number) : UINT(number);
}

DWORD WINAPI GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    if (!section) return copyList({}, buffer, size);
    return copyList(readProfile(fileName)->sectionLines(section), buffer, size);
}

DWORD WINAPI GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    return copyList(readProfile(fileName)->sectionNames(), buffer, size);
}

// A null value deletes the key, a null key the whole section. With all three null,
// Windows flushes its cache and answers FALSE; nothing here waits to be flushed.
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section) return FALSE;
    if (!writableSection(section) || (key && !writableKey(key)) || (value && breaksLine(value))) return refuse();
    return editProfile(fileName, [&](ProfileDocument& document) {
        if (!key) return document.deleteSection(section);
        if (!value) return document.deleteKey(section, key);
        return document.setValue(section, key, value);
    });
}

// `keysAndValues` is a list of "key=value" lines, each ended by a NUL, the list by one
// more; it replaces everything the section held. A null list deletes the section.
BOOL WINAPI WritePrivateProfileSection(LPCSTR section, LPCSTR keysAndValues, LPCSTR fileName) {
    if (!section) return refuse();
    if (!writableSection(section)) return refuse();
    std::vector<std::string> lines;
    for (LPCSTR line = keysAndValues; line && *line; line += strlen(line) + 1) {
        const std::string_view text = line;
        const size_t equals = text.find('=');
        if (breaksLine(text) || !writableKey(text.substr(0, equals))) return refuse();
        lines.emplace_back(text);
    }
    return editProfile(fileName, [&](ProfileDocument& document) {
        if (!keysAndValues) return document.deleteSection(section);
        return document.replaceSection(section, lines);
    });
}

DWORD WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "WIN.INI");
}

UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, "WIN.INI");
}

BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, "WIN.INI");
}
