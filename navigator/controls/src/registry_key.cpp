// Registry values read below the owner's root key: the default value of a key below an
// opened subkey, at most 128 bytes of it.
#include "cnavi/registry_key.h"

#include <cstring>

namespace cnavi {
namespace {

constexpr LONG kValueBytes = 128;

// The default value of `valueKey` below `subKey` of `root`, when it reads within the
// bytes the reader keeps.
bool readDefaultValue(HKEY root, LPCSTR subKey, LPCSTR valueKey, char (&text)[kValueBytes]) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    LONG size = kValueBytes;
    const bool read = RegQueryValue(key, valueKey, text, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read;
}

} // namespace

SHORT CRegistryKey::ValueExists(LPCSTR subKey, LPCSTR valueKey) const {
    char text[kValueBytes];
    return readDefaultValue(m_hRootKey, subKey, valueKey, text) ? 1 : 0;
}

SHORT CRegistryKey::ReadValue(LPCSTR subKey, LPCSTR valueKey, CString& value) const {
    char text[kValueBytes];
    if (!readDefaultValue(m_hRootKey, subKey, valueKey, text)) return 0;
    value = text;
    return 1;
}

SHORT CRegistryKey::ValueEquals(LPCSTR subKey, LPCSTR valueKey, LPCSTR expected, BOOL& equal) const {
    equal = TRUE;
    char text[kValueBytes];
    if (!readDefaultValue(m_hRootKey, subKey, valueKey, text)) return 0;
    if (std::strcmp(text, expected ? expected : "") != 0) equal = FALSE;
    return 1;
}

} // namespace cnavi
