// The SDB_ exports over the table of open stores.
#include <windows.h>

#include <cstring>

#include "store.h"

namespace settingsdb {
namespace {

// Handles are slot + 1 in the low 10 bits and a generation above, so a freed handle stays
// refused after its slot is reused.
constexpr WORD kSlots = 1023;
struct Slot {
    std::unique_ptr<Store> store;
    WORD generation = 0;
};
Slot slots[kSlots];

WORD handleOf(int slot) { return WORD((slots[slot].generation & 0x3F) << 10 | (slot + 1)); }

void copyText(char* out, const std::string& text, size_t room) {
    if (!out) return;
    size_t n = std::min(text.size(), room - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

int setValue(Type& type, Value& v, const void* value) {
    if (!value) return SDB_ERR_ARGUMENT;
    switch (type.kind) {
    case SDB_KIND_INTEGER: std::memcpy(&v.integer, value, sizeof v.integer); return 0;
    case SDB_KIND_REAL: {
        double d;
        std::memcpy(&d, value, sizeof d);
        if (d != d || (type.lower && d < *type.lower) || (type.upper && d > *type.upper)) return SDB_ERR_BOUNDS;
        v.real = d;
        return 0;
    }
    case SDB_KIND_TEXT: {
        const char* text = static_cast<const char*>(value);
        size_t n = strnlen(text, SDB_TEXT_MAX);
        if (n >= SDB_TEXT_MAX) return SDB_ERR_ARGUMENT;
        v.text.assign(text, n);
        return 0;
    }
    default: return SDB_ERR_KIND;
    }
}

void getValue(const Type& type, const Value& v, void* value) {
    if (!value) return;
    if (type.kind == SDB_KIND_INTEGER) std::memcpy(value, &v.integer, sizeof v.integer);
    else if (type.kind == SDB_KIND_REAL) std::memcpy(value, &v.real, sizeof v.real);
    else if (type.kind == SDB_KIND_TEXT) copyText(static_cast<char*>(value), v.text, SDB_TEXT_MAX);
}

Type* association(Store* s, WORD index) {
    Type* t = s ? s->type(index) : nullptr;
    return t && t->kind == SDB_KIND_ASSOC ? t : nullptr;
}

} // namespace

Store* storeOf(WORD handle) {
    int slot = (handle & 0x3FF) - 1;
    if (slot < 0 || slot >= kSlots || !slots[slot].store || handleOf(slot) != handle) return nullptr;
    return slots[slot].store.get();
}

WORD Store::find(const char* name) const {
    if (!name) return 0;
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].name == name) return WORD(i + 1);
    return 0;
}

Value* Store::value(DWORD reference) {
    Type* t = type(LOWORD(reference));
    WORD v = HIWORD(reference);
    if (!t || t->kind == SDB_KIND_ASSOC || v < 1 || v > t->values.size() || !t->values[v - 1].live) return nullptr;
    return &t->values[v - 1];
}

void Store::unlink(WORD typeIndex, WORD valueIndex) {
    for (Type& a : types) {
        if (a.kind != SDB_KIND_ASSOC) continue;
        if (a.origin == typeIndex) a.links.erase(valueIndex);
        if (a.destination == typeIndex)
            for (auto it = a.links.begin(); it != a.links.end();)
                it = it->second == valueIndex ? a.links.erase(it) : std::next(it);
    }
}

} // namespace settingsdb

using namespace settingsdb;

extern "C" {

WORD SDB_Create(void) {
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i].store) continue;
        slots[i].store = std::make_unique<Store>();
        return handleOf(i);
    }
    return 0;
}

int SDB_Free(WORD* store) {
    if (!store || !storeOf(*store)) return SDB_ERR_HANDLE;
    int slot = (*store & 0x3FF) - 1;
    slots[slot].store.reset();
    ++slots[slot].generation;
    *store = 0;
    return 0;
}

int SDB_GetModify(WORD store) {
    Store* s = storeOf(store);
    return s && s->modified ? 1 : 0;
}

int SDB_SetModify(WORD store, int flag) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    s->modified = flag != 0;
    return 0;
}

int SDB_Read(WORD store, HFILE file) {
    Store* s = storeOf(store);
    if (!s || file == HFILE_ERROR) return SDB_ERR_HANDLE;
    // A parameter file is small; one larger than this is not ours.
    constexpr size_t kMaxFile = 4 << 20;
    std::string text;
    char buffer[8192];
    for (;;) {
        UINT n = _lread(file, buffer, sizeof buffer);
        if (n == UINT(HFILE_ERROR)) return SDB_ERR_FILE;
        if (n == 0) break;
        text.append(buffer, n);
        if (text.size() > kMaxFile) return SDB_ERR_FILE;
    }
    std::optional<Store> read = readStore(text);
    if (!read) return SDB_ERR_FILE;
    bool modified = s->modified;
    *s = std::move(*read);
    s->modified = modified;
    return 0;
}

