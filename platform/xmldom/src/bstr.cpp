// BSTR strings: a 32-bit byte count, the UTF-16 characters, a 16-bit zero. The pointer
// handed out is the characters', so a BSTR reads as a plain zero-ended wide string.
#include "xmldom/com.h"

#include <cstdlib>
#include <cstring>

namespace {

// The most a BSTR may hold: its byte count must fit the prefix with room to spare.
constexpr size_t maxBytes = 0x7FFFFFF0u;

BSTR allocate(const void* content, size_t bytes)
{
    if (bytes > maxBytes) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(DWORD) + bytes + sizeof(OLECHAR)));
    if (block == nullptr) return nullptr;
    const DWORD prefix = DWORD(bytes);
    std::memcpy(block, &prefix, sizeof prefix);
    unsigned char* text = block + sizeof(DWORD);
    if (content != nullptr) std::memcpy(text, content, bytes);
    else std::memset(text, 0, bytes);
    std::memset(text + bytes, 0, sizeof(OLECHAR));  // the terminator, and an odd byte's pad
    return reinterpret_cast<BSTR>(text);
}

DWORD prefixOf(BSTR text)
{
    DWORD prefix;
    std::memcpy(&prefix, reinterpret_cast<unsigned char*>(text) - sizeof(DWORD), sizeof prefix);
    return prefix;
}

} // namespace

extern "C" {

BSTR WINAPI SysAllocString(const OLECHAR* text)
{
    if (text == nullptr) return nullptr;
    size_t length = 0;
    while (text[length] != 0) ++length;
    return SysAllocStringLen(text, UINT(length));
}

BSTR WINAPI SysAllocStringLen(const OLECHAR* text, UINT length)
{
    return allocate(text, size_t(length) * sizeof(OLECHAR));
}

BSTR WINAPI SysAllocStringByteLen(LPCSTR bytes, UINT length)
{
    return allocate(bytes, length);
}

void WINAPI SysFreeString(BSTR text)
{
    if (text != nullptr) std::free(reinterpret_cast<unsigned char*>(text) - sizeof(DWORD));
}

UINT WINAPI SysStringLen(BSTR text)
{
    return text == nullptr ? 0 : prefixOf(text) / sizeof(OLECHAR);
}

UINT WINAPI SysStringByteLen(BSTR text)
{
    return text == nullptr ? 0 : prefixOf(text);
}

} // extern "C"
