// The cursor over a script's tokens that every statement parser reads with: words,
// punctuation, strings and the integer expressions of ids, coordinates and styles.
#pragma once

#include "token.h"

#include <cstdint>
#include <string>

namespace rc {

// True when `word` equals `upper` (an upper-case keyword) without regard to case.
bool sameWord(const std::string& word, const char* upper);

class TokenStream {
public:
    TokenStream(const TokenList& tokens, std::string scriptPath) : tokens_(tokens), scriptPath_(std::move(scriptPath)) {}

    bool atEnd() const { return at_ >= tokens_.size(); }
    const Token& peek() const { return tokens_[at_]; }
    const Token& previous() const { return tokens_[at_ - 1]; }
    void advance() { ++at_; }
    SourceLocation here() const;
    const std::string& scriptPath() const { return scriptPath_; }

    // The next token; throws ScriptError naming `what` at the end of the script.
    const Token& take(const char* what);
    bool takePunctuation(char c);
    bool takeWord(const char* upper);
    bool nextIsWord(const char* upper) const;
    bool nextIsString() const { return !atEnd() && peek().kind == TokenKind::String; }
    // A quoted text, adjacent literals joined (Windows-1252); throws naming `what`.
    std::string text(const char* what);
    // BEGIN or '{'; throws naming the statement.
    void open(const char* statement);
    // END or '}'.
    bool close();

    // A number, a defined name or a simple sum of them: + - | & ~, unary minus, brackets;
    // 32-bit arithmetic as the C compiler's.
    int64_t expression();
    // An expression held to `low`..`high`; throws naming `what` otherwise.
    int64_t expressionIn(int64_t low, int64_t high, const char* what);
    // Style flags as the resource compiler combines them: starting from `base`, each term
    // joined by '|' is added and each "NOT term" taken away.
    uint32_t styleExpression(uint32_t base);

    // Memory options (PRELOAD, DISCARDABLE, ...), LANGUAGE a, b, VERSION n and
    // CHARACTERISTICS n: accepted before a resource's body and meaningless here.
    bool skipResourceOption();

    std::string describe(const Token& token) const;

private:
    int64_t operand();

    const TokenList& tokens_;
    std::string scriptPath_;
    size_t at_ = 0;
    int nesting_ = 0;
    static constexpr int maxNesting = 200;
};

} // namespace rc
