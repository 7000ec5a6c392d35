// The request operations of the script language and the host calls (request_operations.h).
// A request a script holds is always one the engine made for it or the one its caller
// handed to the run; a null request makes every operation answer false, "" or -1.
#include "request_operations.h"

#include <cstdlib>
#include <cstring>

#include "qryset/qryset.h"
#include "value_text.h"

namespace scx {
namespace {

// Logic types a model of a request may be given: ordinary consultation and assistant step.
bool isLogicType(int32_t logic) { return logic == 1 || logic == 3; }

int makeRequest(LoadedScript& script, Requete*& made)
{
    if (script.owned.size() >= SCX_REQUEST_LIMIT) return SCX_TOO_MANY_REQUESTS;
    made = nullptr;
    QREQ_InitRequete(&made);
    if (!made) return SCX_TOO_MANY_REQUESTS;
    script.owned.push_back(made);
    script.ownedSet.insert(made);
    return 0;
}

// The characteristic value of a request: its value number and text, or false.
bool characteristicValue(Requete* request, int32_t id, BYTE& number, std::string& text)
{
    char* value = nullptr;
    if (id < 0 || id > 0xFFFF || !QREQ_GetValCaract(request, WORD(id), &number, &value)) return false;
    text = value ? std::string(value, strnlen(value, sizeof(CatxCaractEntry::value))) : std::string();
    return true;
}

} // namespace

void freeOwnedRequests(LoadedScript& script)
{
    for (Requete*& r : script.owned) QREQ_FreeRequete(&r);
    script.owned.clear();
    script.ownedSet.clear();
}

int runRequestOperation(LoadedScript& script, Op op, Scalar*& sp, std::string*& tp)
{
    switch (op) {
    case Op::ReqNew: {
        Requete* made = nullptr;
        if (const int status = makeRequest(script, made)) return status;
        (sp++)->r = made;
        return 0;
    }
    case Op::ReqCopy: {
        Requete* source = sp[-1].r;
        Requete* made = nullptr;
        if (const int status = makeRequest(script, made)) return status;
        if (source) QREQ_CopyRequete(made, source);
        sp[-1].r = made;
        return 0;
    }
    case Op::ReqSetModel: {
        sp -= 3;
        tp -= 2;
        const int32_t id = sp[1].i, logic = sp[2].i;
        sp[0].i = isLogicType(logic) && id >= 0 && id <= 0xFFFF &&
                  QREQ_SetModelInfo(sp[0].r, tp[0].c_str(), tp[1].c_str(), WORD(id), WORD(logic));
        ++sp;
        return 0;
    }
    case Op::ReqSetProp:
        tp -= 2;
        sp[-1].i = QREQ_AddProperty(sp[-1].r, tp[0].c_str(), tp[1].c_str()) ? 1 : 0;
        return 0;
    case Op::ReqGetProp: {
        char* value = nullptr;
        const bool found = QREQ_GetProperty((--sp)->r, tp[-1].c_str(), &value);
        tp[-1] = found && value ? std::string(value, strnlen(value, sizeof(PropertyEntry::value))) : std::string();
        return 0;
    }
    case Op::ReqHasProp: {
        char* value = nullptr;
        sp[-1].i = QREQ_GetProperty(sp[-1].r, (--tp)->c_str(), &value) ? 1 : 0;
        return 0;
    }
    case Op::ReqAddRule: {
        sp -= 3;
        --tp;
        Requete* request = sp[-1].r;
        const int32_t id = sp[0].i, kind = sp[1].i, type = sp[2].i;
        bool added = false;
        if (id >= 0 && id <= 0xFFFF && kind >= 0 && kind <= 0xFFFF && type >= 0 && type <= 0xFFFF) {
            // Kind 1 keeps a small number: the record reads it from the address of a byte.
            const signed char number = static_cast<signed char>(textToInt32(*tp));
            const void* value = kind == 1 ? static_cast<const void*>(&number) : tp->c_str();
            added = QREQ_SetValCaract(request, WORD(id), value, WORD(kind), WORD(type));
        }
        sp[-1].i = added ? 1 : 0;
        return 0;
    }
    case Op::ReqRemoveRules:
        sp[-1].i = QREQ_RemoveReglesValCaract(sp[-1].r) ? 1 : 0;
        return 0;
    case Op::ReqValueNumber: {
        BYTE number = 0;
        std::string text;
        --sp;
        sp[-1].i = characteristicValue(sp[-1].r, sp[0].i, number, text) ? number : -1;
        return 0;
    }
    case Op::ReqValueText: {
        BYTE number = 0;
        std::string text;
        sp -= 2;
        *tp++ = characteristicValue(sp[0].r, sp[1].i, number, text) ? text : std::string();
        return 0;
    }
    case Op::ReqAddChoice:
        sp -= 2;
        sp[-1].i = sp[0].i >= 0 && sp[0].i <= 0xFFFF && sp[1].i >= 0 && sp[1].i <= 0xFFFF &&
                   QREQ_AddChoice(sp[-1].r, WORD(sp[0].i), WORD(sp[1].i));
        return 0;
    case Op::ReqSetQuantity:
        --sp;
        sp[-1].i = QREQ_AddQte(sp[-1].r, sp[0].i) ? 1 : 0;
        return 0;
    case Op::ReqIsNull:
        sp[-1].i = sp[-1].r == nullptr;
        return 0;
    default:
        return SCX_DAMAGED;
    }
}

int callHost(LoadedScript& script, size_t index, Scalar*& sp, std::string*& tp)
{
    const Import& import = script.image.imports[index];
    const size_t count = import.parameters.size();
    size_t textCount = 0;
    for (Type t : import.parameters) textCount += t == Type::Text;
    Scalar* scalar = sp - (count - textCount);
    std::string* text = tp - textCount;
    int16_t shorts[kParameterLimit];
    int32_t longs[kParameterLimit];
    double doubles[kParameterLimit];
    void* arguments[kParameterLimit + 1] = {};
    for (size_t k = 0; k < count; ++k) {
        switch (import.parameters[k]) {
        case Type::Text: arguments[k] = const_cast<char*>((text++)->c_str()); break;
        case Type::Int16: shorts[k] = int16_t((scalar++)->i); arguments[k] = &shorts[k]; break;
        case Type::Double: doubles[k] = (scalar++)->d; arguments[k] = &doubles[k]; break;
        case Type::Request: arguments[k] = (scalar++)->r; break;  // the record itself
        default: longs[k] = (scalar++)->i; arguments[k] = &longs[k]; break;
        }
    }
    void* result = script.hosts[index](WORD(count), arguments);
    sp -= count - textCount;
    tp -= textCount;
    if (import.returnType == Type::None) return 0;
    if (!result) return SCX_HOST_NO_RESULT;
    switch (import.returnType) {
    case Type::Text: {
        const char* characters = static_cast<const char*>(result);
        *tp++ = std::string(characters, strnlen(characters, SCX_TEXT_LIMIT));
        break;
    }
    case Type::Double: memcpy(&(sp++)->d, result, sizeof(double)); break;
    case Type::Int16: {
        int16_t value;
        memcpy(&value, result, sizeof value);
        (sp++)->i = value;
        break;
    }
    case Type::Bool: {
        int32_t value;
        memcpy(&value, result, sizeof value);
        (sp++)->i = value != 0;
        break;
    }
    default: memcpy(&(sp++)->i, result, sizeof(int32_t)); break;
    }
    return 0;
}

} // namespace scx
