// The compiler's statements and declarations, and its entry point (compiler.h). A script
// is a sequence of lines, each one statement or empty; declarations may stand anywhere
// before the names they declare are used.
#include <cstring>

#include "compiler_state.h"
#include "scx/scx.h"

namespace scx {
namespace {

const char* const kReserved[] = {"const", "var", "local", "request", "host", "none", "bool", "int16", "int32",
                                 "double", "text", "if", "else", "end", "while", "goto", "gosub", "return",
                                 "yield", "finish", "message", "and", "or", "not", "true", "false", "null",
                                 "direction", "req"};

bool isReserved(const std::string& name)
{
    for (const char* word : kReserved)
        if (name == word) return true;
    return builtinNamed(name) != Op::Count;
}

Type typeWord(const std::string& word)
{
    static const std::pair<const char*, Type> words[] = {{"bool", Type::Bool},     {"int16", Type::Int16},
                                                         {"int32", Type::Int32},   {"double", Type::Double},
                                                         {"text", Type::Text},     {"request", Type::Request},
                                                         {"none", Type::None}};
    for (const auto& [name, type] : words)
        if (word == name) return type;
    return Type(0xFF);
}

} // namespace

bool isNumeric(Type t) { return t == Type::Int16 || t == Type::Int32 || t == Type::Double; }

Compiler::Compiler(const std::string& source) : lexer_(source) { current_ = lexer_.next(); }

Lexeme Compiler::take()
{
    Lexeme taken = current_;
    if (taken.token == Token::Error) fail(taken, taken.text);
    current_ = lexer_.next();
    if (current_.token == Token::Error) fail(current_, current_.text);
    return taken;
}

bool Compiler::accept(Token token)
{
    if (current_.token != token) return false;
    take();
    return true;
}

Lexeme Compiler::expect(Token token, const char* what)
{
    if (current_.token != token) fail(current_, std::string("expected ") + what);
    return take();
}

void Compiler::fail(const Lexeme& at, const std::string& message)
{
    throw CompileFailure{CompileError{at.line, at.column, message}};
}

void Compiler::endOfStatement()
{
    if (current_.token != Token::Newline && current_.token != Token::End) fail(current_, "expected the end of the line");
    stack_ = 0;
}

void Compiler::compile(ScriptImage& image)
{
    if (current_.token == Token::Error) fail(current_, current_.text);
    while (current_.token != Token::End) {
        if (accept(Token::Newline)) continue;
        statement();
        endOfStatement();
    }
    finishCode();
    image = std::move(image_);
}

void Compiler::statement()
{
    const Lexeme first = current_;
    if (first.token == Token::HostName) {
        take();
        const Type result = call(first);
        if (result != Type::None) emit(Op::Pop, int32_t(result));
        return;
    }
    if (first.token != Token::Name) fail(first, "expected a statement");
    const std::string& word = first.text;
    if (builtinNamed(word) != Op::Count) {
        take();
        const Type result = call(first);
        if (result != Type::None) emit(Op::Pop, int32_t(result));
        return;
    }
    take();
    if (word == "const") return declareConstant();
    if (word == "var") return declareVariable(VariableKind::Script);
    if (word == "local") return declareVariable(VariableKind::Local);
    if (word == "request") return declareRequest();
    if (word == "host") return declareHost();
    if (word == "if") return openIf(first);
    if (word == "else") return elsePart(first);
    if (word == "end") return closeBlock(first);
    if (word == "while") return openWhile(first);
    if (word == "goto") return jumpTo(Op::Jump, expect(Token::Name, "a label"));
    if (word == "gosub") return jumpTo(Op::Gosub, expect(Token::Name, "a label"));
    if (word == "return") return emit(Op::Return);
    if (word == "yield") return emit(Op::Yield);
    if (word == "finish") return emit(Op::Finish);
    if (word == "message") {
        const Lexeme at = current_;
        convert(expression(), Type::Text, at);
        return emit(Op::Message);
    }
    if (current_.token == Token::Colon && !isReserved(word)) {
        take();
        return defineLabel(first);
    }
    if (current_.token == Token::Assign) return assignment(first);
    fail(first, "expected a statement");
}

Type Compiler::declaredType(const Lexeme& word, bool allowRequest)
{
    const Type type = word.token == Token::Name ? typeWord(word.text) : Type(0xFF);
    if (type == Type(0xFF) || type == Type::None || (type == Type::Request && !allowRequest))
        fail(word, "expected a type");
    return type;
}

void Compiler::declareName(const Lexeme& name, NamedValue value)
{
    if (name.token != Token::Name) fail(name, "expected a name");
    if (isReserved(name.text)) fail(name, "'" + name.text + "' is a word of the language");
    if (!names_.emplace(name.text, value).second) fail(name, "'" + name.text + "' is declared twice");
}

int32_t Compiler::literal(Type type)
{
    const Lexeme at = current_;
    const bool negative = accept(Token::Minus);
    const Lexeme value = take();
    Constant c;
    c.type = type;
    switch (value.token) {
    case Token::Integer: {
        const int64_t number = negative ? -value.integer : value.integer;
        if (type == Type::Double) {
            c.real = double(number);
        } else if (type == Type::Int32 || type == Type::Int16) {
            const int64_t low = type == Type::Int16 ? -32768 : INT32_MIN;
            const int64_t high = type == Type::Int16 ? 32767 : INT32_MAX;
            if (number < low || number > high) fail(value, std::string("number out of the range of ") + typeName(type));
            c.integer = int32_t(number);
        } else {
            fail(at, std::string("expected a value of type ") + typeName(type));
        }
        break;
    }
    case Token::Real:
        if (type != Type::Double) fail(at, std::string("expected a value of type ") + typeName(type));
        c.real = negative ? -value.real : value.real;
        break;
    case Token::Text:
        if (type != Type::Text || negative) fail(at, std::string("expected a value of type ") + typeName(type));
        if (value.text.size() > 0xFFFF) fail(value, "text too long");
        c.text = value.text;
        break;
    case Token::Name:
        if (type != Type::Bool || negative || (value.text != "true" && value.text != "false"))
            fail(at, std::string("expected a value of type ") + typeName(type));
        c.integer = value.text == "true";
        break;
    default:
        fail(at, std::string("expected a value of type ") + typeName(type));
    }
    return constantOf(c);
}

void Compiler::declareConstant()
{
    const Type type = declaredType(take(), false);
    const Lexeme name = take();
    expect(Token::Assign, "'='");
    declareName(name, {NamedValue::Constant, literal(type), type});
}

void Compiler::declareVariable(VariableKind kind)
{
    const Type type = declaredType(take(), true);
    const Lexeme name = take();
    Variable v;
    v.type = type;
    v.kind = kind;
    if (accept(Token::Assign)) {
        if (type == Type::Request) fail(current_, "a request variable starts with no request");
        v.initial = literal(type);
    }
    if (name.text.size() > kNameLimit) fail(name, "name longer than 39 characters");
    v.name = name.text;
    if (image_.variables.size() >= kCountLimit) fail(name, "too many variables");
    declareName(name, {NamedValue::Variable, int32_t(image_.variables.size()), type});
    image_.variables.push_back(v);
}

void Compiler::declareRequest()
{
    const Lexeme name = take();
    if (name.text.size() > kNameLimit) fail(name, "name longer than 39 characters");
    if (image_.variables.size() >= kCountLimit) fail(name, "too many variables");
    declareName(name, {NamedValue::Variable, int32_t(image_.variables.size()), Type::Request});
    image_.variables.push_back(Variable{Type::Request, VariableKind::ListedRequest, -1, name.text});
}

void Compiler::declareHost()
{
    const Lexeme returnWord = take();
    const Type returnType = returnWord.token == Token::Name ? typeWord(returnWord.text) : Type(0xFF);
    if (returnType == Type(0xFF) || returnType == Type::Request)
        fail(returnWord, "expected a return type: none, bool, text, double, int32 or int16");
    const Lexeme name = take();
    if (name.token != Token::HostName) fail(name, "expected a host function's name (#...)");
    if (name.text.size() > kNameLimit) fail(name, "host function name longer than 39 characters");
    if (imports_.count(name.text)) fail(name, "'" + name.text + "' is declared twice");
    Import import{returnType, name.text, {}};
    expect(Token::LeftParen, "'('");
    if (current_.token != Token::RightParen) {
        do {
            const Lexeme word = take();
            if (import.parameters.size() >= kParameterLimit) fail(word, "more than 16 parameters");
            import.parameters.push_back(declaredType(word, true));
        } while (accept(Token::Comma));
    }
    expect(Token::RightParen, "')'");
    if (image_.imports.size() >= kCountLimit) fail(name, "too many host functions");
    imports_[name.text] = int32_t(image_.imports.size());
    image_.imports.push_back(import);
}

void Compiler::assignment(const Lexeme& name)
{
    take();  // '='
    const Lexeme at = current_;
    if (name.text == "req") {
        convert(expression(), Type::Request, at);
        return emit(Op::StoreRequest);
    }
    if (isReserved(name.text)) fail(name, "'" + name.text + "' cannot be assigned");
    auto found = names_.find(name.text);
    if (found == names_.end()) fail(name, "unknown name '" + name.text + "'");
    if (found->second.kind == NamedValue::Constant) fail(name, "'" + name.text + "' is a constant");
    convert(expression(), found->second.type, at);
    emit(Op::Store, found->second.index);
}

void Compiler::openIf(const Lexeme& keyword)
{
    const Lexeme at = current_;
    convert(expression(), Type::Bool, at);
    blocks_.push_back({Block::If, image_.code.size(), 0, keyword.line, keyword.column});
    emit(Op::JumpIfFalse, -1);
}

void Compiler::elsePart(const Lexeme& keyword)
{
    if (blocks_.empty() || blocks_.back().kind != Block::If) fail(keyword, "'else' without 'if'");
    Block& block = blocks_.back();
    const size_t skip = image_.code.size();
    emit(Op::Jump, -1);
    image_.code[block.patch].operand = int32_t(image_.code.size());
    block.kind = Block::Else;
    block.patch = skip;
}

void Compiler::closeBlock(const Lexeme& keyword)
{
    if (blocks_.empty()) fail(keyword, "'end' without a block");
    const Block block = blocks_.back();
    blocks_.pop_back();
    if (block.kind == Block::While) emit(Op::Jump, block.loopTop);
    image_.code[block.patch].operand = int32_t(image_.code.size());
}

void Compiler::openWhile(const Lexeme& keyword)
{
    const Lexeme at = current_;
    const int32_t top = int32_t(image_.code.size());
    convert(expression(), Type::Bool, at);
    blocks_.push_back({Block::While, image_.code.size(), top, keyword.line, keyword.column});
    emit(Op::JumpIfFalse, -1);
}

void Compiler::jumpTo(Op op, const Lexeme& name)
{
    Label& label = labels_[name.text];
    if (label.uses.empty() && label.position < 0) {
        label.line = name.line;
        label.column = name.column;
    }
    label.uses.push_back(image_.code.size());
    emit(op, -1);
}

void Compiler::defineLabel(const Lexeme& name)
{
    Label& label = labels_[name.text];
    if (label.position >= 0) fail(name, "label '" + name.text + "' defined twice");
    label.position = int32_t(image_.code.size());
    // The label's statement may follow on the same line.
    if (current_.token != Token::Newline && current_.token != Token::End) statement();
}

void Compiler::finishCode()
{
    if (!blocks_.empty()) {
        const Block& open = blocks_.back();
        const char* kind = open.kind == Block::While ? "'while'" : "'if'";
        throw CompileFailure{CompileError{open.line, open.column, std::string(kind) + " not closed with 'end'"}};
    }
    emit(Op::Finish);
    for (const auto& [name, label] : labels_) {
        if (label.position < 0)
            throw CompileFailure{CompileError{label.line, label.column, "label '" + name + "' is not defined"}};
        for (size_t use : label.uses) image_.code[use].operand = label.position;
    }
}

bool compileScript(const std::string& source, ScriptImage& image, CompileError& error)
{
    try {
        Compiler compiler(source);
        compiler.compile(image);
    } catch (const CompileFailure& failure) {
        error = failure.error;
        return false;
    }
    std::string why;
    if (verifyImage(image, &why) != 0) {
        error = CompileError{1, 1, "the compiled script does not hold together: " + why};
        return false;
    }
    return true;
}

std::string formatError(const std::string& file, const CompileError& error)
{
    return file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

} // namespace scx
