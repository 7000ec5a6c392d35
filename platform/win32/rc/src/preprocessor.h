// The preprocessing half of the resource compiler: reads the script and the headers it
// includes, keeps the #define table, honours #ifdef/#ifndef/#else/#endif, drops comments,
// and hands the parser a flat list of tokens with every defined name replaced.
#pragma once

#include "token.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rc {

class Preprocessor {
public:
    // Reads a whole file, or nothing when it cannot be opened.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    Preprocessor(FileReader reader, std::vector<std::string> includeFolders);

    // Tokens of the script at `path`; throws ScriptError.
    TokenList run(const std::string& path);
    // Every file read, the script first (for the build's dependency list).
    const std::vector<std::string>& filesRead() const { return filesRead_; }

private:
    struct Condition {
        bool active;        // lines are taken
        bool parentActive;  // the enclosing block's lines are taken
        bool seenElse;
        SourceLocation opened;
    };

    void processFile(const std::string& path, const SourceLocation& includedFrom, int depth);
    void directive(const std::string& line, const SourceLocation& where, const std::string& path, int depth);
    void include(const std::string& argument, const SourceLocation& where, const std::string& path, int depth);
    void define(const std::string& argument, const SourceLocation& where);
    std::optional<std::string> resolveInclude(const std::string& name, bool quoted, const std::string& from) const;
    bool taking() const { return conditions_.empty() || conditions_.back().active; }
    void expand(const Token& token, TokenList& out, std::set<std::string>& expanding) const;

    FileReader reader_;
    std::vector<std::string> includeFolders_;
    std::map<std::string, TokenList> defines_;
    std::vector<Condition> conditions_;
    std::vector<std::string> filesRead_;
    TokenList tokens_;
};

// Splits one line of script text (comments already removed) into tokens; strings are
// decoded to Windows-1252. Throws ScriptError.
TokenList lexLine(const std::string& line, const SourceLocation& where);

// `text` with comments replaced by spaces, line breaks kept so line numbers stay true.
std::string withoutComments(const std::string& text, const std::string& file);

} // namespace rc
