// The grammar compiler: readable grammar source in, a ".d32" image out, with a listing of
// the cells and a manifest of the actions. Errors name file:line:column; a grammar with
// errors gives no image.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grammar_compiler {

struct CompileResult {
    bool ok = false;
    std::vector<std::string> errors;   // "file:line:column: error: ..."
    std::vector<std::string> warnings; // "file:line:column: warning: ..."
    std::vector<uint8_t> image;        // the ".d32" bytes
    std::string listing;               // cells with positions and rule names
    std::string manifest;              // one line per action: name, argument count, role
    std::vector<std::string> sources;  // the files read, the included ones after the first
};

// Reads a file's text; false when it cannot be read.
using SourceReader = std::function<bool(const std::string& path, std::string& text)>;

// Compiles `path`; includes are looked up beside the including file, then in
// `includeFolders`.
CompileResult compileFile(const std::string& path, const std::vector<std::string>& includeFolders,
                          SourceReader reader = nullptr);
// Compiles a text given in memory (includes are refused unless the reader answers them).
CompileResult compileText(const std::string& name, const std::string& text, SourceReader reader = nullptr);

} // namespace grammar_compiler
