// The script language's lexer (lexer.h). Comments run from "//" to the end of the line;
// texts are between double quotes, with \" and \\ inside, on one line.
#include "lexer.h"

#include <cstdlib>

namespace scx {
namespace {

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }

Lexeme error(Lexeme l, const std::string& message)
{
    l.token = Token::Error;
    l.text = message;
    return l;
}

} // namespace

void Lexer::advance()
{
    if (source_[pos_] == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
    ++pos_;
}

Lexeme Lexer::next()
{
    for (;;) {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r')) advance();
        if (peek() == '/' && peek(1) == '/') {
            while (!atEnd() && peek() != '\n') advance();
            continue;
        }
        break;
    }
    Lexeme l;
    l.line = line_;
    l.column = column_;
    if (atEnd()) return l;
    const char c = peek();
    if (c == '\n') {
        advance();
        l.token = Token::Newline;
        return l;
    }
    if (isNameStart(c) || c == '#') {
        l.token = c == '#' ? Token::HostName : Token::Name;
        l.text += c;
        advance();
        while (!atEnd() && isNamePart(peek())) {
            l.text += peek();
            advance();
        }
        if (l.token == Token::HostName && l.text.size() == 1) return error(l, "a host function's name after '#'");
        return l;
    }
    if (isDigit(c)) return number(l);
    if (c == '"') return text(l);
    advance();
    struct Pair { char first, second; Token one, two; };
    static const Pair pairs[] = {
        {'=', '=', Token::Assign, Token::Equal}, {'<', '=', Token::Less, Token::LessEqual},
        {'>', '=', Token::Greater, Token::GreaterEqual},
    };
    for (const Pair& p : pairs) {
        if (c != p.first) continue;
        l.token = p.one;
        if (peek() == p.second) {
            advance();
            l.token = p.two;
        }
        return l;
    }
    switch (c) {
    case '!':
        if (peek() == '=') {
            advance();
            l.token = Token::NotEqual;
            return l;
        }
        return error(l, "'!' without '='");
    case '(': l.token = Token::LeftParen; return l;
    case ')': l.token = Token::RightParen; return l;
    case ',': l.token = Token::Comma; return l;
    case ':': l.token = Token::Colon; return l;
    case '+': l.token = Token::Plus; return l;
    case '-': l.token = Token::Minus; return l;
    case '*': l.token = Token::Star; return l;
    case '/': l.token = Token::Slash; return l;
    case '%': l.token = Token::Percent; return l;
    default: return error(l, "unexpected character");
    }
}

Lexeme Lexer::number(Lexeme l)
{
    std::string digits;
    while (!atEnd() && isDigit(peek())) {
        digits += peek();
        advance();
    }
    if (peek() == '.' && isDigit(peek(1))) {
        digits += '.';
        advance();
        while (!atEnd() && isDigit(peek())) {
            digits += peek();
            advance();
        }
        l.token = Token::Real;
        l.real = std::strtod(digits.c_str(), nullptr);
        return l;
    }
    if (isNameStart(peek())) return error(l, "a letter right after a number");
    // Beyond int32's range, whatever its length: checked digit by digit.
    int64_t value = 0;
    for (char d : digits) {
        value = value * 10 + (d - '0');
        if (value > 2147483648LL) return error(l, "number too large");
    }
    l.token = Token::Integer;
    l.integer = value;
    return l;
}

Lexeme Lexer::text(Lexeme l)
{
    advance();
    for (;;) {
        if (atEnd() || peek() == '\n') return error(l, "text not closed on its line");
        const char c = peek();
        advance();
        if (c == '"') break;
        if (c == '\\') {
            const char escaped = peek();
            if (escaped != '"' && escaped != '\\') return error(l, "unknown escape in a text (only \\\" and \\\\)");
            advance();
            l.text += escaped;
            continue;
        }
        l.text += c;
    }
    l.token = Token::Text;
    return l;
}

} // namespace scx
