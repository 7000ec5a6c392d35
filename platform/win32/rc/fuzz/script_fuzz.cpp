// Fuzz target: any text as a resource script (with one header it may include) must be
// compiled or refused with a ScriptError, never crash or hang. Every file the script names
// (icons, cursors, bitmaps, data) holds the input itself, so its bytes are fuzzed too.
#include "image_writer.h"
#include "preprocessor.h"
#include "script_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    rc::Preprocessor preprocessor(
        [&](const std::string& path) -> std::optional<std::string> {
            if (path == "main.rc") return script;
            if (path == "ids.h") return std::string("#define IDS_A 1\n#define TEXT \"t\"\n");
            return std::nullopt;
        },
        {});
    try {
        rc::ResourceScript resources = rc::parseScript(preprocessor.run("main.rc"), "main.rc",
                                                       [&](const std::string&) -> std::optional<std::string> { return script; });
        rc::imageSource(resources, "main.rc");
    } catch (const rc::ScriptError&) {
    }
    return 0;
}
