// The compiler's expressions and its emission of instructions. Expressions are typed as
// they are read; numbers meet in the wider type (int16 < int32 < double), a text joins a
// text with "+", and no value changes type unless a conversion (int16(...), int32(...),
// double(...), text(...)) or a numeric widening says so.
#include <climits>
#include <cstring>

#include "compiler_state.h"

namespace scx {
namespace {

constexpr int kNestingLimit = 200;

struct NestingGuard {
    NestingGuard(int& depth) : depth_(depth) { ++depth_; }
    ~NestingGuard() { --depth_; }
    int& depth_;
};

Op comparisonOp(Token token, Type type)
{
    static const Token tokens[] = {Token::Equal, Token::NotEqual, Token::Less,
                                   Token::LessEqual, Token::Greater, Token::GreaterEqual};
    size_t k = 0;
    while (tokens[k] != token) ++k;
    switch (type) {
    case Type::Double: return Op(size_t(Op::EqD) + k);
    case Type::Text: return Op(size_t(Op::EqT) + k);
    case Type::Bool: return k == 0 ? Op::EqB : Op::NeB;
    case Type::Request: return k == 0 ? Op::EqR : Op::NeR;
    default: return Op(size_t(Op::EqI) + k);
    }
}

bool isComparison(Token t)
{
    return t == Token::Equal || t == Token::NotEqual || t == Token::Less || t == Token::LessEqual ||
           t == Token::Greater || t == Token::GreaterEqual;
}

std::string mismatch(Type wanted, Type found)
{
    return std::string("expected a value of type ") + typeName(wanted) + ", found " + typeName(found);
}

} // namespace

Type Compiler::expression()
{
    NestingGuard guard(depth_);
    if (depth_ > kNestingLimit) fail(current_, "expression nested too deeply");
    return orTerm();
}

Type Compiler::orTerm()
{
    Type left = andTerm();
    while (current_.token == Token::Name && current_.text == "or") {
        const Lexeme at = take();
        convert(left, Type::Bool, at);
        convert(andTerm(), Type::Bool, at);
        emit(Op::Or);
        left = Type::Bool;
    }
    return left;
}

Type Compiler::andTerm()
{
    Type left = notTerm();
    while (current_.token == Token::Name && current_.text == "and") {
        const Lexeme at = take();
        convert(left, Type::Bool, at);
        convert(notTerm(), Type::Bool, at);
        emit(Op::And);
        left = Type::Bool;
    }
    return left;
}

Type Compiler::notTerm()
{
    if (current_.token == Token::Name && current_.text == "not") {
        const Lexeme at = take();
        NestingGuard guard(depth_);
        if (depth_ > kNestingLimit) fail(at, "expression nested too deeply");
        convert(notTerm(), Type::Bool, at);
        emit(Op::Not);
        return Type::Bool;
    }
    return comparison();
}

Type Compiler::comparison()
{
    Type left = sum();
    if (!isComparison(current_.token)) return left;
    const size_t leftEnd = image_.code.size();
    const Lexeme at = take();
    const Type right = sum();
    Type common = left;
    if (isNumeric(left) && isNumeric(right)) {
        common = numericPair(leftEnd, left, right, at);
    } else if (left != right) {
        fail(at, std::string("cannot compare ") + typeName(left) + " with " + typeName(right));
    } else if ((left == Type::Bool || left == Type::Request) && at.token != Token::Equal &&
               at.token != Token::NotEqual) {
        fail(at, std::string("a ") + typeName(left) + " is compared with == or != only");
    }
    emit(comparisonOp(at.token, common));
    if (isComparison(current_.token)) fail(current_, "comparisons do not chain");
    return Type::Bool;
}

Type Compiler::numericPair(size_t leftEnd, Type left, Type right, const Lexeme& at)
{
    const Type common = (left == Type::Double || right == Type::Double) ? Type::Double : Type::Int32;
    convert(right, common, at);
    convertAt(leftEnd, left, common, at);
    return common;
}

Type Compiler::sum()
{
    Type left = product();
    while (current_.token == Token::Plus || current_.token == Token::Minus) {
        const size_t leftEnd = image_.code.size();
        const Lexeme at = take();
        const Type right = product();
        if (at.token == Token::Plus && left == Type::Text && right == Type::Text) {
            emit(Op::Join);
            continue;
        }
        if (!isNumeric(left) || !isNumeric(right))
            fail(at, std::string("cannot ") + (at.token == Token::Plus ? "add " : "subtract ") + typeName(right) +
                         (at.token == Token::Plus ? " to " : " from ") + typeName(left));
        left = numericPair(leftEnd, left, right, at);
        const bool real = left == Type::Double;
        emit(at.token == Token::Plus ? (real ? Op::AddD : Op::AddI) : (real ? Op::SubD : Op::SubI));
    }
    return left;
}

Type Compiler::product()
{
    Type left = unary();
    while (current_.token == Token::Star || current_.token == Token::Slash || current_.token == Token::Percent) {
        const size_t leftEnd = image_.code.size();
        const Lexeme at = take();
        const Type right = unary();
        if (!isNumeric(left) || !isNumeric(right))
            fail(at, std::string("cannot multiply or divide ") + typeName(left) + " and " + typeName(right));
        left = numericPair(leftEnd, left, right, at);
        const bool real = left == Type::Double;
        if (at.token == Token::Percent && real) fail(at, "'%' takes integers");
        emit(at.token == Token::Star ? (real ? Op::MulD : Op::MulI)
                                     : at.token == Token::Slash ? (real ? Op::DivD : Op::DivI) : Op::ModI);
    }
    return left;
}

Type Compiler::unary()
{
    if (current_.token != Token::Minus) return primary();
    const Lexeme at = take();
    NestingGuard guard(depth_);
    if (depth_ > kNestingLimit) fail(at, "expression nested too deeply");
    if (current_.token == Token::Integer) {
        // A negative literal is one constant: -2147483648 has no positive counterpart.
        const Lexeme number = take();
        Constant c;
        c.integer = int32_t(-number.integer);
        emit(Op::PushConst, constantOf(c));
        return Type::Int32;
    }
    Type operand = unary();
    if (!isNumeric(operand)) fail(at, std::string("cannot negate ") + typeName(operand));
    if (operand == Type::Int16) {
        convert(operand, Type::Int32, at);
        operand = Type::Int32;
    }
    emit(operand == Type::Double ? Op::NegD : Op::NegI);
    return operand;
}

Type Compiler::primary()
{
    const Lexeme at = take();
    switch (at.token) {
    case Token::Integer: {
        if (at.integer > INT32_MAX) fail(at, "number too large");
        Constant c;
        c.integer = int32_t(at.integer);
        emit(Op::PushConst, constantOf(c));
        return Type::Int32;
    }
    case Token::Real: {
        Constant c;
        c.type = Type::Double;
        c.real = at.real;
        emit(Op::PushConst, constantOf(c));
        return Type::Double;
    }
    case Token::Text: {
        if (at.text.size() > 0xFFFF) fail(at, "text too long");
        Constant c;
        c.type = Type::Text;
        c.text = at.text;
        emit(Op::PushConst, constantOf(c));
        return Type::Text;
    }
    case Token::LeftParen: {
        const Type type = expression();
        expect(Token::RightParen, "')'");
        return type;
    }
    case Token::HostName: return call(at);
    case Token::Name: break;
    default: fail(at, "expected a value");
    }
    const std::string& word = at.text;
    if (word == "true" || word == "false") {
        Constant c;
        c.type = Type::Bool;
        c.integer = word == "true";
        emit(Op::PushConst, constantOf(c));
        return Type::Bool;
    }
    if (word == "null") return emit(Op::PushNull), Type::Request;
    if (word == "direction") return emit(Op::LoadDirection), Type::Int32;
    if (word == "req") return emit(Op::LoadRequest), Type::Request;
    if (word == "int16" || word == "int32" || word == "double" || word == "text") {
        const Type target = word == "int16" ? Type::Int16 : word == "int32" ? Type::Int32
                          : word == "double" ? Type::Double : Type::Text;
        return conversion(target, at);
    }
    if (builtinNamed(word) != Op::Count) return call(at);
    auto found = names_.find(word);
    if (found == names_.end()) fail(at, "unknown name '" + word + "'");
    emit(found->second.kind == NamedValue::Constant ? Op::PushConst : Op::Load, found->second.index);
    return found->second.type;
}

Type Compiler::conversion(Type target, const Lexeme&)
{
    expect(Token::LeftParen, "'('");
    const Lexeme valueAt = current_;
    Type from = expression();
    expect(Token::RightParen, "')'");
    if (from == target) return target;
    if (from == Type::Int16 && target != Type::Int32) {
        emit(Op::I16ToI32);
        from = Type::Int32;
    }
    static const struct { Type from, to; Op op; } conversions[] = {
        {Type::Int16, Type::Int32, Op::I16ToI32}, {Type::Int32, Type::Int16, Op::I32ToI16},
        {Type::Int32, Type::Double, Op::I32ToD},  {Type::Double, Type::Int32, Op::DToI32},
        {Type::Int32, Type::Text, Op::I32ToT},    {Type::Double, Type::Text, Op::DToT},
        {Type::Text, Type::Int32, Op::TToI32},    {Type::Text, Type::Double, Op::TToD},
        {Type::Bool, Type::Text, Op::BToT},
    };
    if (from == target) return target;
    for (const auto& c : conversions)
        if (c.from == from && c.to == target) return emit(c.op), target;
    // int16 from a double or a text goes through int32.
    if (target == Type::Int16 && (from == Type::Double || from == Type::Text)) {
        emit(from == Type::Double ? Op::DToI32 : Op::TToI32);
        emit(Op::I32ToI16);
        return target;
    }
    fail(valueAt, std::string("cannot convert ") + typeName(from) + " to " + typeName(target));
}

Type Compiler::call(const Lexeme& name)
{
    if (name.token == Token::HostName) {
        auto found = imports_.find(name.text);
        if (found == imports_.end()) fail(name, "unknown host function '" + name.text + "'");
        const Import& import = image_.imports[size_t(found->second)];
        arguments(name, import.parameters);
        emit(Op::CallHost, found->second);
        return import.returnType;
    }
    const Op op = builtinNamed(name.text);
    const OpSignature& signature = signatureOf(op);
    arguments(name, signature.pops);
    emit(op);
    return signature.push;
}

void Compiler::arguments(const Lexeme& at, const std::vector<Type>& parameters)
{
    expect(Token::LeftParen, "'('");
    size_t count = 0;
    if (current_.token != Token::RightParen) {
        do {
            const Lexeme argumentAt = current_;
            const Type type = expression();
            if (count < parameters.size()) convert(type, parameters[count], argumentAt);
            ++count;
        } while (accept(Token::Comma));
    }
    if (count != parameters.size())
        fail(at, "'" + at.text + "' takes " + std::to_string(parameters.size()) + " argument(s), not " +
                     std::to_string(count));
    expect(Token::RightParen, "')'");
}

void Compiler::convertAt(size_t position, Type from, Type to, const Lexeme& at)
{
    if (from == to) return;
    if (from == Type::Int16 && to == Type::Int32) return insert(position, Op::I16ToI32);
    if (from == Type::Int32 && to == Type::Int16) return insert(position, Op::I32ToI16);
    if (from == Type::Int32 && to == Type::Double) return insert(position, Op::I32ToD);
    if (from == Type::Int16 && to == Type::Double) {
        insert(position, Op::I32ToD);
        return insert(position, Op::I16ToI32);
    }
    fail(at, mismatch(to, from));
}

void Compiler::emit(Op op, int32_t operand)
{
    if (image_.code.size() >= kCodeLimit) fail(current_, "script too long");
    int change = 0;
    switch (op) {
    case Op::PushConst:
    case Op::Load: change = 1; break;
    case Op::Store:
    case Op::Pop: change = -1; break;
    case Op::CallHost: {
        const Import& import = image_.imports[size_t(operand)];
        change = (import.returnType != Type::None) - int(import.parameters.size());
        break;
    }
    default: {
        const OpSignature& s = signatureOf(op);
        change = (s.push != Type::None) - int(s.pops.size());
    }
    }
    trackStack(op, operand, change);
    image_.code.push_back({op, operand});
}

void Compiler::insert(size_t position, Op op)
{
    // Conversions take one value and leave one: the stack keeps its height. Expressions
    // hold no jumps, so nothing after the position needs moving.
    image_.code.insert(image_.code.begin() + std::ptrdiff_t(position), Instruction{op, 0});
}

void Compiler::trackStack(Op, int32_t, int change)
{
    stack_ = size_t(int(stack_) + change);
    if (stack_ > kStackLimit) fail(current_, "expression too large for the stack");
}

int32_t Compiler::constantOf(const Constant& c)
{
    // Each value is kept once: the key is its type and its bytes.
    std::string key(1, char(c.type));
    if (c.type == Type::Double)
        key.append(reinterpret_cast<const char*>(&c.real), sizeof c.real);
    else if (c.type == Type::Text)
        key += c.text;
    else
        key.append(reinterpret_cast<const char*>(&c.integer), sizeof c.integer);
    auto found = constantIndex_.find(key);
    if (found != constantIndex_.end()) return found->second;
    if (image_.constants.size() >= kCountLimit) fail(current_, "too many constants");
    image_.constants.push_back(c);
    const int32_t index = int32_t(image_.constants.size() - 1);
    constantIndex_.emplace(std::move(key), index);
    return index;
}

} // namespace scx
