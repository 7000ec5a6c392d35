// UTF-16 <-> UTF-8 for the strings that cross the COM interfaces.
#include "text_convert.h"

#include <cstdint>
#include <cstring>

namespace xmldom {

namespace {

// How many of the first `size` bytes are ASCII, eight at a time where it can: most text
// of the system's documents is, and ASCII converts without decoding.
size_t asciiPrefix(const char* bytes, size_t size)
{
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        if (word & 0x8080808080808080ull) break;
    }
    while (at < size && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at;
}

// How many of the first `length` UTF-16 units are ASCII.
size_t asciiPrefix(const OLECHAR* text, size_t length)
{
    size_t at = 0;
    while (at < length && text[at] < 0x80) ++at;
    return at;
}

// Bytes of a character in UTF-8.
size_t utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

char* putUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// Decodes one UTF-16 character at `at`, moving past it; a lone surrogate is U+FFFD.
char32_t decodeUtf16(const OLECHAR* text, size_t length, size_t& at)
{
    char32_t c = text[at++];
    if (c >= 0xD800 && c <= 0xDBFF && at < length && text[at] >= 0xDC00 && text[at] <= 0xDFFF)
        return 0x10000 + ((c - 0xD800) << 10) + (text[at++] - 0xDC00);
    return c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c;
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

namespace {

// Both directions count first and then write into text of the exact size, copying runs
// of ASCII as they are and decoding only what lies between them.
void utf8FromUtf16Into(const OLECHAR* text, size_t length, std::string& out)
{
    // Names and most values are ASCII: copied in one pass, the rest counted and written
    // below only when a character beyond it turns up.
    out.resize(length);
    char* ascii = out.data();
    size_t copied = 0;
    while (copied < length && text[copied] < 0x80) {
        ascii[copied] = char(text[copied]);
        ++copied;
    }
    if (copied == length) return;
    size_t bytes = copied;
    for (size_t at = copied; at < length;) {
        const size_t run = asciiPrefix(text + at, length - at);
        bytes += run;
        at += run;
        if (at < length) bytes += utf8Length(decodeUtf16(text, length, at));
    }
    out.resize(bytes);
    char* p = out.data() + copied;
    for (size_t at = copied; at < length;) {
        const size_t run = asciiPrefix(text + at, length - at);
        for (size_t i = 0; i < run; ++i) p[i] = char(text[at + i]);
        p += run;
        at += run;
        if (at < length) p = putUtf8(p, decodeUtf16(text, length, at));
    }
}

} // namespace

std::string utf8FromUtf16(const OLECHAR* text, size_t length)
{
    std::string out;
    utf8FromUtf16Into(text, length, out);
    return out;
}

void utf8FromBstrInto(const OLECHAR* text, std::string& out)
{
    size_t length = 0;
    while (text != nullptr && text[length] != 0) ++length;
    utf8FromUtf16Into(text, length, out);
}

std::string utf8FromBstr(const OLECHAR* text)
{
    std::string out;
    utf8FromBstrInto(text, out);
    return out;
}

BSTR bstrFromUtf8(std::string_view utf8)
{
    size_t units = 0;
    for (size_t at = 0; at < utf8.size();) {
        const size_t run = asciiPrefix(utf8.data() + at, utf8.size() - at);
        units += run;
        at += run;
        if (at < utf8.size()) units += decodeUtf8(utf8, at) >= 0x10000 ? 2 : 1;
    }
    if (units > 0x3FFFFFF0u) return nullptr;
    BSTR text = SysAllocStringLen(nullptr, UINT(units));
    if (text == nullptr) return nullptr;
    OLECHAR* out = text;
    for (size_t at = 0; at < utf8.size();) {
        const size_t run = asciiPrefix(utf8.data() + at, utf8.size() - at);
        for (size_t i = 0; i < run; ++i) out[i] = OLECHAR(static_cast<unsigned char>(utf8[at + i]));
        out += run;
        at += run;
        if (at == utf8.size()) break;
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
