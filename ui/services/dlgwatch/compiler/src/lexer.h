// Tokens of the grammar language: names, numbers, texts, %keywords and punctuation, each
// with the place it was read from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grammar_compiler {

struct Place {
    std::string file;
    int line = 1, column = 1;
    std::string text() const { return file + ":" + std::to_string(line) + ":" + std::to_string(column); }
};

enum class TokenKind { Name, Number, Text, Keyword, Punct, End };

struct Token {
    TokenKind kind;
    std::string text; // name, keyword without '%', punctuation, or the text's characters
    int64_t number = 0;
    Place where;
};

// Splits a source text; on a lexical fault it stops with `error` set.
std::vector<Token> tokenize(const std::string& file, const std::string& text, std::string& error);

} // namespace grammar_compiler