int SDB_Write(WORD store, HFILE file, int) {
    Store* s = storeOf(store);
    if (!s || file == HFILE_ERROR) return SDB_ERR_HANDLE;
    std::string text = writeStore(*s);
    return _lwrite(file, text.data(), UINT(text.size())) == text.size() ? 0 : SDB_ERR_FILE;
}

int SDB_Copy(WORD target, WORD source) {
    Store* t = storeOf(target);
    Store* s = storeOf(source);
    if (!t || !s) return SDB_ERR_HANDLE;
    if (t != s) *t = *s;
    return 0;
}

int SDB_TypeDefine(WORD store, const char* name, int kind) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    if (!nameFits(name) || (kind != SDB_KIND_INTEGER && kind != SDB_KIND_REAL && kind != SDB_KIND_TEXT))
        return SDB_ERR_ARGUMENT;
    if (WORD i = s->find(name)) return s->type(i)->kind == kind ? 0 : SDB_ERR_KIND;
    if (s->types.size() >= kMaxTypes) return SDB_ERR_FULL;
    s->types.push_back(Type{name, "", kind, {}, {}, {}, 0, 0, {}});
    s->modified = true;
    return 0;
}

int SDB_AssocDefine(WORD store, const char* name, const char* origin, const char* destination) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    if (!nameFits(name)) return SDB_ERR_ARGUMENT;
    WORD o = s->find(origin), d = s->find(destination);
    if (!o || !d || s->type(o)->kind == SDB_KIND_ASSOC || s->type(d)->kind == SDB_KIND_ASSOC) return SDB_ERR_UNKNOWN;
    if (WORD i = s->find(name)) {
        Type* t = s->type(i);
        return t->kind == SDB_KIND_ASSOC && t->origin == o && t->destination == d ? 0 : SDB_ERR_KIND;
    }
    if (s->types.size() >= kMaxTypes) return SDB_ERR_FULL;
    s->types.push_back(Type{name, "", SDB_KIND_ASSOC, {}, {}, {}, o, d, {}});
    s->modified = true;
    return 0;
}

int SDB_TypeName(WORD store, WORD index, char* name) {
    Store* s = storeOf(store);
    Type* t = s ? s->type(index) : nullptr;
    if (!t) return SDB_ERR_UNKNOWN;
    copyText(name, t->name, SDB_NAME_MAX);
    return 0;
}

int SDB_TypeFind(WORD store, const char* name, int, int, WORD* index) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    WORD i = s->find(name);
    if (!i || s->type(i)->kind == SDB_KIND_ASSOC) return SDB_ERR_UNKNOWN;
    if (index) *index = i;
    return 0;
}

int SDB_AssocFind(WORD store, const char* name, int, WORD* index, WORD* origin, WORD* destination) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    WORD i = s->find(name);
    Type* t = association(s, i);
    if (!t) return SDB_ERR_UNKNOWN;
    if (index) *index = i;
    if (origin) *origin = t->origin;
    if (destination) *destination = t->destination;
    return 0;
}

static int setLabel(WORD store, const char* name, const char* label, bool assoc) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    Type* t = s->type(s->find(name));
    if (!t || (t->kind == SDB_KIND_ASSOC) != assoc) return SDB_ERR_UNKNOWN;
    if (!label || strnlen(label, SDB_LABEL_MAX) >= SDB_LABEL_MAX) return SDB_ERR_ARGUMENT;
    t->label = label;
    s->modified = true;
    return 0;
}

int SDB_TypeSetLabel(WORD store, const char* name, const char* label) { return setLabel(store, name, label, false); }
int SDB_AssocSetLabel(WORD store, const char* name, const char* label) { return setLabel(store, name, label, true); }

int SDB_TypeSetBounds(WORD store, const char* name, int mode, const double* lower, const double* upper) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    Type* t = s->type(s->find(name));
    if (!t || t->kind == SDB_KIND_ASSOC) return SDB_ERR_UNKNOWN;
    if (mode != 2 || (lower && upper && *lower > *upper)) return SDB_ERR_ARGUMENT;
    t->lower = lower ? std::optional<double>(*lower) : std::nullopt;
    t->upper = upper ? std::optional<double>(*upper) : std::nullopt;
    s->modified = true;
    return 0;
}

int SDB_TypeInfo(WORD store, WORD index, int* kind, WORD* origin, WORD* destination, char* label) {
    Store* s = storeOf(store);
    Type* t = s ? s->type(index) : nullptr;
    if (!t) return SDB_ERR_UNKNOWN;
    if (kind) *kind = t->kind;
    if (origin) *origin = t->origin;
    if (destination) *destination = t->destination;
    copyText(label, t->label, SDB_LABEL_MAX);
    return 0;
}

