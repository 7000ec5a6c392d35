// ANSI texts against BSTR strings (see xml_text.h), converted byte by byte through the
// Windows-1252 table: every byte has its character and back, and a character the code
// page lacks becomes '?' (one per UTF-16 unit), as the system's conversions do.
#include "xml_text.h"

#include <cstring>

#include "codepage/windows1252.h"

namespace catx {

AnsiBstr::AnsiBstr(LPCSTR text) : bstr_(nullptr)
{
    if (!text) return;
    const size_t length = std::strlen(text);
    bstr_ = SysAllocStringLen(nullptr, UINT(length));
    if (!bstr_) return;
    for (size_t i = 0; i < length; ++i) bstr_[i] = char16_t(codepage::unicodeOf(static_cast<unsigned char>(text[i])));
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
