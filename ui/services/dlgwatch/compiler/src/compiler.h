// The compiler's model of a grammar being compiled: declarations gathered in a first pass,
// cells and tables emitted in a second, the image written from them.
#pragma once

#include "grammar_compiler/grammar_compiler.h"
#include "lexer.h"

#include <map>
#include <set>

namespace grammar_compiler {

struct ActionDecl {
    std::string name;
    int arguments;
    bool callback; // a tool callback, never a cell action
    Place where;
    int slotUse = -1; // a callback: 1 when it serves end slots (it gets the end flag), 0 other slots
    bool deviceContextLast = false; // an action serving a tool slot, the device context after its values
};

struct RuleDecl {
    std::string name;
    int number;
    std::vector<std::string> parameters, locals; // locals after the parameters
    bool waits = true;                           // its body waits for an input before it ends
    Place where;
};

struct ToolDecl {
    std::string name;
    uint16_t kind = 1;
    uint16_t feedback = 1;
    int slots[6] = {-1, -1, -1, -1, -1, -1};
    std::vector<std::pair<bool, uint16_t>> arguments[6];
    uint16_t cursorSource = 0;
    bool cursorHasName = false;
    std::string cursorName;
    uint16_t cursorId = 32512;
};

// Everything the image is written from.
struct GrammarImage {
    std::vector<uint16_t> kinds, values;
    std::string library;
    std::vector<ActionDecl> actions;
    std::vector<RuleDecl> rules; // by number; an unnamed one has no rule (no global rule)
    std::vector<uint16_t> starts;
    uint16_t globals = 0;
    std::vector<int32_t> numbers;
    std::vector<std::string> strings;
    std::vector<uint16_t> constantKinds;
    std::vector<uint16_t> setMembers, setStarts;
    std::vector<ToolDecl> tools;
    std::vector<std::pair<std::string, uint16_t>> inputs;
};

std::vector<uint8_t> writeImage(const GrammarImage& image);
std::string writeListing(const GrammarImage& image);
std::string writeManifest(const GrammarImage& image);

} // namespace grammar_compiler
