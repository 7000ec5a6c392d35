// The compiled form's instruction table, writer and reader (script_image.h).
#include "scx/script_image.h"

#include <cstring>

#include "foundation/byte_io.h"
#include "scx/scx.h"

namespace scx {
namespace {

using T = Type;

// One line per operation, in the order of Op.
const OpSignature kSignatures[] = {
    {nullptr, {}, T::None},                      // PushConst: the constant's type
    {nullptr, {}, T::Request},                   // PushNull
    {nullptr, {}, T::None},                      // Load: the variable's type
    {nullptr, {}, T::None},                      // Store
    {nullptr, {}, T::Int32},                     // LoadDirection
    {nullptr, {}, T::Request},                   // LoadRequest
    {nullptr, {T::Request}, T::None},            // StoreRequest
    {nullptr, {}, T::None},                      // Pop: the top's type
    {nullptr, {T::Int32, T::Int32}, T::Int32}, {nullptr, {T::Int32, T::Int32}, T::Int32},
    {nullptr, {T::Int32, T::Int32}, T::Int32}, {nullptr, {T::Int32, T::Int32}, T::Int32},
    {nullptr, {T::Int32, T::Int32}, T::Int32}, {nullptr, {T::Int32}, T::Int32},
    {nullptr, {T::Double, T::Double}, T::Double}, {nullptr, {T::Double, T::Double}, T::Double},
    {nullptr, {T::Double, T::Double}, T::Double}, {nullptr, {T::Double, T::Double}, T::Double},
    {nullptr, {T::Double}, T::Double},
    {nullptr, {T::Text, T::Text}, T::Text},      // Join
    {nullptr, {T::Int32, T::Int32}, T::Bool}, {nullptr, {T::Int32, T::Int32}, T::Bool},
    {nullptr, {T::Int32, T::Int32}, T::Bool}, {nullptr, {T::Int32, T::Int32}, T::Bool},
    {nullptr, {T::Int32, T::Int32}, T::Bool}, {nullptr, {T::Int32, T::Int32}, T::Bool},
    {nullptr, {T::Double, T::Double}, T::Bool}, {nullptr, {T::Double, T::Double}, T::Bool},
    {nullptr, {T::Double, T::Double}, T::Bool}, {nullptr, {T::Double, T::Double}, T::Bool},
    {nullptr, {T::Double, T::Double}, T::Bool}, {nullptr, {T::Double, T::Double}, T::Bool},
    {nullptr, {T::Text, T::Text}, T::Bool}, {nullptr, {T::Text, T::Text}, T::Bool},
    {nullptr, {T::Text, T::Text}, T::Bool}, {nullptr, {T::Text, T::Text}, T::Bool},
    {nullptr, {T::Text, T::Text}, T::Bool}, {nullptr, {T::Text, T::Text}, T::Bool},
    {nullptr, {T::Bool, T::Bool}, T::Bool}, {nullptr, {T::Bool, T::Bool}, T::Bool},
    {nullptr, {T::Request, T::Request}, T::Bool}, {nullptr, {T::Request, T::Request}, T::Bool},
    {nullptr, {T::Bool, T::Bool}, T::Bool}, {nullptr, {T::Bool, T::Bool}, T::Bool},
    {nullptr, {T::Bool}, T::Bool},
    {nullptr, {T::Int16}, T::Int32},             // I16ToI32
    {nullptr, {T::Int32}, T::Int16},             // I32ToI16
    {nullptr, {T::Int32}, T::Double},            // I32ToD
    {nullptr, {T::Double}, T::Int32},            // DToI32
    {nullptr, {T::Int32}, T::Text},              // I32ToT
    {nullptr, {T::Double}, T::Text},             // DToT
    {nullptr, {T::Text}, T::Int32},              // TToI32
    {nullptr, {T::Text}, T::Double},             // TToD
    {nullptr, {T::Bool}, T::Text},               // BToT
    {nullptr, {}, T::None},                      // Jump
    {nullptr, {T::Bool}, T::None},               // JumpIfFalse
    {nullptr, {}, T::None},                      // Gosub
    {nullptr, {}, T::None},                      // Return
    {nullptr, {}, T::None},                      // Yield
    {nullptr, {}, T::None},                      // Finish
    {nullptr, {T::Text}, T::None},               // Message
    {nullptr, {}, T::None},                      // CallHost: the import's
    {"newrequest", {}, T::Request},
    {"copyrequest", {T::Request}, T::Request},
    {"setmodel", {T::Request, T::Text, T::Text, T::Int32, T::Int32}, T::Bool},
    {"setprop", {T::Request, T::Text, T::Text}, T::Bool},
    {"getprop", {T::Request, T::Text}, T::Text},
    {"hasprop", {T::Request, T::Text}, T::Bool},
    {"addrule", {T::Request, T::Int32, T::Text, T::Int32, T::Int32}, T::Bool},
    {"removerules", {T::Request}, T::Bool},
    {"valuenumber", {T::Request, T::Int32}, T::Int32},
    {"valuetext", {T::Request, T::Int32}, T::Text},
    {"addchoice", {T::Request, T::Int32, T::Int32}, T::Bool},
    {"setquantity", {T::Request, T::Int32}, T::Bool},
    {"isnull", {T::Request}, T::Bool},
};
static_assert(sizeof kSignatures / sizeof kSignatures[0] == size_t(Op::Count), "one signature per operation");

constexpr uint8_t kSignature[4] = {'S', 'C', 'X', 'B'};
constexpr size_t kInstructionSize = 5;

void writeName(foundation::ByteWriter& w, const std::string& name)
{
    w.u8(uint8_t(name.size()));
    w.bytes(name.data(), name.size());
}

bool readName(foundation::ByteReader& r, std::string& name, size_t minimum)
{
    uint8_t length = 0;
    const uint8_t* bytes = nullptr;
    if (!r.u8(length) || length < minimum || length > kNameLimit || !r.view(bytes, length)) return false;
    name.assign(reinterpret_cast<const char*>(bytes), length);
    return name.find('\0') == std::string::npos;
}

bool readConstant(foundation::ByteReader& r, Constant& c)
{
    uint8_t type = 0;
    if (!r.u8(type) || !isValueType(type) || Type(type) == Type::Request) return false;
    c.type = Type(type);
    switch (c.type) {
    case Type::Double: return r.f64(c.real);
    case Type::Text: {
        uint16_t length = 0;
        const uint8_t* bytes = nullptr;
        if (!r.u16(length) || !r.view(bytes, length)) return false;
        c.text.assign(reinterpret_cast<const char*>(bytes), length);
        return true;
    }
    default:
        if (!r.i32(c.integer)) return false;
        if (c.type == Type::Bool) return c.integer == 0 || c.integer == 1;
        if (c.type == Type::Int16) return c.integer >= -32768 && c.integer <= 32767;
        return true;
    }
}

} // namespace

const char* typeName(Type type)
{
    static const char* const names[] = {"none", "bool", "text", "double", "int32", "int16", "request"};
    return uint8_t(type) < kTypeCount ? names[uint8_t(type)] : "?";
}

bool isValueType(uint8_t code) { return code >= uint8_t(Type::Bool) && code <= uint8_t(Type::Request); }

const OpSignature& signatureOf(Op op) { return kSignatures[size_t(op)]; }

Op builtinNamed(const std::string& name)
{
    for (size_t i = 0; i < size_t(Op::Count); ++i)
        if (kSignatures[i].name && name == kSignatures[i].name) return Op(i);
    return Op::Count;
}

std::vector<uint8_t> writeImage(const ScriptImage& image)
{
    std::vector<uint8_t> out;
    foundation::ByteWriter w(out);
    w.bytes(kSignature, sizeof kSignature);
    w.u16(kImageVersion);
    w.u16(0);
    w.u32(uint32_t(image.constants.size()));
    w.u32(uint32_t(image.variables.size()));
    w.u32(uint32_t(image.imports.size()));
    w.u32(uint32_t(image.code.size()));
    w.u32(0);
    w.u32(0);
    for (const Constant& c : image.constants) {
        w.u8(uint8_t(c.type));
        if (c.type == Type::Double) {
            w.f64(c.real);
        } else if (c.type == Type::Text) {
            w.u16(uint16_t(c.text.size()));
            w.bytes(c.text.data(), c.text.size());
        } else {
            w.i32(c.integer);
        }
    }
    for (const Variable& v : image.variables) {
        w.u8(uint8_t(v.type));
        w.u8(uint8_t(v.kind));
        w.i32(v.initial);
        writeName(w, v.name);
    }
    for (const Import& i : image.imports) {
        w.u8(uint8_t(i.returnType));
        writeName(w, i.name);
        w.u8(uint8_t(i.parameters.size()));
        for (Type t : i.parameters) w.u8(uint8_t(t));
    }
    for (const Instruction& i : image.code) {
        w.u8(uint8_t(i.op));
        w.i32(i.operand);
    }
    return out;
}

int readImage(const uint8_t* data, size_t size, ScriptImage& image)
{
    image = ScriptImage();
    if (!data || size < kHeaderSize || memcmp(data, kSignature, sizeof kSignature) != 0) return SCX_NOT_A_SCRIPT;
    if (size > kImageSizeLimit) return SCX_DAMAGED;
    foundation::ByteReader r(data + sizeof kSignature, size - sizeof kSignature);
    uint16_t version = 0, reserved = 0;
    uint32_t constants = 0, variables = 0, imports = 0, instructions = 0, spare1 = 0, spare2 = 0;
    r.u16(version);
    if (version != kImageVersion) return SCX_VERSION;
    r.u16(reserved);
    r.u32(constants);
    r.u32(variables);
    r.u32(imports);
    r.u32(instructions);
    r.u32(spare1);
    r.u32(spare2);
    if (!r.ok() || reserved != 0 || spare1 != 0 || spare2 != 0 || constants > kCountLimit || variables > kCountLimit ||
        imports > kCountLimit || instructions > kCodeLimit)
        return SCX_DAMAGED;
    // Each entry takes at least a few bytes: a count past what the rest can hold is refused
    // before anything is reserved for it.
    if (size_t(constants) * 3 + size_t(variables) * 7 + size_t(imports) * 4 +
            size_t(instructions) * kInstructionSize > r.remaining())
        return SCX_DAMAGED;
    image.constants.resize(constants);
    for (Constant& c : image.constants)
        if (!readConstant(r, c)) return SCX_DAMAGED;
    image.variables.resize(variables);
    for (Variable& v : image.variables) {
        uint8_t type = 0, kind = 0;
        if (!r.u8(type) || !r.u8(kind) || !isValueType(type) || kind > uint8_t(VariableKind::ListedRequest) ||
            !r.i32(v.initial) || !readName(r, v.name, 0))
            return SCX_DAMAGED;
        v.type = Type(type);
        v.kind = VariableKind(kind);
    }
    image.imports.resize(imports);
    for (Import& i : image.imports) {
        uint8_t type = 0, count = 0;
        if (!r.u8(type) || type > uint8_t(Type::Int16) || !readName(r, i.name, 1) || !r.u8(count) ||
            count > kParameterLimit)
            return SCX_DAMAGED;
        i.returnType = Type(type);
        i.parameters.resize(count);
        for (Type& t : i.parameters) {
            uint8_t p = 0;
            if (!r.u8(p) || !isValueType(p)) return SCX_DAMAGED;
            t = Type(p);
        }
    }
    if (r.remaining() != size_t(instructions) * kInstructionSize) return SCX_DAMAGED;
    image.code.resize(instructions);
    for (Instruction& i : image.code) {
        uint8_t op = 0;
        if (!r.u8(op) || op >= uint8_t(Op::Count) || !r.i32(i.operand)) return SCX_DAMAGED;
        i.op = Op(op);
    }
    return r.ok() ? 0 : SCX_DAMAGED;
}

} // namespace scx
