// ANSI texts against BSTR strings (see xml_text.h), converted byte by byte through the
// Windows-1252 table: every byte has its character and back, and a character the code
// page lacks becomes '?' (one per UTF-16 unit), as the system's conversions do.
#include "xml_text.h"

#include <cstring>

#include "codepage/windows1252.h"

namespace catx {

AnsiBstr::AnsiBstr(LPCSTR text)
{
    if (!text) return;
    const size_t length = std::strlen(text);
    if (length <= kInline) {
        const DWORD bytes = DWORD(length * sizeof(OLECHAR));
        std::memcpy(inline_, &bytes, sizeof bytes);
        bstr_ = reinterpret_cast<BSTR>(inline_ + sizeof(DWORD));
        bstr_[length] = 0;
    } else {
        bstr_ = SysAllocStringLen(nullptr, UINT(length));
        if (!bstr_) return;
    }
    for (size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        bstr_[i] = byte < 0x80 ? char16_t(byte) : char16_t(codepage::unicodeOf(byte));
    }
}

AnsiBstr::~AnsiBstr()
{
    if (reinterpret_cast<unsigned char*>(bstr_) != inline_ + sizeof(DWORD)) SysFreeString(bstr_);
}

BSTR AnsiBstr::Release()
{
    if (reinterpret_cast<unsigned char*>(bstr_) != inline_ + sizeof(DWORD)) {
        BSTR text = bstr_;
        bstr_ = nullptr;
        return text;
    }
    return SysAllocStringLen(bstr_, SysStringLen(bstr_));
}

CString ansiOf(BSTR text)
{
    const int length = int(SysStringLen(text));
    CString ansi;
    if (length == 0) return ansi;
    char* bytes = ansi.GetBuffer(length);
    for (int i = 0; i < length; ++i) {
        const int byte = codepage::windows1252RoundTripOf(text[i]);
        bytes[i] = byte < 0 ? '?' : char(byte);
    }
    ansi.ReleaseBuffer(length);
    return ansi;
}

} // namespace catx