int SDB_ValueGet(WORD store, DWORD reference, char* name, void* value) {
    Store* s = storeOf(store);
    Value* v = s ? s->value(reference) : nullptr;
    if (!v) return SDB_ERR_UNKNOWN;
    copyText(name, v->name, SDB_NAME_MAX);
    getValue(*s->type(LOWORD(reference)), *v, value);
    return 0;
}

int SDB_ValueSet(WORD store, DWORD reference, int, const void* value) {
    Store* s = storeOf(store);
    Value* v = s ? s->value(reference) : nullptr;
    if (!v) return SDB_ERR_UNKNOWN;
    int result = setValue(*s->type(LOWORD(reference)), *v, value);
    if (result == 0) s->modified = true;
    return result;
}

DWORD SDB_ValueCreate(WORD store, const char* type, const char* name, const void* value) {
    Store* s = storeOf(store);
    if (!s || !nameFits(name)) return 0;
    WORD ti = s->find(type);
    Type* t = s->type(ti);
    if (!t || t->kind == SDB_KIND_ASSOC || SDB_ValueFind(store, type, name) || t->values.size() >= kMaxValues) return 0;
    Value v;
    v.live = true;
    v.name = name;
    if (setValue(*t, v, value) != 0) return 0;
    t->values.push_back(std::move(v));
    s->modified = true;
    return makeReference(ti, WORD(t->values.size()));
}

int SDB_ValueDelete(WORD store, DWORD reference) {
    Store* s = storeOf(store);
    Value* v = s ? s->value(reference) : nullptr;
    if (!v) return SDB_ERR_UNKNOWN;
    *v = Value{};
    s->unlink(LOWORD(reference), HIWORD(reference));
    s->modified = true;
    return 0;
}

DWORD SDB_ValueFind(WORD store, const char* type, const char* name) {
    Store* s = storeOf(store);
    if (!s || !name) return 0;
    WORD ti = s->find(type);
    Type* t = s->type(ti);
    if (!t || t->kind == SDB_KIND_ASSOC) return 0;
    for (size_t i = 0; i < t->values.size(); ++i)
        if (t->values[i].live && t->values[i].name == name) return makeReference(ti, WORD(i + 1));
    return 0;
}

int SDB_AssocSet(WORD store, WORD assoc, DWORD origin, DWORD destination) {
    Store* s = storeOf(store);
    Type* a = association(s, assoc);
    if (!a) return SDB_ERR_UNKNOWN;
    if (LOWORD(origin) != a->origin || LOWORD(destination) != a->destination || !s->value(origin) ||
        !s->value(destination))
        return SDB_ERR_ARGUMENT;
    a->links[HIWORD(origin)] = HIWORD(destination);
    s->modified = true;
    return 0;
}

int SDB_AssocCreate(WORD store, const char* assoc, DWORD origin, DWORD destination) {
    Store* s = storeOf(store);
    return s ? SDB_AssocSet(store, s->find(assoc), origin, destination) : SDB_ERR_HANDLE;
}

DWORD SDB_ValueNext(WORD store, WORD type, WORD current, int) {
    Store* s = storeOf(store);
    Type* t = s ? s->type(type) : nullptr;
    if (!t || t->kind == SDB_KIND_ASSOC) return 0;
    for (size_t i = current; i < t->values.size(); ++i)
        if (t->values[i].live) return makeReference(type, WORD(i + 1));
    return 0;
}

DWORD SDB_AssocGet(WORD store, DWORD origin, WORD assoc, int, int) {
    Store* s = storeOf(store);
    Type* a = association(s, assoc);
    if (!a || LOWORD(origin) != a->origin) return 0;
    auto it = a->links.find(HIWORD(origin));
    return it == a->links.end() ? 0 : makeReference(a->destination, it->second);
}

int SDB_ValueLabel(WORD store, int mode, const char* type, const char* name, DWORD reference, char* label) {
    Store* s = storeOf(store);
    if (!s) return SDB_ERR_HANDLE;
    if (mode == 1) {
        Value* v = s->value(reference);
        if (!v) return SDB_ERR_UNKNOWN;
        copyText(label, v->label, SDB_LABEL_MAX);
        return 0;
    }
    if (mode != 2 || !label || strnlen(label, SDB_LABEL_MAX) >= SDB_LABEL_MAX) return SDB_ERR_ARGUMENT;
    Value* v = s->value(SDB_ValueFind(store, type, name));
    if (!v) return SDB_ERR_UNKNOWN;
    v->label = label;
    s->modified = true;
    return 0;
}

int SDB_AssocRemove(WORD store, WORD assoc, DWORD origin) {
    Store* s = storeOf(store);
    Type* a = association(s, assoc);
    if (!a) return SDB_ERR_UNKNOWN;
    if (a->links.erase(HIWORD(origin))) s->modified = true;
    return 0;
}

} // extern "C"
