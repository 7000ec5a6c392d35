// The check of a compiled script before its first run (verifyImage, script_image.h). The
// engine runs the instructions without looking at types or indexes again, so everything an
// instruction relies on is proved here, in one pass over the code:
// - every operand names an entry of its table, or an instruction of the code;
// - the code cannot run off its end (its last instruction is a jump, return or finish);
// - at every jump, jump target, gosub, return and yield the stack is empty, so each
//   instruction is reached with one stack state: the one this pass computes by falling
//   through, or the empty one after a jump, return or finish;
// - every instruction finds the types it takes on the stack, and the stack stays within
//   kStackLimit.
#include <set>

#include "scx/script_image.h"
#include "scx/scx.h"

namespace scx {
namespace {

bool fail(std::string* why, const std::string& text)
{
    if (why) *why = text;
    return false;
}

bool checkTables(const ScriptImage& image, std::string* why)
{
    std::set<std::string> listed;
    for (const Variable& v : image.variables) {
        if (v.initial < -1 || v.initial >= int32_t(image.constants.size()))
            return fail(why, "a variable's initial value is not a constant");
        if (v.initial >= 0 && image.constants[size_t(v.initial)].type != v.type)
            return fail(why, "a variable's initial value is of another type");
        if (v.type == Type::Request && v.initial != -1) return fail(why, "a request variable has an initial value");
        if (v.kind == VariableKind::ListedRequest &&
            (v.type != Type::Request || v.name.empty() || !listed.insert(v.name).second))
            return fail(why, "a listed request variable is not a request of a name of its own");
    }
    std::set<std::string> names;
    for (const Import& i : image.imports)
        if (i.name[0] != '#' || !names.insert(i.name).second)
            return fail(why, "a host function's name does not start with # or is declared twice");
    return true;
}

int damaged(std::string* why, const char* text)
{
    if (why) *why = text;
    return SCX_DAMAGED;
}

bool isTransfer(Op op) { return op == Op::Jump || op == Op::Return || op == Op::Finish; }

bool takesInstruction(Op op) { return op == Op::Jump || op == Op::JumpIfFalse || op == Op::Gosub; }

} // namespace

int verifyImage(const ScriptImage& image, std::string* why)
{
    if (!checkTables(image, why)) return SCX_DAMAGED;
    const std::vector<Instruction>& code = image.code;
    if (code.empty() || !isTransfer(code.back().op))
        return damaged(why, "the code can run off its end");
    std::vector<bool> target(code.size(), false);
    for (const Instruction& i : code) {
        if (!takesInstruction(i.op)) continue;
        if (i.operand < 0 || size_t(i.operand) >= code.size())
            return damaged(why, "a jump outside the code");
        target[size_t(i.operand)] = true;
    }
    std::vector<Type> stack;
    auto pop = [&](Type wanted) {
        if (stack.empty() || stack.back() != wanted) return false;
        stack.pop_back();
        return true;
    };
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const Instruction& in = code[pc];
        if (pc > 0 && isTransfer(code[pc - 1].op)) stack.clear();
        if (target[pc] && !stack.empty()) return damaged(why, "a jump target with values on the stack");
        const size_t operand = size_t(uint32_t(in.operand));
        switch (in.op) {
        case Op::PushConst:
            if (operand >= image.constants.size()) return damaged(why, "no such constant");
            stack.push_back(image.constants[operand].type);
            break;
        case Op::Load:
            if (operand >= image.variables.size()) return damaged(why, "no such variable");
            stack.push_back(image.variables[operand].type);
            break;
        case Op::Store:
            if (operand >= image.variables.size() || !pop(image.variables[operand].type))
                return damaged(why, "a store of another type or to no variable");
            break;
        case Op::Pop:
            // The operand names the type taken, so the engine knows which stack it comes from.
            if (stack.empty() || int32_t(stack.back()) != in.operand) return damaged(why, "a pop of nothing or of another type");
            stack.pop_back();
            break;
        case Op::CallHost: {
            if (operand >= image.imports.size()) return damaged(why, "no such host function");
            const Import& import = image.imports[operand];
            for (size_t k = import.parameters.size(); k-- > 0;)
                if (!pop(import.parameters[k])) return damaged(why, "a host argument of another type");
            if (import.returnType != Type::None) stack.push_back(import.returnType);
            break;
        }
        default: {
            if (!takesInstruction(in.op) && in.operand != 0) return damaged(why, "an operand where none is");
            const OpSignature& s = signatureOf(in.op);
            for (size_t k = s.pops.size(); k-- > 0;)
                if (!pop(s.pops[k])) return damaged(why, "an operation on values of another type");
            if (s.push != Type::None) stack.push_back(s.push);
            const bool needsEmpty = in.op == Op::Jump || in.op == Op::JumpIfFalse || in.op == Op::Gosub ||
                                    in.op == Op::Return || in.op == Op::Yield;
            if (needsEmpty && !stack.empty())
                return damaged(why, "a jump, return or yield with values on the stack");
        }
        }
        if (stack.size() > kStackLimit) return damaged(why, "the stack grows too deep");
    }
    return 0;
}

} // namespace scx
