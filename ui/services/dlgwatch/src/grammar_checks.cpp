// The checks a read grammar passes before it is bound. A grammar file is outside data that
// decides which functions run with which arguments, so every index the interpreter will
// follow is weighed against its table here: rule starts, operand cells, constants,
// globals, sets, tool slots and their arguments. What depends on the running call (a
// local cell's index) is checked by the interpreter when it is used.
#include "grammar_file.h"

#include <algorithm>
#include <cstring>

namespace dlgwatch {
namespace {

class Checker {
public:
    Checker(const GrammarFile& g, std::string& why) : g_(g), why_(why) {}

    bool run()
    {
        return tablesAgree() && constantsAgree() && setsAgree() && codeFits() && toolsFit() && debugAgrees();
    }

private:
    bool fail(const std::string& what)
    {
        why_ = what;
        return false;
    }
    size_t codeSize() const { return g_.kinds.size(); }
    size_t constantCount() const { return std::max<size_t>(g_.constantKinds.size(), 1); }

    bool tablesAgree()
    {
        if (g_.kinds.size() != g_.values.size()) return fail("cell kinds and values differ in length");
        if (g_.kinds.empty()) return fail("no code");
        if (g_.kinds.size() > kMaxFileCells) return fail("too many cells");
        if (g_.actionNames.size() != g_.actionArgumentCounts.size())
            return fail("action names and argument counts differ in number");
        for (WORD n : g_.actionArgumentCounts)
            if (n > kMaxArguments) return fail("an action with more than 10 arguments");
        const size_t rules = g_.ruleStarts.size();
        if (rules == 0 || g_.parameterCounts.size() != rules || g_.localCounts.size() != rules)
            return fail("rule tables differ in number");
        if (g_.ruleStarts[0] >= codeSize()) return fail("the start rule begins outside the code");
        for (size_t r = 0; r < rules; ++r) {
            const WORD start = g_.ruleStarts[r];
            if (start != kNoGlobalRule && start >= codeSize()) return fail("a rule begins outside the code");
            // The pop after a call copies the parameters back from the callee's locals.
            if (g_.parameterCounts[r] > 0 && g_.parameterCounts[r] > g_.localCounts[r])
                return fail("a rule with more parameters than locals");
        }
        return true;
    }

    bool constantsAgree()
    {
        size_t numbers = 0, strings = 0;
        for (WORD k : g_.constantKinds) (k != 0 ? numbers : strings)++;
        if (numbers != g_.numbers.size() || strings != g_.strings.size())
            return fail("constant kinds disagree with the numbers and strings");
        return true;
    }

    bool setsAgree()
    {
        if (g_.setStarts.empty()) return true;
        WORD previous = 0;
        for (WORD s : g_.setStarts) {
            if (s < previous || s > g_.setMembers.size()) return fail("set starts outside the members");
            previous = s;
        }
        return true;
    }

    static bool isReference(WORD kind) { return kind == kConstantRef || kind == kGlobalRef || kind == kLocalRef; }

    // An operand cell that carries a value: an action address, a constant, a global cell or
    // a local cell (checked when used).
    bool operandFits(size_t at)
    {
        if (at >= codeSize()) return fail("operands run past the end of the code");
        const WORD v = g_.values[at];
        switch (g_.kinds[at]) {
        case kCallAction: return v < g_.actionNames.size() || fail("an argument names no action");
        case kConstantRef: return v < constantCount() || fail("a constant index outside the table");
        case kGlobalRef: return v < g_.globalCount || fail("a global index outside the table");
        case kLocalRef: return true;
        default: return fail("an operand of a kind that carries no value");
        }
    }

    // An action's argument: any operand, or the content of a global's or a local's variable.
    bool argumentFits(size_t at)
    {
        if (at >= codeSize()) return fail("operands run past the end of the code");
        switch (g_.kinds[at]) {
        case kGlobalContent: return g_.values[at] < g_.globalCount || fail("a global index outside the table");
        case kLocalContent: return true;
        default: return operandFits(at);
        }
    }

