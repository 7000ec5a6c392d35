// A compiled grammar as it stands in its ".d32" file, read and checked before anything of
// it is bound: the loader turns it into a monitor's tables only when every count, index
// and position in it fits, so the interpreter never reads or calls outside its tables.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

namespace dlgwatch {

enum CellKind : WORD {
    kCallRule = 1,
    kKeyword = 2,
    kCallAction = 3,
    kPunctuation = 4,
    kExpectInput = 5,
    kNumber = 6,
    kSelectTool = 7,
    kConstantRef = 8,
    kGlobalRef = 9,
    kLocalRef = 10,
    kInputFromSet = 11,
    kInputSequence = 12,
    // Action arguments only: the cell held by the monitor variable whose address a global
    // or a local cell holds (the grammar's "*name"), so that an action can be handed what
    // another action wrote into a variable rather than the variable itself.
    kGlobalContent = 13,
    kLocalContent = 14,
};

enum Keyword : WORD {
    kwTout = 1,
    kwRien = 2,
    kwBack = 3,
    kwRepete = 4,
    kwFalse = 5,
    kwRetour = 6,
    kwReEmit = 7,
    kwErrorHandler = 9,
    kwEtoileTrue = 10,
    kwAffiche = 16,
    kwBreakpoint = 17,
};

constexpr int kSlotCount = 6;
constexpr WORD kEmptySlot = 0xFFFF;
constexpr WORD kNoGlobalRule = 0xFFFF;
constexpr size_t kMaxFileCells = 32766; // one more, the closing %rien, is added on load
constexpr int kMaxArguments = 10;
// An action-table name ending so is a tool callback whose function takes the device
// context after its grammar values, not before: the host is asked the name without the
// ending, and the engine calls the function as an action of one more cell.
constexpr char kDeviceContextLast[] = ":dc";

// One argument of a tool slot: a global cell (global true) or a constant table entry.
struct ToolArgument {
    bool global;
    WORD index;
};

struct ToolRecord {
    WORD kind = 0;
    WORD feedback = 0;          // 0: tracking (shown for the tool's whole life)
    WORD slots[kSlotCount] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    bool hasCursorFields = false;
    WORD cursorSource = 0;       // non-zero: the host's resource module
    bool cursorHasName = false;
    std::string cursorName;
    WORD cursorId = 0;
    std::vector<ToolArgument> arguments[kSlotCount];
};

struct GrammarFile {
    std::vector<WORD> kinds, values;
    std::string libraryName;
    WORD globalCount = 0;
    std::vector<std::string> actionNames;
    std::vector<WORD> actionArgumentCounts;
    std::vector<WORD> ruleStarts, parameterCounts, localCounts;
    std::vector<LONG> numbers;
    std::vector<std::string> strings;
    std::vector<WORD> constantKinds;
    std::vector<WORD> setMembers, setStarts;
    std::vector<ToolRecord> tools;
    bool hasDebug = false;
    std::vector<std::string> ruleNames, extraNames1, extraNames2, toolNames, inputNames;
    std::vector<WORD> inputCodes;
};

// Reads the sections of a ".d32" file in order (the debug ones only when asked). False on
// a cut or malformed file; no archive exception leaves.
bool readGrammarFile(CFile& file, bool withDebug, GrammarFile& grammar);
// Whether every count, index and position of a read file fits its tables; on refusal
// `why` says what did not fit.
bool checkGrammar(const GrammarFile& grammar, std::string& why);
// The grammar's own library name is a bare file name: no folder, drive or "..".
bool isBareLibraryName(const std::string& name);
// Whether an action-table name is that of a callback taking the device context last.
bool takesDeviceContextLast(const std::string& name);

} // namespace dlgwatch
