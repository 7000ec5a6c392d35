// MultiByteToWideChar, WideCharToMultiByte and MulDiv. A caller's sizes are checked
// before anything is written: a buffer too small gets nothing but the error, and a size
// of 0 asks for the size needed.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "codepage/windows1252.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

enum class Coding { Ansi, Utf8, Unsupported };

Coding codingOf(UINT codePage) {
    switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
    case 1252: return Coding::Ansi;
    case CP_UTF8: return Coding::Utf8;
    default: return Coding::Unsupported;
    }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Appends one code point as UTF-8, up to U+10FFFF.
void appendUtf8Full(std::string& out, char32_t c) {
    if (c < 0x10000) {
        codepage::appendUtf8(out, c);
        return;
    }
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
}

// Copies a converted text to the caller: 0 asks for the size; a smaller buffer fails.
template <typename Char>
int deliver(const std::basic_string<Char>& converted, Char* out, int outSize) {
    const int needed = int(converted.size());
    if (outSize == 0) return needed;
    if (out == nullptr || needed > outSize) {
        SetLastError(out == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    converted.copy(out, converted.size());
    return needed;
}

// The source text with its length; -1 takes it to and with its terminating zero.
template <typename Char>
std::basic_string_view<Char> sourceOf(const Char* text, int size) {
    if (size >= 0) return {text, size_t(size)};
    return {text, std::char_traits<Char>::length(text) + 1};
}

bool decodeUtf8To16(std::string_view text, bool strict, std::u16string& out) {
    for (size_t at = 0; at < text.size();) {
        const long c = codepage::decodeUtf8(text, at);
        if (c < 0) {
            if (strict) return false;
            out.push_back(kReplacement);
        } else if (c >= 0x10000) {
            const char32_t v = char32_t(c) - 0x10000;
            out.push_back(char16_t(0xD800 | (v >> 10)));
            out.push_back(char16_t(0xDC00 | (v & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return true;
}

bool encodeUtf8(std::u16string_view wide, bool strict, std::string& out) {
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        if (isHighSurrogate(c) && i + 1 < wide.size() && isLowSurrogate(wide[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(wide[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            if (strict) return false;
            c = kReplacement;
        }
        appendUtf8Full(out, c);
    }
    return true;
}

} // namespace

extern "C" {

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int textSize,
                               LPWSTR wide, int wideSize) {
    const Coding coding = codingOf(codePage);
    if (text == nullptr || textSize == 0 || textSize < -1 || wideSize < 0 ||
        coding == Coding::Unsupported) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((flags & ~DWORD(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS)) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::string_view source = sourceOf(text, textSize);
    std::u16string converted;
    converted.reserve(source.size());
    if (coding == Coding::Ansi) {
        for (unsigned char byte : source) converted.push_back(char16_t(codepage::unicodeOf(byte)));
    } else if (!decodeUtf8To16(source, (flags & MB_ERR_INVALID_CHARS) != 0, converted)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return deliver(converted, wide, wideSize);
}

int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideSize,
                               LPSTR text, int textSize, LPCSTR defaultChar,
                               LPBOOL usedDefaultChar) {
    const Coding coding = codingOf(codePage);
    if (wide == nullptr || wideSize == 0 || wideSize < -1 || textSize < 0 ||
        coding == Coding::Unsupported ||
        (coding == Coding::Utf8 && (defaultChar != nullptr || usedDefaultChar != nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD known = coding == Coding::Utf8 ? DWORD(WC_ERR_INVALID_CHARS) : DWORD(WC_NO_BEST_FIT_CHARS);
    if ((flags & ~known) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::u16string_view source = sourceOf(wide, wideSize);
    std::string converted;
    converted.reserve(source.size());
    if (coding == Coding::Utf8) {
        if (!encodeUtf8(source, (flags & WC_ERR_INVALID_CHARS) != 0, converted)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else {
        // A character the code page lacks becomes the default character, one per UTF-16 unit.
        const char fallback = defaultChar != nullptr ? *defaultChar : '?';
        bool defaulted = false;
        for (char16_t unit : source) {
            const int byte = codepage::windows1252RoundTripOf(unit);
            if (byte < 0) defaulted = true;
            converted.push_back(byte < 0 ? fallback : char(byte));
        }
        if (usedDefaultChar != nullptr) *usedDefaultChar = defaulted ? TRUE : FALSE;
    }
    return deliver(converted, text, textSize);
}

int WINAPI MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const int64_t product = int64_t(number) * numerator;
    int64_t quotient = product / denominator;
    const int64_t remainder = product % denominator;
    // Round half away from zero: compare twice the remainder with the divisor's size.
    if (remainder != 0) {
        const uint64_t twice = uint64_t(remainder < 0 ? -remainder : remainder) * 2;
        const uint64_t divisor = uint64_t(denominator < 0 ? -int64_t(denominator) : int64_t(denominator));
        if (twice >= divisor) quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    }
    if (quotient > INT32_MAX || quotient < INT32_MIN) return -1;
    return int(quotient);
}

} // extern "C"
