// A small reader of registry values below a root key its owner fixes. Every operation
// closes the keys it opened; the answers are 16-bit truth values.
#pragma once

#include <afx.h>

namespace cnavi {

class CRegistryKey {
public:
    explicit CRegistryKey(HKEY root) : m_hRootKey(root) {}

    // 1 when `subKey` opens below the root and the default value of `valueKey` below it
    // reads within 128 bytes.
    SHORT ValueExists(LPCSTR subKey, LPCSTR valueKey) const;
    // 1 and that value's text; else 0 and `value` unchanged.
    SHORT ReadValue(LPCSTR subKey, LPCSTR valueKey, CString& value) const;
    // 1 when the value could be read, else 0. `equal` is set to 1 on entry and cleared
    // when the value read differs from `expected` (letter case counts).
    SHORT ValueEquals(LPCSTR subKey, LPCSTR valueKey, LPCSTR expected, BOOL& equal) const;

protected:
    HKEY m_hRootKey;
};

} // namespace cnavi
