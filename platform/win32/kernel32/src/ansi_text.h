// Windows-1252 text inside the system: letter case, and conversion to and from the UTF-8
// that the host's file names and terminals use.
#pragma once

#include <string>
#include <string_view>

namespace kernel32 {

// Letter case of one Windows-1252 byte, accented letters included (é <-> É, ÿ <-> Ÿ);
// bytes without a partner in the code page come back unchanged.
unsigned char ansiUpper(unsigned char c);
unsigned char ansiLower(unsigned char c);

// True when the two texts are equal without regard to letter case.
bool ansiEqualNoCase(std::string_view a, std::string_view b);

// Every Windows-1252 byte has a Unicode character (the five holes of the code page keep
// their C1 control code points), so this direction never loses anything.
std::string ansiToUtf8(std::string_view ansi);

// Characters outside the code page and bytes that are not UTF-8 become '?', as the
// byte-string functions of Windows show names they cannot represent.
std::string utf8ToAnsi(std::string_view utf8);

} // namespace kernel32
