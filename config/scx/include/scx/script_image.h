// The compiled form of a script, as the compiler writes it and the engine loads it: the
// value types, the instruction set with each instruction's typed signature, the image held
// in memory, and its byte layout. One definition for both sides.
//
// Byte layout (little-endian, packed):
//   header, 32 bytes
//     0  4  signature "SCXB"
//     4  2  version (SCX_IMAGE_VERSION)
//     6  2  0
//     8  4  constant count          12  4  variable count
//    16  4  import count            20  4  instruction count
//    24  8  0
//   constants, each: u8 type; then int16/int32/bool: i32; double: f64; text: u16 length, bytes
//   variables, each: u8 type; u8 kind (0 script, 1 local, 2 listed request); i32 initial
//     constant (-1: the type's zero); u8 name length (at most 39), name
//   imports, each: u8 return type (0 to 5); u8 name length (1 to 39), name ("#..."); u8
//     parameter count (at most 16); one u8 type per parameter
//   code, each instruction 5 bytes: u8 operation; i32 operand
// Nothing follows the code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scx {

// Value types. The first six are what a host function may return (its return type codes
// are these numbers); None is a procedure's result.
enum class Type : uint8_t { None = 0, Bool = 1, Text = 2, Double = 3, Int32 = 4, Int16 = 5, Request = 6 };
constexpr int kTypeCount = 7;
const char* typeName(Type type);
bool isValueType(uint8_t code);  // Bool to Request

enum class VariableKind : uint8_t { Script = 0, Local = 1, ListedRequest = 2 };

// The instruction set. Operands: a constant, variable, import or instruction index, or a
// small number, as each line says; the rest take none (0).
enum class Op : uint8_t {
    PushConst,    // constant index
    PushNull,     // a request that names none
    Load,         // variable index
    Store,        // variable index
    LoadDirection,
    LoadRequest,  // the run's request
    StoreRequest,
    Pop,          // the type of the value taken
    AddI, SubI, MulI, DivI, ModI, NegI,
    AddD, SubD, MulD, DivD, NegD,
    Join,
    EqI, NeI, LtI, LeI, GtI, GeI,
    EqD, NeD, LtD, LeD, GtD, GeD,
    EqT, NeT, LtT, LeT, GtT, GeT,
    EqB, NeB, EqR, NeR,
    And, Or, Not,
    I16ToI32, I32ToI16, I32ToD, DToI32, I32ToT, DToT, TToI32, TToD, BToT,
    Jump,         // instruction index
    JumpIfFalse,  // instruction index
    Gosub,        // instruction index
    Return,
    Yield,
    Finish,
    Message,
    CallHost,     // import index
    ReqNew, ReqCopy, ReqSetModel, ReqSetProp, ReqGetProp, ReqHasProp, ReqAddRule, ReqRemoveRules,
    ReqValueNumber, ReqValueText, ReqAddChoice, ReqSetQuantity, ReqIsNull,
    Count
};

// What an instruction takes from the stack and leaves on it. Load, Store, Pop and CallHost
// take their types from the variable, the stack top or the import.
struct OpSignature {
    const char* name;      // the built-in function's name in the language, or null
    std::vector<Type> pops;
    Type push;
};
const OpSignature& signatureOf(Op op);
// The built-in request operation of that name, or Op::Count.
Op builtinNamed(const std::string& name);

struct Constant {
    Type type = Type::Int32;
    int32_t integer = 0;  // int16, int32, bool
    double real = 0;
    std::string text;
};

struct Variable {
    Type type = Type::Int32;
    VariableKind kind = VariableKind::Script;
    int32_t initial = -1;  // constant index, -1 for the type's zero
    std::string name;
};

struct Import {
    Type returnType = Type::None;
    std::string name;
    std::vector<Type> parameters;
};

struct Instruction {
    Op op;
    int32_t operand;
};

struct ScriptImage {
    std::vector<Constant> constants;
    std::vector<Variable> variables;
    std::vector<Import> imports;
    std::vector<Instruction> code;
};

constexpr uint16_t kImageVersion = 1;
constexpr size_t kHeaderSize = 32;
constexpr size_t kNameLimit = 39;
constexpr size_t kParameterLimit = 16;
constexpr uint32_t kCountLimit = 65535;          // constants, variables, imports
constexpr uint32_t kCodeLimit = 1000000;         // instructions
constexpr size_t kImageSizeLimit = 16u << 20;    // bytes of a compiled script
constexpr size_t kStackLimit = 256;              // values on the stack at any point

// The image's bytes.
std::vector<uint8_t> writeImage(const ScriptImage& image);

// Reads an image; 0 or the loader's status (SCX_NOT_A_SCRIPT, SCX_VERSION, SCX_DAMAGED).
int readImage(const uint8_t* data, size_t size, ScriptImage& image);

// Checks what the bytes alone cannot: every index within its table, every type as its
// instruction and variable need, every jump within the code and at an instruction where
// the stack is empty, the stack within kStackLimit. 0 or SCX_DAMAGED; `why` says what.
int verifyImage(const ScriptImage& image, std::string* why = nullptr);

} // namespace scx
