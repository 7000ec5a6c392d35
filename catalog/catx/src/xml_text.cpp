// ANSI texts against BSTR strings (see xml_text.h).
#include "xml_text.h"

#include "codepage/windows1252.h"

#include <string>

namespace catx {

AnsiBstr::AnsiBstr(LPCSTR text) : bstr_(nullptr)
{
    if (!text) return;
    std::u16string wide;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        wide.push_back(char16_t(codepage::unicodeOf(*p)));
    bstr_ = SysAllocStringLen(wide.data(), UINT(wide.size()));
}

CString ansiOf(BSTR text)
{
    const UINT length = SysStringLen(text);
    std::string ansi;
    ansi.reserve(length);
    for (UINT i = 0; i < length; ++i) {
        const int byte = codepage::windows1252RoundTripOf(char32_t(text[i]));
        ansi.push_back(byte < 0 ? '?' : char(byte));
    }
    return CString(ansi.data(), int(ansi.size()));
}

} // namespace catx
