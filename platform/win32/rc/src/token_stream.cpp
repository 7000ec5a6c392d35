// Reading tokens and integer expressions of resource scripts.
#include "token_stream.h"

#include <cctype>

namespace rc {

bool sameWord(const std::string& word, const char* upper) {
    size_t i = 0;
    for (; i < word.size() && upper[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != upper[i]) return false;
    return i == word.size() && !upper[i];
}

SourceLocation TokenStream::here() const {
    if (!atEnd()) return peek().where;
    return tokens_.empty() ? SourceLocation{scriptPath_, 1} : tokens_.back().where;
}

std::string TokenStream::describe(const Token& token) const {
    return token.kind == TokenKind::String ? std::string("a string") : "'" + token.text + "'";
}

const Token& TokenStream::take(const char* what) {
    if (atEnd()) throw ScriptError(here(), std::string("script ends where ") + what + " was expected");
    return tokens_[at_++];
}

bool TokenStream::takePunctuation(char c) {
    if (!atEnd() && peek().kind == TokenKind::Punctuation && peek().text[0] == c) {
        ++at_;
        return true;
    }
    return false;
}

bool TokenStream::nextIsWord(const char* upper) const {
    return !atEnd() && peek().kind == TokenKind::Name && sameWord(peek().text, upper);
}

bool TokenStream::takeWord(const char* upper) {
    if (!nextIsWord(upper)) return false;
    ++at_;
    return true;
}

std::string TokenStream::text(const char* what) {
    if (!nextIsString()) throw ScriptError(here(), std::string(what) + " needs a quoted text");
    std::string joined;
    while (nextIsString()) joined += tokens_[at_++].text;
    return joined;
}

void TokenStream::open(const char* statement) {
    if (!takeWord("BEGIN") && !takePunctuation('{'))
        throw ScriptError(here(), std::string("BEGIN or '{' expected after ") + statement);
}

bool TokenStream::close() {
    return takeWord("END") || takePunctuation('}');
}

int64_t TokenStream::expression() {
    int64_t value = operand();
    while (!atEnd() && peek().kind == TokenKind::Punctuation) {
        char op = peek().text[0];
        if (op != '+' && op != '-' && op != '|' && op != '&') break;
        ++at_;
        int64_t right = operand();
        value = op == '+' ? value + right : op == '-' ? value - right : op == '|' ? (value | right) : (value & right);
        value = int64_t(int32_t(uint32_t(value)));
    }
    return value;
}

int64_t TokenStream::expressionIn(int64_t low, int64_t high, const char* what) {
    SourceLocation where = here();
    int64_t value = expression();
    if (value < low || value > high)
        throw ScriptError(where, std::string(what) + " " + std::to_string(value) + " is outside " +
                                     std::to_string(low) + " to " + std::to_string(high));
    return value;
}

uint32_t TokenStream::styleExpression(uint32_t base) {
    uint32_t value = base;
    do {
        if (takeWord("NOT")) value &= ~uint32_t(operand());
        else value |= uint32_t(operand());
    } while (takePunctuation('|'));
    return value;
}

bool TokenStream::skipResourceOption() {
    static constexpr const char* memoryOptions[] = {
        "DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL", "SHARED", "NONSHARED",
    };
    for (const char* option : memoryOptions)
        if (takeWord(option)) return true;
    if (takeWord("LANGUAGE")) {
        expression();
        if (!takePunctuation(',')) throw ScriptError(here(), "LANGUAGE needs two values separated by ','");
        expression();
        return true;
    }
    if (takeWord("VERSION") || takeWord("CHARACTERISTICS")) {
        expression();
        return true;
    }
    return false;
}

int64_t TokenStream::operand() {
    // Brackets and signs nest by recursion; a bound keeps a hostile script off the stack's end.
    struct Depth {
        int& value;
        explicit Depth(int& v) : value(++v) {}
        ~Depth() { --value; }
    } depth(nesting_);
    if (nesting_ > maxNesting) throw ScriptError(here(), "expression nested too deep");
    const Token& token = take("a number");
    if (token.kind == TokenKind::Number) return token.number;
    if (token.kind == TokenKind::Punctuation) {
        char c = token.text[0];
        if (c == '-') return -operand();
        if (c == '~') return int64_t(int32_t(~uint32_t(operand())));
        if (c == '(') {
            int64_t value = expression();
            if (!takePunctuation(')')) throw ScriptError(here(), "')' expected");
            return value;
        }
    }
    if (token.kind == TokenKind::Name) throw ScriptError(token.where, "'" + token.text + "' is not defined");
    throw ScriptError(token.where, "a number was expected, not " + describe(token));
}

} // namespace rc
