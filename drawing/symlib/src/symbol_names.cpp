// The symbol name index: a hash map from the name (at most 7 bytes, packed into a
// 64-bit key) to the symbol's id, per library.
#include "symbol_names.h"

#include <cstring>
#include <unordered_map>

#include "symlib_internal.h"

namespace symlib {
namespace {

constexpr DWORD kTwice = 0xFFFFFFFF; // two symbols share the name

uint64_t keyOf(const char* name) {
    uint64_t key = 0;
    std::memcpy(&key, name, strnlen(name, kNameSize - 1));
    return key;
}

struct Stamp {
    int table = 0, count = -1;
    DWORD highest = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(WORD zone) {
    Stamp s;
    s.table = stringTableOf(zone);
    s.count = DM_RECNbr(zone, kSym);
    if (DM_RECMax(zone, kSym, &s.highest) != 0) s.count = -1;
    return s;
}

struct NameIndex {
    Stamp stamp;
    std::unordered_map<uint64_t, DWORD> ids;
};

std::unordered_map<WORD, NameIndex>& indexes() {
    static std::unordered_map<WORD, NameIndex> all;
    return all;
}

void add(NameIndex& index, uint64_t key, DWORD id) {
    if (!key) return;
    auto [at, added] = index.ids.emplace(key, id);
    if (!added && at->second != id) at->second = kTwice;
}

// Reads every symbol's name; false when the records cannot be walked.
bool rebuild(WORD zone, NameIndex& index) {
    index.ids.clear();
    index.stamp = stampOf(zone);
    if (index.stamp.count < 0) return false;
    std::vector<DWORD> ids;
    if (!recordsOf(zone, kSym, ids)) return false;
    for (DWORD id : ids) {
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!r) return false;
        add(index, keyOf(symbolName(r).c_str()), id);
    }
    return true;
}

bool nameIs(WORD zone, DWORD id, uint64_t key) {
    const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(zone, id));
    if (!r) return false;
    char name[kNameSize] = {};
    std::memcpy(name, r + sym::kName, kNameSize - 1);
    return keyOf(name) == key;
}

// The library's index, brought in step with its records; null when they cannot be read.
NameIndex* indexInStep(WORD zone) {
    const Stamp now = stampOf(zone);
    if (now.count < 0) return nullptr;
    NameIndex& index = indexes()[zone];
    if (index.stamp == now || rebuild(zone, index)) return &index;
    indexes().erase(zone);
    return nullptr;
}

} // namespace

long findSymbol(WORD zone, const char* name) {
    if (!name || !*name || std::strlen(name) >= kNameSize) return 0;
    const uint64_t key = keyOf(name);
    NameIndex* index = indexInStep(zone);
    if (index) {
        auto at = index->ids.find(key);
        if (at == index->ids.end()) return 0;
        if (at->second == kTwice) return -1;
        if (nameIs(zone, at->second, key)) return long(at->second);
        // Renamed behind Symlib's back: the records are read again.
        if (rebuild(zone, *index)) {
            at = index->ids.find(key);
            if (at == index->ids.end()) return 0;
            if (at->second != kTwice) return long(at->second);
        }
    }
    return -1;
}

void forgetSymbolNames(WORD zone) { indexes().erase(zone); }

SymbolNamesEdit::SymbolNamesEdit(WORD zone) : zone_(zone), inStep_(indexInStep(zone) != nullptr) {}

SymbolNamesEdit::~SymbolNamesEdit() {
    auto at = indexes().find(zone_);
    if (at == indexes().end()) return;
    if (inStep_) at->second.stamp = stampOf(zone_);
    else indexes().erase(at);
}

void SymbolNamesEdit::rename(DWORD id, const char* oldName, const char* newName) {
    auto at = indexes().find(zone_);
    if (!inStep_ || at == indexes().end()) return;
    NameIndex& index = at->second;
    const uint64_t oldKey = keyOf(oldName ? oldName : ""), newKey = keyOf(newName ? newName : "");
    if (oldKey == newKey) return;
    if (oldKey) {
        auto old = index.ids.find(oldKey);
        if (old != index.ids.end() && old->second == kTwice) {
            inStep_ = false; // which of the namesakes keeps it is unknown here
            return;
        }
        if (old != index.ids.end() && old->second == id) index.ids.erase(old);
    }
    add(index, newKey, id);
}

} // namespace symlib
