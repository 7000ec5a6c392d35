// The script language's tokens, read from the source one at a time with their positions.
#pragma once

#include <cstdint>
#include <string>

namespace scx {

enum class Token {
    End, Newline, Name, HostName, Integer, Real, Text,
    LeftParen, RightParen, Comma, Colon, Assign,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    Plus, Minus, Star, Slash, Percent,
    Error  // the lexer's message is in `text`
};

struct Lexeme {
    Token token = Token::End;
    std::string text;     // a name, a host name, a text's characters, or an error
    int64_t integer = 0;
    double real = 0;
    int line = 1;
    int column = 1;
};

class Lexer {
public:
    explicit Lexer(const std::string& source) : source_(source) {}
    Lexeme next();

private:
    char peek(size_t ahead = 0) const { return pos_ + ahead < source_.size() ? source_[pos_ + ahead] : '\0'; }
    bool atEnd() const { return pos_ >= source_.size(); }
    void advance();
    Lexeme number(Lexeme l);
    Lexeme text(Lexeme l);

    const std::string& source_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace scx
