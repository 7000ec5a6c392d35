// The load of a compiled script: the file read whole within the size limit, the image read
// and checked, its host functions bound to the caller's table, its code decoded into the
// typed forms the interpreter runs (SCX_ScriptInit).
#include <windows.h>

#include <cstring>

#include "engine.h"

namespace scx {
namespace {

bool isText(Type t) { return t == Type::Text; }

// The file's bytes; false when it cannot be opened or read. A file past the image limit
// is read only as far as the limit and one byte, which the reader refuses as damaged.
bool readWholeFile(LPCSTR path, std::vector<uint8_t>& bytes)
{
    const HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return false;
    const LONG size = _llseek(file, 0, 2);
    bool ok = size >= 0 && _llseek(file, 0, 0) == 0;
    if (ok) {
        bytes.resize(size_t(size) > kImageSizeLimit ? kImageSizeLimit + 1 : size_t(size));
        ok = bytes.empty() || _lread(file, bytes.data(), UINT(bytes.size())) == bytes.size();
    }
    _lclose(file);
    return ok;
}

// The entry of the table named `name`; null when the table ends first. `status` becomes
// SCX_HOST_TABLE when no end entry is met within the limit.
const HostFunctionTable* findHost(const HostFunctionTable* table, const std::string& name, int& status)
{
    for (size_t i = 0; table && i < SCX_HOST_TABLE_LIMIT; ++i) {
        const HostFunctionTable& entry = table[i];
        const size_t length = strnlen(entry.name, sizeof entry.name);
        if (length == 0) return nullptr;
        if (name.size() == length && memcmp(entry.name, name.data(), length) == 0) return &entry;
    }
    if (table) status = SCX_HOST_TABLE;
    return nullptr;
}

int bind(LoadedScript& script, const HostFunctionTable* table)
{
    for (const Import& import : script.image.imports) {
        int status = SCX_HOST_MISSING;
        const HostFunctionTable* entry = findHost(table, import.name, status);
        if (!entry) return status;
        // Read by value: the entry is packed, its address field unaligned.
        const ScxHostFunction function = entry->function;
        if (!function) return SCX_HOST_NULL;
        if (entry->returnType != uint8_t(import.returnType)) return SCX_HOST_RETURN_TYPE;
        script.hosts.push_back(function);
    }
    return 0;
}

Scalar scalarOf(const Constant& c)
{
    Scalar s{};
    if (c.type == Type::Double)
        s.d = c.real;
    else
        s.i = c.integer;
    return s;
}

// Gives every constant and variable a slot in its class (texts apart), with its value.
void placeValues(LoadedScript& script)
{
    std::vector<int32_t> constantSlot;
    for (const Constant& c : script.image.constants) {
        if (isText(c.type)) {
            constantSlot.push_back(int32_t(script.textConstants.size()));
            script.textConstants.push_back(c.text);
        } else {
            constantSlot.push_back(int32_t(script.scalarConstants.size()));
            script.scalarConstants.push_back(scalarOf(c));
        }
    }
    for (const Variable& v : script.image.variables) {
        const Constant* initial = v.initial >= 0 ? &script.image.constants[size_t(v.initial)] : nullptr;
        if (isText(v.type)) {
            script.slot.push_back(int32_t(script.texts.size()));
            script.texts.push_back(initial ? initial->text : std::string());
        } else {
            script.slot.push_back(int32_t(script.scalars.size()));
            if (v.type == Type::Request) script.requestSlots.push_back(int32_t(script.scalars.size()));
            script.scalars.push_back(initial ? scalarOf(*initial) : Scalar{});
        }
    }
    script.scalarInitial = script.scalars;
    script.textInitial = script.texts;
    // Constants are reached by slot from here on.
    for (Decoded& d : script.code)
        if (d.code == kPushScalar || d.code == kPushText) d.operand = constantSlot[size_t(d.operand)];
}

Decoded decode(const ScriptImage& image, const Instruction& in)
{
    const auto typed = [](bool text, Exec forText, Exec forScalar) { return uint16_t(text ? forText : forScalar); };
    switch (in.op) {
    case Op::PushConst:
        return {typed(isText(image.constants[size_t(in.operand)].type), kPushText, kPushScalar), in.operand};
    case Op::Load:
        return {typed(isText(image.variables[size_t(in.operand)].type), kLoadText, kLoadScalar), in.operand};
    case Op::Store:
        return {typed(isText(image.variables[size_t(in.operand)].type), kStoreText, kStoreScalar), in.operand};
    case Op::Pop:
        return {typed(isText(Type(in.operand)), kPopText, kPopScalar), 0};
    default:
        return {uint16_t(in.op), in.operand};
    }
}

} // namespace

int prepareScript(ScriptImage&& image, const HostFunctionTable* table, LoadedScript& script)
{
    script.image = std::move(image);
    const int status = bind(script, table);
    if (status != 0) return status;
    for (const Instruction& in : script.image.code) script.code.push_back(decode(script.image, in));
    placeValues(script);
    for (Decoded& d : script.code) {
        if (d.code == kLoadScalar || d.code == kLoadText || d.code == kStoreScalar || d.code == kStoreText)
            d.operand = script.slot[size_t(d.operand)];
    }
    return 0;
}

} // namespace scx

namespace scx {

int loadScriptFile(LPCSTR path, const HostFunctionTable* hosts, LoadedScript& script)
{
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return SCX_FILE_NOT_OPENED;
    ScriptImage image;
    int status = readImage(bytes.data(), bytes.size(), image);
    if (status == 0) status = verifyImage(image);
    if (status == 0) status = prepareScript(std::move(image), hosts, script);
    return status;
}

} // namespace scx
