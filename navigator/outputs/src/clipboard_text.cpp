// Plain text onto the clipboard, as one moveable, zeroed global block.
#include "cnavi/nav_utils.h"

#include <cstring>

namespace cnavi {

void CopyTextToClipboard(LPCSTR text)
{
    if (text == nullptr) text = "";
    const size_t length = std::strlen(text);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (block == nullptr) return;
    void* bytes = ::GlobalLock(block);
    if (bytes == nullptr) {
        ::GlobalFree(block);
        return;
    }
    std::memcpy(bytes, text, length + 1);
    ::GlobalUnlock(block);
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    if (::SetClipboardData(CF_TEXT, block) == nullptr) ::GlobalFree(block);
    ::CloseClipboard();
}

} // namespace cnavi
