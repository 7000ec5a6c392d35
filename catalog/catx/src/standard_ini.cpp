// The reader of STANDARD.INI.
#include "standard_ini.h"

#include <cerrno>
#include <cstdlib>

namespace catx {

namespace {

constexpr size_t lineLimit = 511;

// A decimal number at the start of the text (after blanks), or 0.
long decimalOf(const std::string& text)
{
    errno = 0;
    const long value = strtol(text.c_str(), nullptr, 10);
    return errno == ERANGE ? (value < 0 ? -1 : 0x7FFFFFFFL) : value;
}

} // namespace

StandardEquipment findStandardEquipment(const std::string& text, const CString& name)
{
    StandardEquipment found;
    bool inSection = false, codeFound = false;
    size_t at = 0;
    while (at < text.size() && !(codeFound && found.moduleGiven)) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > lineLimit) line.resize(lineLimit);
        if (!line.empty() && line[0] == '[') {
            const size_t close = line.find(']');
            inSection = close != std::string::npos && CString(line.substr(1, close - 1).c_str()) == name;
            codeFound = false, found.moduleGiven = false;
            continue;
        }
        const size_t equal = line.find('=');
        if (!inSection || equal == std::string::npos) continue;
        const std::string key = line.substr(0, equal), value = line.substr(equal + 1);
        if (key == "CAT") {
            std::string code = value.substr(0, 3);
            const size_t nul = code.find('\0');
            if (nul != std::string::npos) code.resize(nul);
            while (!code.empty() && code.back() == ' ') code.pop_back();
            found.code = code.c_str();
            codeFound = true;
        } else if (key == "MOD") {
            found.module = decimalOf(value);
            found.moduleGiven = true;
        }
    }
    return found;
}

} // namespace catx
