// Reading registry values. Every value of the registry's file is text (REG_SZ); its size
// counts the terminating NUL, as Windows counts it.
#include "registry_file.h"
#include "registry_keys.h"

#include <cstring>

namespace advapi32 {
namespace {

// Copies `text` and its NUL to `data` when it fits in *size bytes. With data null only the
// size is given; a buffer too small gets ERROR_MORE_DATA. Either way *size becomes the
// size the text needs.
LSTATUS deliverText(const std::string& text, LPBYTE data, DWORD* size)
{
    const DWORD needed = DWORD(text.size() + 1);
    if (data != nullptr) {
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, text.c_str(), needed);
    }
    *size = needed;
    return ERROR_SUCCESS;
}

// The value named (null or "": the default value) of a key, in the Windows 95 way: the
// default value of an existing key is always there, empty until it is set.
LSTATUS readValue(const OpenKey& key, LPCSTR valueName, std::string& text)
{
    if (!(key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    const bool isDefault = valueName == nullptr || *valueName == '\0';
    std::optional<std::string> value = valueText(key.path, isDefault ? kDefaultValueName : valueName);
    if (!value && !isDefault) return ERROR_FILE_NOT_FOUND;
    text = value.value_or(std::string());
    return ERROR_SUCCESS;
}

} // namespace
} // namespace advapi32

using namespace advapi32;

LSTATUS WINAPI RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                               LPDWORD dataSize)
{
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
    const std::optional<OpenKey> open = lookupKey(key);
    if (!open) return ERROR_INVALID_HANDLE;
    std::string text;
    if (const LSTATUS status = readValue(*open, valueName, text); status != ERROR_SUCCESS) return status;
    if (type != nullptr) *type = REG_SZ;
    if (dataSize == nullptr) return ERROR_SUCCESS;
    return deliverText(text, data, dataSize);
}

LSTATUS WINAPI RegQueryValue(HKEY key, LPCSTR subKey, LPSTR data, PLONG dataSize)
{
    if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
    const std::optional<OpenKey> open = lookupKey(key);
    if (!open) return ERROR_INVALID_HANDLE;
    OpenKey target = *open;
    if (subKey != nullptr && *subKey != '\0') {
        const std::optional<std::string> path = subKeyPath(open->path, subKey);
        if (!path) return ERROR_BAD_PATHNAME;
        if (!keyExists(*path)) return ERROR_FILE_NOT_FOUND;
        target.path = *path;
    }
    std::string text;
    if (const LSTATUS status = readValue(target, nullptr, text); status != ERROR_SUCCESS) return status;
    if (dataSize == nullptr) return ERROR_SUCCESS;
    DWORD size = *dataSize < 0 ? 0 : DWORD(*dataSize);
    const LSTATUS status = deliverText(text, reinterpret_cast<LPBYTE>(data), &size);
    *dataSize = LONG(size);
    return status;
}
