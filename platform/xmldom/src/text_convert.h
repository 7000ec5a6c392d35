// UTF-16 BSTR text against the UTF-8 that libxml2 keeps.
#pragma once

#include "xmldom/com.h"

#include <string>
#include <string_view>

namespace xmldom {

// UTF-8 of a BSTR (null reads as empty); a lone surrogate becomes U+FFFD.
std::string utf8FromBstr(const OLECHAR* text);
// The same into `out`, whose room is kept: a caller converting at every call reuses one string.
void utf8FromBstrInto(const OLECHAR* text, std::string& out);
std::string utf8FromUtf16(const OLECHAR* text, size_t length);
// A new BSTR of UTF-8 text (malformed bytes become U+FFFD); null when memory runs out.
BSTR bstrFromUtf8(std::string_view utf8);
// Stores a new BSTR in *out: S_OK, or S_FALSE when the text is empty and the caller
// asked for that answer, E_OUTOFMEMORY when it cannot be made.
HRESULT answerText(std::string_view utf8, BSTR* out, bool emptyIsFalse = false);

} // namespace xmldom
