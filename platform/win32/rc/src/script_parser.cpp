// Statement parser of resource scripts. Each top-level statement has its handler in one
// table, so a new resource kind is one more entry and one more function.
#include "script_parser.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace rc {
namespace {

bool sameWord(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}

// Resource kinds of the Windows script syntax that are not compiled yet; named so that a
// script using one gets a clear message rather than a syntax error.
constexpr const char* laterKinds[] = {
    "ACCELERATORS", "BITMAP", "CURSOR", "DIALOG", "DIALOGEX", "FONT", "HTML", "ICON",
    "MENU", "MENUEX", "MESSAGETABLE", "RCDATA", "TOOLBAR", "VERSIONINFO", "DLGINIT",
};

// Memory options that a STRINGTABLE may carry; meaningless here.
constexpr const char* memoryOptions[] = {
    "DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL",
};

template <size_t N>
bool isOneOf(const Token& token, const char* const (&words)[N]) {
    return token.kind == TokenKind::Name &&
           std::any_of(std::begin(words), std::end(words), [&](const char* w) { return sameWord(token.text, w); });
}

class Parser {
public:
    Parser(const TokenList& tokens, const std::string& scriptPath) : tokens_(tokens), scriptPath_(scriptPath) {}

    ResourceScript run() {
        const std::map<std::string, void (Parser::*)()> statements = {
            {"STRINGTABLE", &Parser::stringTable},
            {"LANGUAGE", &Parser::language},
        };
        while (!atEnd()) {
            const Token& token = peek();
            auto handler = std::find_if(statements.begin(), statements.end(),
                                        [&](const auto& s) { return token.kind == TokenKind::Name && sameWord(token.text, s.first.c_str()); });
            if (handler != statements.end()) {
                ++at_;
                (this->*handler->second)();
            } else {
                resourceDefinition();
            }
        }
        return std::move(script_);
    }

private:
    bool atEnd() const { return at_ >= tokens_.size(); }
    const Token& peek() const { return tokens_[at_]; }
    SourceLocation here() const {
        if (!atEnd()) return peek().where;
        return tokens_.empty() ? SourceLocation{scriptPath_, 1} : tokens_.back().where;
    }
    std::string describe(const Token& token) const {
        return token.kind == TokenKind::String ? std::string("a string") : "'" + token.text + "'";
    }
    const Token& take(const char* what) {
        if (atEnd()) throw ScriptError(here(), std::string("script ends where ") + what + " was expected");
        return tokens_[at_++];
    }
    bool takePunctuation(char c) {
        if (!atEnd() && peek().kind == TokenKind::Punctuation && peek().text[0] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool takeWord(const char* word) {
        if (!atEnd() && peek().kind == TokenKind::Name && sameWord(peek().text, word)) {
            ++at_;
            return true;
        }
        return false;
    }

    // A number, a defined name or a simple sum of them: + - | & ~, unary minus, brackets.
    int64_t expression() {
        int64_t value = operand();
        while (!atEnd() && peek().kind == TokenKind::Punctuation) {
            char op = peek().text[0];
            if (op != '+' && op != '-' && op != '|' && op != '&') break;
            ++at_;
            int64_t right = operand();
            value = op == '+' ? value + right : op == '-' ? value - right : op == '|' ? (value | right) : (value & right);
            value = int64_t(int32_t(uint32_t(value)));  // 32-bit arithmetic, as the C compiler's
        }
        return value;
    }
    int64_t operand() {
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
        if (token.kind == TokenKind::Name && !isOneOf(token, laterKinds))
            throw ScriptError(token.where, "'" + token.text + "' is not defined");
        throw ScriptError(token.where, "a number was expected, not " + describe(token));
    }

    void language() {
        expression();
        if (!takePunctuation(',')) throw ScriptError(here(), "LANGUAGE needs two values separated by ','");
        expression();
    }

    void stringTable() {
        SourceLocation opened = tokens_[at_ - 1].where;
        for (;;) {
            if (!atEnd() && isOneOf(peek(), memoryOptions)) ++at_;
            else if (takeWord("LANGUAGE")) language();
            else if (takeWord("CHARACTERISTICS") || takeWord("VERSION")) expression();
            else break;
        }
        if (!takeWord("BEGIN") && !takePunctuation('{'))
            throw ScriptError(here(), "BEGIN or '{' expected after STRINGTABLE");
        for (;;) {
            if (atEnd()) throw ScriptError(opened, "STRINGTABLE is not closed by END or '}'");
            if (takeWord("END") || takePunctuation('}')) return;
            stringEntry();
        }
    }

    void stringEntry() {
        SourceLocation where = here();
        int64_t id = expression();
        if (id < 0 || id > 0xFFFF) throw ScriptError(where, "string id " + std::to_string(id) + " is outside 0 to 65535");
        takePunctuation(',');
        if (atEnd() || peek().kind != TokenKind::String)
            throw ScriptError(here(), "string id " + std::to_string(id) + " needs a quoted text");
        std::string text;
        while (!atEnd() && peek().kind == TokenKind::String) text += tokens_[at_++].text;  // adjacent literals join
        auto [earlier, added] = stringIds_.emplace(unsigned(id), where);
        if (!added)
            throw ScriptError(where, "string id " + std::to_string(id) + " is already defined at " +
                                         earlier->second.file + ":" + std::to_string(earlier->second.line));
        script_.strings.push_back({unsigned(id), std::move(text), where});
    }

    // "name KIND ..." defines one resource; no kind of that form is compiled yet.
    void resourceDefinition() {
        const Token& first = take("a statement");
        if (!atEnd() && isOneOf(peek(), laterKinds) && first.kind != TokenKind::String)
            throw ScriptError(peek().where, "resource kind " + peek().text + " is not supported yet");
        if (isOneOf(first, laterKinds))
            throw ScriptError(first.where, "resource kind " + first.text + " is not supported yet");
        throw ScriptError(first.where, "unexpected " + describe(first) + ": a statement such as STRINGTABLE was expected");
    }

    const TokenList& tokens_;
    std::string scriptPath_;
    static constexpr int maxNesting = 200;
    size_t at_ = 0;
    int nesting_ = 0;
    ResourceScript script_;
    std::map<unsigned, SourceLocation> stringIds_;
};

} // namespace

ResourceScript parseScript(const TokenList& tokens, const std::string& scriptPath) {
    return Parser(tokens, scriptPath).run();
}

} // namespace rc
