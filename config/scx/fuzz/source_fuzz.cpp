// Fuzz target: any text through the script compiler. It answers an image or an error with
// a position inside the text; an image it answers is one the engine's loader accepts and
// reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scx/compiler.h"
#include "scx/scx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string source(reinterpret_cast<const char*>(data), size);
    scx::ScriptImage image;
    scx::CompileError error;
    if (!scx::compileScript(source, image, error)) {
        if (error.line < 1 || error.column < 1 || error.message.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> bytes = scx::writeImage(image);
    scx::ScriptImage read;
    if (scx::readImage(bytes.data(), bytes.size(), read) != 0 || scx::verifyImage(read) != 0) std::abort();
    if (scx::writeImage(read) != bytes) std::abort();
    return 0;
}
