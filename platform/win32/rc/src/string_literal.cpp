// Escapes of resource-script strings. Plain text is UTF-8 and converted; an octal or hex
// escape names a Windows-1252 byte directly, as it did when the scripts were ANSI files.
#include "string_literal.h"

#include "codepage/windows1252.h"

#include <cctype>

namespace rc {
namespace {

int digitValue(char c, int base) {
    int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
              : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
              : 99;
    return value < base ? value : -1;
}

// Reads up to `maxDigits` digits of `base` at `at`; returns how many were read.
size_t readDigits(std::string_view body, size_t at, int base, size_t maxDigits, unsigned& value) {
    size_t count = 0;
    value = 0;
    while (count < maxDigits && at + count < body.size()) {
        int digit = digitValue(body[at + count], base);
        if (digit < 0) break;
        value = value * unsigned(base) + unsigned(digit);
        ++count;
    }
    return count;
}

} // namespace

std::string decodeStringBody(std::string_view body, const SourceLocation& where) {
    std::string out;
    std::string problem;
    size_t runStart = 0;
    auto flushRun = [&](size_t end) {
        if (!codepage::appendWindows1252(body.substr(runStart, end - runStart), out, problem))
            throw ScriptError(where, problem);
    };
    size_t at = 0;
    while (at < body.size()) {
        char c = body[at];
        if (c == '"') {
            if (at + 1 >= body.size() || body[at + 1] != '"')
                throw ScriptError(where, "a quote inside a string must be doubled");
            flushRun(at);
            out += '"';
            at += 2;
            runStart = at;
            continue;
        }
        if (c != '\\') {
            ++at;
            continue;
        }
        flushRun(at);
        if (at + 1 >= body.size()) throw ScriptError(where, "a string ends in a lone backslash");
        char escape = body[at + 1];
        at += 2;
        unsigned value = 0;
        switch (escape) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        case 'x':
        case 'X': {
            size_t count = readDigits(body, at, 16, 2, value);
            if (count == 0) throw ScriptError(where, "\\x needs hex digits");
            out += static_cast<char>(value);
            at += count;
            break;
        }
        default:
            if (digitValue(escape, 8) >= 0) {
                size_t count = readDigits(body, at - 1, 8, 3, value);
                if (value > 0xFF) throw ScriptError(where, "octal escape \\" + std::string(body.substr(at - 1, count)) + " is past 0377");
                out += static_cast<char>(value);
                at += count - 1;
                break;
            }
            throw ScriptError(where, std::string("unknown escape sequence \\") + escape);
        }
        runStart = at;
    }
    flushRun(body.size());
    return out;
}

} // namespace rc
