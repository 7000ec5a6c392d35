// The in-memory model of a parameter store and the table of open stores.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settingsdb/settingsdb.h"

namespace settingsdb {

// Limits that keep a store, and what a file can make of one, small.
constexpr size_t kMaxTypes = 1000;
constexpr size_t kMaxValues = 10000;

struct Value {
    bool live = false;
    std::string name, label;
    int32_t integer = 0;
    double real = 0;
    std::string text;
};

struct Type {
    std::string name, label;
    int kind = SDB_KIND_INTEGER;  // SDB_KIND_ASSOC for an association
    std::optional<double> lower, upper;
    std::vector<Value> values;      // slot k is value index k + 1; deleted slots stay dead
    WORD origin = 0, destination = 0;  // associations only
    std::map<WORD, WORD> links;     // origin value index -> destination value index
};

struct Store {
    std::vector<Type> types;  // slot k is type index k + 1
    bool modified = false;

    Type* type(WORD index) { return index >= 1 && index <= types.size() ? &types[index - 1] : nullptr; }
    WORD find(const char* name) const;
    Value* value(DWORD reference);
    // Drops every link that starts or ends at this value.
    void unlink(WORD typeIndex, WORD valueIndex);
};

Store* storeOf(WORD handle);

// Text form (store_file.cpp).
std::string writeStore(const Store& store);
std::optional<Store> readStore(const std::string& text);

inline bool nameFits(const char* name) { return name && *name && std::string(name).size() < SDB_NAME_MAX; }
inline DWORD makeReference(WORD type, WORD value) { return DWORD(type) | DWORD(value) << 16; }

} // namespace settingsdb
