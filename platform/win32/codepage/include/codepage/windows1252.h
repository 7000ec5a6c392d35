// The Windows-1252 code page against Unicode, and UTF-8 coding of single characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// The Unicode character of a Windows-1252 byte. The five bytes the code page leaves
// unassigned keep their C1 control code point, so that a round trip is exact.
char32_t unicodeOf(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or -1 when the code page has none. The C1
// controls are no text and have none: a text that names one cannot be stored as it is.
int windows1252Of(char32_t codePoint);

// The same, but the C1 controls that unicodeOf gives the five unassigned bytes come back
// as those bytes, so that any byte survives a trip through Unicode.
int windows1252RoundTripOf(char32_t codePoint);

// Decodes the UTF-8 character at `at` and moves `at` past what it read (at least one
// byte). Returns the code point, or -1 for a malformed sequence: a stray or truncated
// one, an overlong form, a surrogate or a value past U+10FFFF.
long decodeUtf8(std::string_view text, size_t& at);

// Appends `codePoint` (at most U+FFFF) in UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

// Appends the UTF-8 text `utf8` to `out` in Windows-1252, strictly: the source texts of
// the build tools (resource scripts, grammars) must be stored exactly, so on a malformed
// sequence or a character the code page cannot hold it returns false, says why in
// `problem`, and leaves in `out` what came before.
bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem);

} // namespace codepage
