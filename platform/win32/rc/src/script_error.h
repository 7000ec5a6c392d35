// Where a resource script went wrong: the file, the line and what was expected there.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct SourceLocation {
    std::string file;
    int line = 0;
};

// Thrown by every stage of the compiler; the tool prints it as "file:line: error: ...".
class ScriptError : public std::runtime_error {
public:
    ScriptError(SourceLocation where, const std::string& message)
        : std::runtime_error(message), where_(std::move(where)) {}
    const SourceLocation& where() const { return where_; }
    std::string describe() const {
        return where_.file + ":" + std::to_string(where_.line) + ": error: " + what();
    }

private:
    SourceLocation where_;
};

} // namespace rc
