// Writing a compiled grammar: the 22 sections of a ".d32" file in the class library's
// archive encoding (sections 17 to 22 always, 18 and 19 empty), the listing and the
// manifest.
#include "compiler.h"

#include "foundation/byte_io.h"

#include <sstream>

namespace grammar_compiler {
namespace {

class ArchiveWriter {
public:
    std::vector<uint8_t> bytes;
    foundation::ByteWriter out{bytes};
    void word(uint16_t w) { out.u16(w); }
    void count(size_t n)
    {
        if (n < 0xFFFF) return word(uint16_t(n));
        word(0xFFFF), out.u32(uint32_t(n));
    }
    void words(const std::vector<uint16_t>& list)
    {
        count(list.size());
        for (uint16_t w : list) word(w);
    }
    void text(const std::string& s)
    {
        if (s.size() < 255) out.u8(uint8_t(s.size()));
        else if (s.size() < 0xFFFE) out.u8(0xFF), word(uint16_t(s.size()));
        else out.u8(0xFF), word(0xFFFF), out.u32(uint32_t(s.size()));
        out.bytes(s.data(), s.size());
    }
    void texts(const std::vector<std::string>& list)
    {
        count(list.size());
        for (const std::string& s : list) text(s);
    }
};

const char* kindName(uint16_t kind)
{
    static const char* const names[] = {"?",      "rule",   "keyword",  "action", "punct",    "input", "number",
                                        "tool",   "const",  "global",   "local",  "set",      "sequence",
                                        "*global", "*local"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "?";
}

} // namespace

std::vector<uint8_t> writeImage(const GrammarImage& g)
{
    ArchiveWriter w;
    w.words(g.kinds);
    w.words(g.values);
    w.text(g.library);
    w.word(g.globals);
    std::vector<std::string> names, ruleNames, toolNames, inputNames;
    std::vector<uint16_t> counts, parameters, locals, inputCodes;
    for (const ActionDecl& a : g.actions) names.push_back(a.name), counts.push_back(uint16_t(a.arguments));
    w.texts(names);
    w.words(counts);
    w.words(g.starts);
    for (const RuleDecl& r : g.rules) {
        parameters.push_back(uint16_t(r.parameters.size()));
        locals.push_back(uint16_t(r.parameters.size() + r.locals.size()));
        ruleNames.push_back(r.name);
    }
    w.words(parameters);
    w.words(locals);
    w.count(g.numbers.size());
    for (int32_t n : g.numbers) w.out.i32(n);
    w.texts(g.strings);
    w.words(g.constantKinds);
    w.words(g.setMembers);
    w.words(g.setStarts);
    w.word(uint16_t(g.tools.size()));
    for (const ToolDecl& t : g.tools) {
        w.word(t.kind);
        if (t.kind != 1) w.word(t.feedback);
        const int slots = t.kind == 1 ? 6 : 5;
        for (int s = 0; s < slots; ++s) w.word(t.slots[s] < 0 ? 0xFFFF : uint16_t(t.slots[s]));
        if (t.slots[2] < 0) {
            w.word(t.cursorSource);
            w.word(t.cursorHasName ? 1 : 0);
            if (t.cursorHasName) w.text(t.cursorName);
            else w.word(t.cursorId);
        }
        for (int s = 0; s < 6; ++s)
            for (const auto& [global, index] : t.arguments[s]) w.word(global ? 1 : 0), w.word(index);
        toolNames.push_back(t.name);
    }
    w.texts(ruleNames);
    w.texts({});
    w.texts({});
    w.texts(toolNames);
    for (const auto& [name, code] : g.inputs) inputNames.push_back(name), inputCodes.push_back(code);
    w.texts(inputNames);
    w.words(inputCodes);
    return w.bytes;
}

std::string writeListing(const GrammarImage& g)
{
    std::ostringstream out;
    for (size_t at = 0; at < g.kinds.size(); ++at) {
        for (size_t r = 0; r < g.starts.size(); ++r)
            if (g.starts[r] == at) out << "rule " << r << " " << g.rules[r].name << ":\n";
        out << "  " << at << "\t" << kindName(g.kinds[at]) << "\t" << g.values[at];
        if (g.kinds[at] == 4) out << "\t'" << char(g.values[at]) << "'";
        if (g.kinds[at] == 3 && g.values[at] < g.actions.size()) out << "\t" << g.actions[g.values[at]].name;
        if (g.kinds[at] == 1 && g.values[at] < g.rules.size()) out << "\t" << g.rules[g.values[at]].name;
        out << "\n";
    }
    return out.str();
}

std::string writeManifest(const GrammarImage& g)
{
    std::ostringstream out;
    for (const ActionDecl& a : g.actions)
        // A device-context-last entry is its action's function, already listed with its count.
        if (!a.deviceContextLast)
            out << a.name << " " << a.arguments << " "
            << (!a.callback ? "action" : a.slotUse == 1 ? "end-callback" : "callback") << "\n";
    return out.str();
}

} // namespace grammar_compiler
