// Monitor variables: creation, comparison and copy by the registered types and sizes, and
// destruction. Every read and write stays within the sizes the registry holds.
#include "variables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool isNumeric(BYTE type)
{
    return type == MonitorVariableRegistry::Byte || type == MonitorVariableRegistry::Short ||
           type == MonitorVariableRegistry::Int || type == MonitorVariableRegistry::Double;
}

// A numeric block's value: an 8-bit value unsigned, 16 and 32 bits signed.
LONGLONG integerOf(const void* block, BYTE type)
{
    switch (type) {
    case MonitorVariableRegistry::Byte: return *static_cast<const BYTE*>(block);
    case MonitorVariableRegistry::Short: {
        SHORT v;
        memcpy(&v, block, sizeof v);
        return v;
    }
    default: {
        LONG v;
        memcpy(&v, block, sizeof v);
        return v;
    }
    }
}

double doubleOf(const void* block, BYTE type)
{
    if (type != MonitorVariableRegistry::Double) return double(integerOf(block, type));
    double v;
    memcpy(&v, block, sizeof v);
    return v;
}

// Truncated toward zero into [low, high]; a value outside saturates, NaN gives 0.
LONGLONG truncated(double d, LONGLONG low, LONGLONG high)
{
    if (std::isnan(d)) return 0;
    const double t = std::trunc(d);
    return t <= double(low) ? low : t >= double(high) ? high : LONGLONG(t);
}

size_t textLength(const void* block, DWORD size)
{
    return strnlen(static_cast<const char*>(block), size);
}

} // namespace

void* MonitorVariableRegistry::create(LONG type, LONG size)
{
    const BYTE t = BYTE(type & 0xFF);
    DWORD bytes = t;
    if (t == String || t == Raw) {
        if (size <= 0 || DWORD(size) > kMaxSize) return nullptr;
        bytes = DWORD(size);
    }
    // Every block can hold an address: actions write one into the variable the grammar
    // hands them, and an address is wider than the 32-bit types on this platform.
    void* block = std::calloc(std::max<size_t>(bytes, sizeof(LONG_PTR)), 1);
    if (!block) return nullptr;
    entries_[block] = Entry{t, false, bytes};
    return block;
}

void MonitorVariableRegistry::registerConstant(const void* block, BYTE type, DWORD size)
{
    if (block) entries_[block] = Entry{type, true, size};
}

bool MonitorVariableRegistry::cellHeldBy(const void* block, LONG_PTR& cell) const
{
    const Entry* entry = find(block);
    if (!entry || entry->constant) return false;
    memcpy(&cell, block, sizeof cell);
    return true;
}

const MonitorVariableRegistry::Entry* MonitorVariableRegistry::find(const void* block) const
{
    auto it = entries_.find(block);
    return it == entries_.end() ? nullptr : &it->second;
}

LONG MonitorVariableRegistry::compare(const void* first, const void* second, LONG count) const
{
    const Entry* a = find(first);
    const Entry* b = find(second);
    if (!a || !b) return 0;
    if (count != 0) {
        size_t n = std::min<size_t>(DWORD(count), std::min(a->size, b->size));
        return memcmp(first, second, n) == 0;
    }
    if (a->type == String || b->type == String) {
        if (a->type != b->type) return 0;
        size_t la = textLength(first, a->size), lb = textLength(second, b->size);
        return la == lb && memcmp(first, second, la) == 0;
    }
    if (isNumeric(a->type) && isNumeric(b->type)) {
        if (a->type == Double || b->type == Double) return doubleOf(first, a->type) == doubleOf(second, b->type);
        return integerOf(first, a->type) == integerOf(second, b->type);
    }
    if (a->type == Raw && b->type == Raw) return a->size == b->size && memcmp(first, second, a->size) == 0;
    return 0;
}

LONG MonitorVariableRegistry::copy(void* destination, const void* source, LONG count)
{
    const Entry* d = find(destination);
    const Entry* s = find(source);
    if (!d || !s || d->constant) return 0;
    if (count != 0) {
        memmove(destination, source, std::min<size_t>(DWORD(count), std::min(d->size, s->size)));
        return 1;
    }
    switch (d->type) {
    case String: {
        if (s->type != String) return 0;
        const size_t length = textLength(source, s->size);
        if (length + 1 > d->size) return 0; // a text longer than the block is refused
        memmove(destination, source, length);
        static_cast<char*>(destination)[length] = '\0';
        return 1;
    }
    case Raw:
        if (s->type != Raw || s->size != d->size) return 0;
        memmove(destination, source, d->size);
        return 1;
    case Byte:
    case Short:
    case Int: {
        if (!isNumeric(s->type)) return 0;
        // A byte source widens without sign; the others keep theirs; doubles truncate
        // into the destination's range.
        const LONGLONG low = d->type == Byte ? 0 : d->type == Short ? -32768 : LONGLONG(INT32_MIN);
        const LONGLONG high = d->type == Byte ? 255 : d->type == Short ? 32767 : LONGLONG(INT32_MAX);
        const LONGLONG v =
            s->type == Double ? truncated(doubleOf(source, Double), low, high) : integerOf(source, s->type);
        if (d->type == Byte) *static_cast<BYTE*>(destination) = BYTE(v);
        if (d->type == Short) {
            const SHORT w = SHORT(WORD(v));
            memcpy(destination, &w, sizeof w);
        }
        if (d->type == Int) {
            const LONG l = LONG(DWORD(v));
            memcpy(destination, &l, sizeof l);
        }
        return 1;
    }
    case Double: {
        if (!isNumeric(s->type)) return 0;
        const double v = doubleOf(source, s->type);
        memcpy(destination, &v, sizeof v);
        return 1;
    }
    default: return 0;
    }
}

LONG MonitorVariableRegistry::destroy(void* block)
{
    auto it = entries_.find(block);
    if (!block || it == entries_.end() || it->second.constant) return 0;
    entries_.erase(it);
    std::free(block);
    return 1;
}

LONG MonitorVariableRegistry::destroyAll()
{
    LONG destroyed = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.constant) {
            ++it;
            continue;
        }
        std::free(const_cast<void*>(it->first));
        it = entries_.erase(it);
        destroyed = 1;
    }
    return destroyed;
}
