// The compiler's state shared by its statement and expression halves: the token stream,
// the image being built, the names in scope, the labels and the open blocks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lexer.h"
#include "scx/compiler.h"

namespace scx {

// Thrown inside the compiler only, and caught by compileScript.
struct CompileFailure {
    CompileError error;
};

struct NamedValue {
    enum Kind { Constant, Variable } kind;
    int32_t index;  // constant or variable index
    Type type;
};

struct Label {
    int32_t position = -1;                  // instruction index, -1 until defined
    std::vector<size_t> uses;               // instructions whose operand is the label
    int line = 0, column = 0;               // first use, for the error
};

struct Block {
    enum Kind { If, Else, While } kind;
    size_t patch;     // the JumpIfFalse (If, While) or the Jump over the else part (Else)
    int32_t loopTop;  // While: where the condition starts
    int line, column;
};

class Compiler {
public:
    explicit Compiler(const std::string& source);
    void compile(ScriptImage& image);

private:
    // Tokens.
    const Lexeme& peek() const { return current_; }
    Lexeme take();
    bool accept(Token token);
    Lexeme expect(Token token, const char* what);
    [[noreturn]] void fail(const Lexeme& at, const std::string& message);
    void endOfStatement();

    // Statements (statements.cpp).
    void statement();
    void declareConstant();
    void declareVariable(VariableKind kind);
    void declareRequest();
    void declareHost();
    void assignment(const Lexeme& name);
    void openIf(const Lexeme& keyword);
    void elsePart(const Lexeme& keyword);
    void closeBlock(const Lexeme& keyword);
    void openWhile(const Lexeme& keyword);
    void jumpTo(Op op, const Lexeme& label);
    void defineLabel(const Lexeme& label);
    void finishCode();
    Type declaredType(const Lexeme& word, bool allowRequest);
    int32_t literal(Type type);
    void declareName(const Lexeme& name, NamedValue value);

    // Expressions (expressions.cpp).
    Type expression();
    Type orTerm();
    Type andTerm();
    Type notTerm();
    Type comparison();
    Type sum();
    Type product();
    Type unary();
    Type primary();
    Type call(const Lexeme& name);
    Type conversion(Type target, const Lexeme& at);
    void arguments(const Lexeme& at, const std::vector<Type>& parameters);
    // Converts the value produced by the code from `position` on into `to`.
    void convertAt(size_t position, Type from, Type to, const Lexeme& at);
    void convert(Type from, Type to, const Lexeme& at) { convertAt(image_.code.size(), from, to, at); }
    Type numericPair(size_t leftEnd, Type left, Type right, const Lexeme& at);

    // Emission.
    void emit(Op op, int32_t operand = 0);
    void insert(size_t position, Op op);
    int32_t constantOf(const Constant& c);
    void trackStack(Op op, int32_t operand, int change);

    Lexer lexer_;
    Lexeme current_;
    ScriptImage image_;
    std::map<std::string, NamedValue> names_;
    std::map<std::string, int32_t> constantIndex_;
    std::map<std::string, int32_t> imports_;
    std::map<std::string, Label> labels_;
    std::vector<Block> blocks_;
    int depth_ = 0;      // expression nesting, bounded against deep recursion
    size_t stack_ = 0;   // values on the stack while an expression is built
};

bool isNumeric(Type t);

} // namespace scx