    // Walks the code instruction by instruction, each with its operand cells, and marks
    // where instructions begin: rule starts must land on one.
    bool codeFits()
    {
        std::vector<bool> boundary(codeSize(), false);
        size_t at = 0;
        while (at < codeSize()) {
            boundary[at] = true;
            const WORD kind = g_.kinds[at], value = g_.values[at];
            size_t operands = 0;
            switch (kind) {
            case kCallRule:
                if (value >= g_.ruleStarts.size() || g_.ruleStarts[value] == kNoGlobalRule)
                    return fail("a call of a rule that does not exist");
                operands = g_.parameterCounts[value];
                break;
            case kCallAction:
                if (value >= g_.actionNames.size()) return fail("a call of an action that does not exist");
                // Its function takes one cell more than the call would pass.
                if (takesDeviceContextLast(g_.actionNames[value]))
                    return fail("a call of a tool callback taking the device context last");
                for (size_t i = 1; i <= g_.actionArgumentCounts[value]; ++i)
                    if (!argumentFits(at + i)) return false;
                at += g_.actionArgumentCounts[value] + 1;
                continue;
            case kConstantRef:
            case kGlobalRef:
                if (!operandFits(at)) return false;
                break;
            case kKeyword:
                // %affiche takes its text from the reference that follows; without one the
                // interpreter refuses it when it is reached.
                if (value == kwAffiche && at + 1 < codeSize() && isReference(g_.kinds[at + 1])) {
                    if (!operandFits(at + 1)) return false;
                    at += 2;
                    continue;
                }
                if (value == kwBack && at + 1 < codeSize() && g_.kinds[at + 1] == kNumber) {
                    at += 2;
                    continue;
                }
                break;
            case kInputSequence:
                if (at + value >= codeSize()) return fail("an input sequence runs past the end of the code");
                for (size_t i = 1; i <= value; ++i)
                    if (g_.kinds[at + i] != kExpectInput) return fail("an input sequence member that is no input");
                at += value + 1;
                continue;
            }
            for (size_t i = 1; i <= operands; ++i)
                if (!operandFits(at + i)) return false;
            at += operands + 1;
        }
        for (WORD start : g_.ruleStarts)
            if (start != kNoGlobalRule && !boundary[start]) return fail("a rule begins inside another cell's operands");
        return true;
    }

    bool toolsFit()
    {
        for (const ToolRecord& t : g_.tools) {
            for (int s = 0; s < kSlotCount; ++s) {
                const WORD action = t.slots[s];
                if (action == kEmptySlot) continue;
                if (action >= g_.actionNames.size()) return fail("a tool slot names no action");
                // Slot 1 receives the end flag's address on top of its arguments.
                if (s == 1 && g_.actionArgumentCounts[action] > kMaxArguments - 1)
                    return fail("a refresh callback with more than 9 arguments");
                // The device context after the values: never with the end flag, at most 10 cells.
                if (takesDeviceContextLast(g_.actionNames[action]) &&
                    (s == 1 || g_.actionArgumentCounts[action] > kMaxArguments - 1))
                    return fail("a callback taking the device context last in an end slot or with more than 9 arguments");
                for (const ToolArgument& a : t.arguments[s])
                    if (a.global ? a.index >= g_.globalCount : a.index >= constantCount())
                        return fail("a tool argument outside its table");
            }
        }
        return true;
    }

    bool debugAgrees()
    {
        if (!g_.hasDebug) return true;
        if (g_.inputNames.size() != g_.inputCodes.size()) return fail("input names and codes differ in number");
        return true;
    }

    const GrammarFile& g_;
    std::string& why_;
};

} // namespace

bool checkGrammar(const GrammarFile& grammar, std::string& why)
{
    return Checker(grammar, why).run();
}

bool isBareLibraryName(const std::string& name)
{
    if (name.find_first_of("/\\:") != std::string::npos) return false;
    return name != "." && name != "..";
}

bool takesDeviceContextLast(const std::string& name)
{
    const size_t n = std::strlen(kDeviceContextLast);
    return name.size() > n && name.compare(name.size() - n, n, kDeviceContextLast) == 0;
}

} // namespace dlgwatch
