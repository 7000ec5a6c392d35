// The script compiler: source text of the script language into the compiled image the
// engine loads (script_image.h). It refuses whatever the engine's loader or binder would:
// undeclared names, argument counts and types, jumps to labels that are not there.
#pragma once

#include <string>

#include "scx/script_image.h"

namespace scx {

struct CompileError {
    int line = 0;
    int column = 0;
    std::string message;
};

// Compiles `source`; true and the image, or false and the first error with its position
// (lines and columns from 1).
bool compileScript(const std::string& source, ScriptImage& image, CompileError& error);

// "file:line:column: message", as the build prints it.
std::string formatError(const std::string& file, const CompileError& error);

} // namespace scx
