// The tokens of a resource script after preprocessing.
#pragma once

#include "script_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Name, Number, String, Punctuation };

struct Token {
    TokenKind kind;
    std::string text;    // a name, a punctuation character, or a string's Windows-1252 bytes
    int64_t number = 0;  // the value of a number
    SourceLocation where;
    bool wide = false;   // a string written L"..."
};

using TokenList = std::vector<Token>;

} // namespace rc
