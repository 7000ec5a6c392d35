// ANSI texts against BSTR strings (see xml_text.h).
#include "xml_text.h"

#include <string>

namespace catx {

AnsiBstr::AnsiBstr(LPCSTR text) : bstr_(nullptr)
{
    if (!text) return;
    std::u16string wide(size_t(lstrlen(text)), u'\0');
    if (!wide.empty()) MultiByteToWideChar(CP_ACP, 0, text, int(wide.size()), wide.data(), int(wide.size()));
    bstr_ = SysAllocStringLen(wide.data(), UINT(wide.size()));
}

CString ansiOf(BSTR text)
{
    const UINT length = SysStringLen(text);
    std::string ansi(length, '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, text, int(length), ansi.data(), int(length), nullptr, nullptr);
    return CString(ansi.data(), int(ansi.size()));
}

} // namespace catx
