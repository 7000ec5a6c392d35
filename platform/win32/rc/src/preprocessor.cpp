// Files, directives and defined names of resource scripts.
#include "preprocessor.h"
#include "script_folder.h"

#include <algorithm>
#include <cctype>

namespace rc {
namespace {

// Includes nested deeper than this are taken for a cycle.
constexpr int maxIncludeDepth = 32;
// Names defined by names deeper than this are refused rather than recursed into.
constexpr size_t maxExpansionDepth = 200;

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\f\v");
    return text.substr(first, last - first + 1);
}

// Headers share their #defines with the C++ code; everything else in them is C++.
bool isHeader(const std::string& path) {
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == "h" || extension == "hpp" || extension == "hh";
}

// The name that opens `text`, and what follows it.
bool splitName(const std::string& text, std::string& name, std::string& rest) {
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    if (end == 0 || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    name = text.substr(0, end);
    rest = text.substr(end);
    return true;
}

} // namespace

Preprocessor::Preprocessor(FileReader reader, std::vector<std::string> includeFolders)
    : reader_(std::move(reader)), includeFolders_(std::move(includeFolders)) {}

TokenList Preprocessor::run(const std::string& path) {
    tokens_.clear();
    filesRead_.clear();
    conditions_.clear();
    processFile(path, {path, 0}, 0);
    return std::move(tokens_);
}

void Preprocessor::processFile(const std::string& path, const SourceLocation& includedFrom, int depth) {
    std::optional<std::string> text = reader_(path);
    if (!text) throw ScriptError(includedFrom, "cannot read '" + path + "'");
    filesRead_.push_back(path);
    std::string clean = withoutComments(*text, path);
    bool header = isHeader(path);
    size_t conditionsAtStart = conditions_.size();

    int lineNumber = 0;
    size_t at = 0;
    while (at <= clean.size()) {
        size_t end = clean.find('\n', at);
        if (end == std::string::npos) end = clean.size();
        std::string line = clean.substr(at, end - at);
        at = end + 1;
        SourceLocation where{path, ++lineNumber};
        std::string text = trimmed(line);
        if (text.empty() || text[0] != '#') {
            if (!header && taking()) {
                for (const Token& token : lexLine(line, where)) {
                    std::set<std::string> expanding;
                    expand(token, tokens_, expanding);
                }
            }
            continue;
        }
        // A directive may go on over several lines, each ending in a backslash.
        while (!text.empty() && text.back() == '\\' && at <= clean.size()) {
            text.pop_back();
            end = clean.find('\n', at);
            if (end == std::string::npos) end = clean.size();
            text += " " + trimmed(clean.substr(at, end - at));
            at = end + 1;
            ++lineNumber;
        }
        directive(trimmed(text.substr(1)), where, path, depth);
    }
    if (conditions_.size() > conditionsAtStart)
        throw ScriptError(conditions_.back().opened, "#if block is not closed by #endif in its file");
}

void Preprocessor::directive(const std::string& line, const SourceLocation& where, const std::string& path, int depth) {
    std::string name, argument;
    if (!splitName(line, name, argument)) {
        if (line.empty()) return;  // a lone '#' is allowed
        throw ScriptError(where, "bad directive '#" + line + "'");
    }
    argument = trimmed(argument);

    if (name == "ifdef" || name == "ifndef") {
        std::string macro, rest;
        if (!splitName(argument, macro, rest)) throw ScriptError(where, "#" + name + " needs a name");
        bool defined = defines_.count(macro) > 0;
        bool parent = taking();
        conditions_.push_back({parent && (name == "ifdef" ? defined : !defined), parent, false, where});
        return;
    }
    if (name == "else" || name == "endif") {
        if (conditions_.empty()) throw ScriptError(where, "#" + name + " without #ifdef");
        Condition& condition = conditions_.back();
        if (name == "endif") {
            conditions_.pop_back();
            return;
        }
        if (condition.seenElse) throw ScriptError(where, "second #else");
        condition.seenElse = true;
        condition.active = condition.parentActive && !condition.active;
        return;
    }
    if (name == "if" || name == "elif")
        throw ScriptError(where, "#" + name + " is not supported; use #ifdef or #ifndef");
    if (!taking()) return;

    if (name == "include") {
        include(argument, where, path, depth);
    } else if (name == "define") {
        define(argument, where);
    } else if (name == "undef") {
        std::string macro, rest;
        if (!splitName(argument, macro, rest)) throw ScriptError(where, "#undef needs a name");
        defines_.erase(macro);
    } else if (name == "pragma") {
        // "#pragma once" and code-page pragmas: the script is UTF-8 and headers are read
        // as often as they are included, which #define tolerates.
    } else if (name == "error") {
        throw ScriptError(where, "#error " + argument);
    } else {
        throw ScriptError(where, "unknown directive #" + name);
    }
}

void Preprocessor::include(const std::string& argument, const SourceLocation& where, const std::string& path, int depth) {
    if (argument.size() < 2 || !((argument.front() == '"' && argument.back() == '"') ||
                                 (argument.front() == '<' && argument.back() == '>')))
        throw ScriptError(where, "#include needs \"file\" or <file>");
    std::string name = argument.substr(1, argument.size() - 2);
    if (depth + 1 >= maxIncludeDepth) throw ScriptError(where, "#include nested too deep (a cycle?)");
    std::optional<std::string> found = resolveInclude(name, argument.front() == '"', path);
    if (!found) throw ScriptError(where, "cannot find include file '" + name + "'");
    processFile(*found, where, depth + 1);
}

std::optional<std::string> Preprocessor::resolveInclude(const std::string& name, bool quoted, const std::string& from) const {
    std::vector<std::string> candidates;
    if (!name.empty() && name[0] == '/') {
        candidates.push_back(name);
    } else {
        if (quoted) candidates.push_back(folderOf(from) + name);
        for (const std::string& folder : includeFolders_)
            candidates.push_back(folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name);
    }
    for (const std::string& candidate : candidates)
        if (reader_(candidate)) return candidate;
    return std::nullopt;
}

void Preprocessor::define(const std::string& argument, const SourceLocation& where) {
    std::string macro, rest;
    if (!splitName(argument, macro, rest)) throw ScriptError(where, "#define needs a name");
    if (!rest.empty() && rest[0] == '(') throw ScriptError(where, "#define " + macro + "(...) : macros with parameters are not supported");
    defines_[macro] = lexLine(rest, where);
}

void Preprocessor::expand(const Token& token, TokenList& out, std::set<std::string>& expanding) const {
    auto found = token.kind == TokenKind::Name ? defines_.find(token.text) : defines_.end();
    if (found == defines_.end() || expanding.count(token.text)) {
        out.push_back(token);
        return;
    }
    if (expanding.size() >= maxExpansionDepth) throw ScriptError(token.where, "#define names nested too deep");
    expanding.insert(token.text);
    for (Token replacement : found->second) {
        replacement.where = token.where;  // errors point at the use, not at the #define
        expand(replacement, out, expanding);
    }
    expanding.erase(token.text);
}

} // namespace rc
