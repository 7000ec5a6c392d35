// Decimal texts written without the formatting engine, for the texts the network writes
// at every change (summary figures, slave addresses).
#pragma once

#include <afx.h>

#include <charconv>

namespace network {

// n in decimal, then `suffix` (an address half's letter, say).
inline CString texteEntier(long n, const char* suffix = "")
{
    char text[24];
    char* end = std::to_chars(text, text + 20, n).ptr;
    while (*suffix && end < text + sizeof text) *end++ = *suffix++;
    return CString(text, int(end - text));
}

} // namespace network
