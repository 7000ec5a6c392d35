// Writes the generated resource source of a library.
#include "image_writer.h"

#include <algorithm>
#include <cstdio>

namespace rc {
namespace {

constexpr int stringType = 6;  // RT_STRING

// `bytes` as a C++ string literal: printable ASCII as is, the rest as three-digit octal
// escapes, which cannot run into a following digit the way hex escapes can.
std::string cppLiteral(const std::string& bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F && byte != '?') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
    }
    return out + "\"";
}

std::string escapedForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

} // namespace

std::string imageSource(const ResourceScript& script, const std::string& scriptName) {
    std::vector<const StringResource*> strings;
    for (const StringResource& s : script.strings) strings.push_back(&s);
    std::sort(strings.begin(), strings.end(), [](auto* a, auto* b) { return a->id < b->id; });

    std::string out;
    out += "// Resources of " + scriptName + ", written by busplan_rc; edit the script, not this file.\n";
    out += "#include <win32/resources.h>\n\nnamespace {\n\n";
    for (size_t i = 0; i < strings.size(); ++i)
        out += "const char text" + std::to_string(i) + "[] = " + cppLiteral(strings[i]->text) + ";\n";
    if (strings.empty()) {
        out += "\nconst Win32ResourceImage image = {nullptr, 0};\n";
    } else {
        out += "\nconst Win32Resource resources[] = {\n";
        for (size_t i = 0; i < strings.size(); ++i)
            out += "    {" + std::to_string(stringType) + ", " + std::to_string(strings[i]->id) + ", text" +
                   std::to_string(i) + ", " + std::to_string(strings[i]->text.size()) + "},\n";
        out += "};\n\nconst Win32ResourceImage image = {resources, " + std::to_string(strings.size()) + "};\n";
    }
    // Priority 101 runs before the library's own constructor (DllMain may load its
    // strings) and the matching destructor after its own unload code.
    out += "\n__attribute__((constructor(101))) void registerResources()\n"
           "{\n    win32RegisterResources(reinterpret_cast<const void*>(&registerResources), &image);\n}\n"
           "\n__attribute__((destructor(101))) void unregisterResources()\n"
           "{\n    win32UnregisterResources(&image);\n}\n"
           "\n} // namespace\n";
    return out;
}

std::string dependencyFile(const std::string& target, const std::vector<std::string>& files) {
    std::string out = escapedForMake(target) + ":";
    for (const std::string& file : files) out += " \\\n  " + escapedForMake(file);
    return out + "\n";
}

} // namespace rc
