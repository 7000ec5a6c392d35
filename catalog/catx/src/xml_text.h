// ANSI (Windows-1252) texts against the DOM's BSTR strings.
#pragma once

#include <afx.h>

#include "xmldom/com.h"

namespace catx {

// An owned BSTR made from an ANSI text (NULL stays NULL), freed when it goes.
class AnsiBstr {
public:
    explicit AnsiBstr(LPCSTR text);
    ~AnsiBstr() { SysFreeString(bstr_); }
    AnsiBstr(const AnsiBstr&) = delete;
    AnsiBstr& operator=(const AnsiBstr&) = delete;
    operator BSTR() const { return bstr_; }
    // Hands the string over to the caller, who frees it (a VARIANT's value, for one).
    BSTR Release()
    {
        BSTR text = bstr_;
        bstr_ = nullptr;
        return text;
    }

private:
    BSTR bstr_;
};

// The ANSI text of a BSTR; characters the code page lacks become '?'.
CString ansiOf(BSTR text);

} // namespace catx
