// The grammar language's lexer. Comments run from "//" to the end of the line or between
// "/*" and "*/"; texts are in double quotes with \" \\ \n \t; numbers are decimal or 0x
// hexadecimal, with an optional minus sign. A grammar is a UTF-8 file, as the resource
// scripts are; its texts are stored in Windows-1252, the system's code page at run time.
#include "lexer.h"

#include <cctype>

#include "codepage/windows1252.h"

namespace grammar_compiler {
namespace {

bool nameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

std::vector<Token> tokenize(const std::string& file, const std::string& text, std::string& error)
{
    std::vector<Token> tokens;
    size_t i = 0;
    Place at{file, 1, 1};
    auto advance = [&](size_t n) {
        for (size_t k = 0; k < n && i < text.size(); ++k, ++i) {
            if (text[i] == '\n') ++at.line, at.column = 1;
            else ++at.column;
        }
    };
    auto fail = [&](const std::string& what) {
        error = at.text() + ": error: " + what;
        tokens.clear();
        return tokens;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            advance(1);
            continue;
        }
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') advance(1);
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            const size_t close = text.find("*/", i + 2);
            if (close == std::string::npos) return fail("comment without end");
            advance(close + 2 - i);
            continue;
        }
        Token t{TokenKind::Punct, "", 0, at};
        if (nameStart(c)) {
            size_t j = i;
            while (j < text.size() && nameChar(text[j])) ++j;
            t.kind = TokenKind::Name;
            t.text = text.substr(i, j - i);
            advance(j - i);
        } else if (c == '%') {
            size_t j = i + 1;
            while (j < text.size() && nameChar(text[j])) ++j;
            if (j == i + 1) return fail("'%' without a keyword");
            t.kind = TokenKind::Keyword;
            t.text = text.substr(i + 1, j - i - 1);
            advance(j - i);
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
            size_t j = i + (c == '-' ? 1 : 0);
            const bool hex = text.compare(j, 2, "0x") == 0 || text.compare(j, 2, "0X") == 0;
            if (hex) j += 2;
            const size_t digits = j;
            while (j < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[j]))
                                           : std::isdigit(static_cast<unsigned char>(text[j]))))
                ++j;
            if (j == digits || j - digits > 10 || (j < text.size() && nameChar(text[j]))) return fail("bad number");
            const int64_t magnitude = std::stoll(text.substr(digits, j - digits), nullptr, hex ? 16 : 10);
            t.kind = TokenKind::Number;
            t.number = c == '-' ? -magnitude : magnitude;
            t.text = text.substr(i, j - i);
            advance(j - i);
        } else if (c == '"') {
            size_t j = i + 1;
            std::string value;
            for (;; ++j) {
                if (j >= text.size() || text[j] == '\n') return fail("text without closing quote");
                if (text[j] == '"') break;
                if (text[j] == '\\') {
                    if (++j >= text.size()) return fail("text without closing quote");
                    const char e = text[j];
                    if (e == 'n') value += '\n';
                    else if (e == 't') value += '\t';
                    else if (e == '"' || e == '\\') value += e;
                    else return fail("unknown escape in text");
                    continue;
                }
                value += text[j];
            }
            // Escapes only give ASCII characters, so the whole text converts at once.
            std::string problem;
            t.kind = TokenKind::Text;
            if (!codepage::appendWindows1252(value, t.text, problem)) return fail(problem);
            advance(j + 1 - i);
        } else if (text.compare(i, 2, "=>") == 0) {
            t.text = "=>";
            advance(2);
        } else if (std::string("{}()[],;|*=#:").find(c) != std::string::npos) {
            t.text = std::string(1, c);
            advance(1);
        } else {
            return fail(std::string("unexpected character '") + c + "'");
        }
        tokens.push_back(t);
    }
    tokens.push_back(Token{TokenKind::End, "", 0, at});
    return tokens;
}

} // namespace grammar_compiler
