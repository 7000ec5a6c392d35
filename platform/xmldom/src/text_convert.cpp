// UTF-16 <-> UTF-8 for the strings that cross the COM interfaces.
#include "text_convert.h"

namespace xmldom {

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `at`, moving past it; U+FFFD for a malformed one.
char32_t decodeUtf8(std::string_view s, size_t& at)
{
    const unsigned char lead = s[at++];
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    static const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

} // namespace

std::string utf8FromUtf16(const OLECHAR* text, size_t length)
{
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::string utf8FromBstr(const OLECHAR* text)
{
    if (text == nullptr) return {};
    size_t length = 0;
    while (text[length] != 0) ++length;
    return utf8FromUtf16(text, length);
}

BSTR bstrFromUtf8(std::string_view utf8)
{
    // Counted first, so that the characters go straight into the BSTR.
    size_t units = 0;
    for (size_t at = 0; at < utf8.size();) units += decodeUtf8(utf8, at) >= 0x10000 ? 2 : 1;
    if (units > 0x3FFFFFF0u) return nullptr;
    BSTR text = SysAllocStringLen(nullptr, UINT(units));
    if (text == nullptr) return nullptr;
    OLECHAR* out = text;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = decodeUtf8(utf8, at);
        if (c >= 0x10000) {
            c -= 0x10000;
            *out++ = char16_t(0xD800 + (c >> 10));
            *out++ = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            *out++ = char16_t(c);
        }
    }
    return text;
}

HRESULT answerText(std::string_view utf8, BSTR* out, bool emptyIsFalse)
{
    if (out == nullptr) return E_INVALIDARG;
    *out = bstrFromUtf8(utf8);
    if (*out == nullptr) return E_OUTOFMEMORY;
    return emptyIsFalse && utf8.empty() ? S_FALSE : S_OK;
}

} // namespace xmldom
