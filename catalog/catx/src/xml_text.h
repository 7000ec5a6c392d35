// ANSI (Windows-1252) texts against the DOM's BSTR strings.
#pragma once

#include <afx.h>

#include "xmldom/com.h"

namespace catx {

// A BSTR made from an ANSI text (NULL stays NULL) for the length of a call. The names and
// values a writer passes at every call are short: up to kInline characters the string is
// laid out (byte count, characters, zero) inside the object, and only a longer one is
// allocated, and freed when the object goes.
class AnsiBstr {
public:
    explicit AnsiBstr(LPCSTR text);
    ~AnsiBstr();
    AnsiBstr(const AnsiBstr&) = delete;
    AnsiBstr& operator=(const AnsiBstr&) = delete;
    operator BSTR() const { return bstr_; }
    // A BSTR of the same text that the caller owns and frees (a VARIANT's value, for one).
    BSTR Release();

private:
    static constexpr size_t kInline = 96;
    BSTR bstr_ = nullptr;
    alignas(DWORD) unsigned char inline_[sizeof(DWORD) + (kInline + 1) * sizeof(OLECHAR)];
};

// The ANSI text of a BSTR; characters the code page lacks become '?'.
CString ansiOf(BSTR text);

} // namespace catx
