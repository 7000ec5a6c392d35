// A small writer of ".d32" files for the tests, independent of the engine's reader and of
// the grammar compiler: rules given as cells, written section by section.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace grammar_bytes {

struct Cell {
    uint16_t kind, value;
};

inline Cell in(uint16_t code) { return {5, code}; }
inline Cell act(uint16_t action) { return {3, action}; }
inline Cell kw(uint16_t keyword) { return {2, keyword}; }
inline Cell p(char c) { return {4, uint16_t(uint8_t(c))}; }
inline Cell call(uint16_t rule) { return {1, rule}; }
inline Cell num(uint16_t n) { return {6, n}; }
inline Cell tool(uint16_t t) { return {7, t}; }
inline Cell cst(uint16_t i) { return {8, i}; }
inline Cell glob(uint16_t i) { return {9, i}; }
inline Cell loc(uint16_t i) { return {10, i}; }
inline Cell set(uint16_t s) { return {11, s}; }
inline Cell seq(uint16_t n) { return {12, n}; }
inline Cell globContent(uint16_t i) { return {13, i}; }
inline Cell locContent(uint16_t i) { return {14, i}; }

enum : uint16_t { kTout = 1, kRien = 2, kBack = 3, kRepete = 4, kFalse = 5, kRetour = 6, kReEmit = 7,
                  kHandler = 9, kEtoileTrue = 10, kAffiche = 16, kBreak = 17 };

struct Rule {
    std::string name;
    std::vector<Cell> cells;
    uint16_t parameters = 0, locals = 0;
    bool absent = false; // a rule number without a rule (0xFFFF), as a missing global rule
};

struct Action {
    std::string name;
    uint16_t arguments = 0;
};

struct ToolArg {
    uint16_t global, index;
};

struct Tool {
    uint16_t kind = 1;
    uint16_t feedback = 0;
    std::vector<uint16_t> slots; // 6 for kind 1, else 5; 0xFFFF empty
    uint16_t cursorSource = 0;
    bool cursorHasName = false;
    std::string cursorName;
    uint16_t cursorId = 0;
    std::vector<ToolArg> args[6];
    std::string name;
};

struct Grammar {
    std::vector<Rule> rules;  // rule 1 is the global rule (absent: none)
    std::string library;
    uint16_t globals = 0;
    std::vector<Action> actions;
    std::vector<int32_t> numbers;
    std::vector<std::string> strings;
    std::vector<uint16_t> constantKinds;
    std::vector<uint16_t> setMembers, setStarts;
    std::vector<Tool> tools;
    bool debug = true;
    std::vector<std::pair<std::string, uint16_t>> inputs;
    std::vector<std::string> extra1, extra2;
};

class Writer {
public:
    std::vector<uint8_t> bytes;
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
    void u32(uint32_t v) { u16(uint16_t(v)), u16(uint16_t(v >> 16)); }
    void count(size_t n)
    {
        if (n < 0xFFFF) return u16(uint16_t(n));
        u16(0xFFFF), u32(uint32_t(n));
    }
    void words(const std::vector<uint16_t>& w)
    {
        count(w.size());
        for (uint16_t v : w) u16(v);
    }
    void text(const std::string& s)
    {
        if (s.size() < 255) u8(uint8_t(s.size()));
        else if (s.size() < 0xFFFE) u8(0xFF), u16(uint16_t(s.size()));
        else u8(0xFF), u16(0xFFFF), u32(uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void texts(const std::vector<std::string>& list)
    {
        count(list.size());
        for (const std::string& s : list) text(s);
    }
};

// The sections as they will be written, for tests that damage them on purpose.
struct Sections {
    std::vector<uint16_t> kinds, values;
    std::string library;
    uint16_t globals = 0;
    std::vector<std::string> actionNames;
    std::vector<uint16_t> argumentCounts, starts, parameters, locals;
    std::vector<int32_t> numbers;
    std::vector<std::string> strings;
    std::vector<uint16_t> constantKinds, setMembers, setStarts;
    Writer tools; // section 15 and 16 as bytes
    bool debug = true;
    std::vector<std::string> ruleNames, extra1, extra2, toolNames, inputNames;
    std::vector<uint16_t> inputCodes;
};

inline Sections sectionsOf(const Grammar& g)
{
    Sections s;
    for (const Rule& r : g.rules) {
        s.starts.push_back(r.absent ? 0xFFFF : uint16_t(s.kinds.size()));
        s.parameters.push_back(r.parameters);
        s.locals.push_back(r.locals);
        s.ruleNames.push_back(r.name);
        for (const Cell& c : r.cells) s.kinds.push_back(c.kind), s.values.push_back(c.value);
    }
    s.library = g.library;
    s.globals = g.globals;
    for (const Action& a : g.actions) s.actionNames.push_back(a.name), s.argumentCounts.push_back(a.arguments);
    s.numbers = g.numbers;
    s.strings = g.strings;
    s.constantKinds = g.constantKinds;
    s.setMembers = g.setMembers;
    s.setStarts = g.setStarts;
    Writer& w = s.tools;
    w.u16(uint16_t(g.tools.size()));
    for (const Tool& t : g.tools) {
        w.u16(t.kind);
        if (t.kind != 1) w.u16(t.feedback);
        for (uint16_t slot : t.slots) w.u16(slot);
        if (t.slots.size() > 2 && t.slots[2] == 0xFFFF) {
            w.u16(t.cursorSource);
            w.u16(t.cursorHasName);
            if (t.cursorHasName) w.text(t.cursorName);
            else w.u16(t.cursorId);
        }
        for (int slot = 0; slot < 6; ++slot)
            for (const ToolArg& a : t.args[slot]) w.u16(a.global), w.u16(a.index);
        s.toolNames.push_back(t.name);
    }
    s.debug = g.debug;
    s.extra1 = g.extra1;
    s.extra2 = g.extra2;
    for (const auto& [name, code] : g.inputs) s.inputNames.push_back(name), s.inputCodes.push_back(code);
    return s;
}

// Section 1 to 22 (17 to 22 only with debug).
inline std::vector<uint8_t> write(const Sections& s)
{
    Writer w;
    w.words(s.kinds);
    w.words(s.values);
    w.text(s.library);
    w.u16(s.globals);
    w.texts(s.actionNames);
    w.words(s.argumentCounts);
    w.words(s.starts);
    w.words(s.parameters);
    w.words(s.locals);
    w.count(s.numbers.size());
    for (int32_t n : s.numbers) w.u32(uint32_t(n));
    w.texts(s.strings);
    w.words(s.constantKinds);
    w.words(s.setMembers);
    w.words(s.setStarts);
    w.bytes.insert(w.bytes.end(), s.tools.bytes.begin(), s.tools.bytes.end());
    if (s.debug) {
        w.texts(s.ruleNames);
        w.texts(s.extra1);
        w.texts(s.extra2);
        w.texts(s.toolNames);
        w.texts(s.inputNames);
        w.words(s.inputCodes);
    }
    return w.bytes;
}

inline std::vector<uint8_t> write(const Grammar& g) { return write(sectionsOf(g)); }

inline void save(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace grammar_bytes
