// Writes the generated resource source of a library.
#include "image_writer.h"

#include <win32/resources.h>

#include <algorithm>
#include <cstdio>

namespace rc {
namespace {

// `bytes` as a C++ string literal: printable ASCII as is, the rest as three-digit octal
// escapes, which cannot run into a following digit the way hex escapes can. Long data is
// broken into lines of adjacent literals.
template <class Bytes>
std::string cppLiteral(const Bytes& bytes) {
    std::string out = "\"";
    size_t lineStart = 0;
    for (auto c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else if (byte >= 0x20 && byte < 0x7F && byte != '?') {
            out += char(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
        if (out.size() - lineStart > 100) {
            out += "\"\n    \"";
            lineStart = out.size();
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

// One entry of the table as it is written: its key fields and the names of its arrays.
struct Entry {
    Win32Resource key;  // data null; names point into the script
    std::string data;   // the name of the array holding the bytes
    std::string typeName, name;  // names of the arrays holding the key's names, or "nullptr"
};

std::string nameArray(std::string& out, const ResourceKey& key, const std::string& label) {
    if (!key.isName()) return "nullptr";
    out += "const char " + label + "[] = " + cppLiteral(key.name) + ";\n";
    return label;
}

} // namespace

std::string imageSource(const ResourceScript& script, const std::string& scriptName) {
    std::string out;
    out += "// Resources of " + scriptName + ", written by busplan_rc; edit the script, not this file.\n";
    out += "#include <win32/resources.h>\n\nnamespace {\n\n";

    std::vector<Entry> entries;
    for (size_t i = 0; i < script.strings.size(); ++i) {
        const StringResource& s = script.strings[i];
        std::string label = "text" + std::to_string(i);
        out += "const char " + label + "[] = " + cppLiteral(s.text) + ";\n";
        entries.push_back({{typeString, WORD(s.id), nullptr, DWORD(s.text.size()), nullptr, nullptr}, label, "nullptr", "nullptr"});
    }
    for (size_t i = 0; i < script.resources.size(); ++i) {
        const BinaryResource& r = script.resources[i];
        std::string label = "data" + std::to_string(i);
        // Templates are read a WORD and a DWORD at a time, as from a resource section.
        out += "alignas(4) const char " + label + "[] = " + cppLiteral(r.bytes) + ";\n";
        Entry entry{{r.type.number, r.name.number, nullptr, DWORD(r.bytes.size()),
                     r.type.isName() ? r.type.name.c_str() : nullptr, r.name.isName() ? r.name.name.c_str() : nullptr},
                    label, nameArray(out, r.type, "type" + std::to_string(i)), nameArray(out, r.name, "name" + std::to_string(i))};
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return win32ResourceBefore(a.key, b.key); });

    if (entries.empty()) {
        out += "\nconst Win32ResourceImage image = {nullptr, 0};\n";
    } else {
        out += "\nconst Win32Resource resources[] = {\n";
        for (const Entry& e : entries)
            out += "    {" + std::to_string(e.key.type) + ", " + std::to_string(e.key.id) + ", " + e.data + ", " +
                   std::to_string(e.key.size) + ", " + e.typeName + ", " + e.name + "},\n";
        out += "};\n\nconst Win32ResourceImage image = {resources, " + std::to_string(entries.size()) + "};\n";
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
