// Comments and tokens of resource-script lines.
#include "preprocessor.h"

#include "string_literal.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace rc {
namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Length of the quoted string starting at `at` (quotes included), 0 when it does not
// end on this line. A doubled quote or a backslash escape stays inside.
size_t quotedLength(const std::string& text, size_t at) {
    for (size_t i = at + 1; i < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') ++i;
            else return i - at + 1;
        }
    }
    return 0;
}

int64_t parseNumber(const std::string& text, const SourceLocation& where) {
    std::string digits = text;
    while (!digits.empty() && std::strchr("lLuU", digits.back())) digits.pop_back();
    int base = 10;
    size_t start = 0;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        start = 2;
    } else if (digits.size() > 1 && digits[0] == '0') {
        base = 8;
        start = 1;
    }
    if (start >= digits.size() && base != 8) throw ScriptError(where, "bad number '" + text + "'");
    uint64_t value = 0;
    for (size_t i = start; i < digits.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(digits[i])));
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
        if (digit >= base) throw ScriptError(where, "bad number '" + text + "'");
        value = value * unsigned(base) + unsigned(digit);
        if (value > 0xFFFFFFFFu) throw ScriptError(where, "number '" + text + "' does not fit in 32 bits");
    }
    return int64_t(value);
}

} // namespace

std::string withoutComments(const std::string& text, const std::string& file) {
    std::string out = text;
    int line = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            size_t length = quotedLength(out, i);
            if (length) i += length - 1;  // an unclosed string is the lexer's to report
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
            --i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            int opened = line;
            size_t end = out.find("*/", i + 2);
            if (end == std::string::npos) throw ScriptError({file, opened}, "comment is never closed");
            for (size_t j = i; j < end + 2; ++j)
                if (out[j] == '\n') ++line;
                else out[j] = ' ';
            i = end + 1;
        }
    }
    return out;
}

TokenList lexLine(const std::string& line, const SourceLocation& where) {
    TokenList tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '"' || (c == 'L' && i + 1 < line.size() && line[i + 1] == '"')) {
            size_t start = c == 'L' ? i + 1 : i;
            size_t length = quotedLength(line, start);
            if (length == 0) throw ScriptError(where, "string is not closed on its line");
            std::string body = line.substr(start + 1, length - 2);
            tokens.push_back({TokenKind::String, decodeStringBody(body, where), 0, where, c == 'L'});
            i = start + length;
        } else if (isNameStart(c)) {
            size_t start = i;
            while (i < line.size() && isNameChar(line[i])) ++i;
            tokens.push_back({TokenKind::Name, line.substr(start, i - start), 0, where});
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t start = i;
            while (i < line.size() && isNameChar(line[i])) ++i;
            std::string text = line.substr(start, i - start);
            tokens.push_back({TokenKind::Number, text, parseNumber(text, where), where});
        } else if (std::strchr(",|&+-~(){}", c)) {
            tokens.push_back({TokenKind::Punctuation, std::string(1, c), 0, where});
            ++i;
        } else if (std::isprint(static_cast<unsigned char>(c))) {
            throw ScriptError(where, std::string("unexpected character '") + c + "'");
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", unsigned(static_cast<unsigned char>(c)));
            throw ScriptError(where, std::string("unexpected byte ") + code + " outside a string");
        }
    }
    return tokens;
}

} // namespace rc
