// MonitorVariableRegistry: the typed heap blocks (monitor variables) that the host and the
// grammar's actions exchange through cells, and the grammar's constants, registered so
// that they can be compared and copied from but never written or freed. The constant mark
// is kept apart from the type, so no type value can turn a variable into a constant.
#pragma once

#include <windows.h>

#include <unordered_map>

class MonitorVariableRegistry {
public:
    enum Type : BYTE { String = 0, Byte = 1, Short = 2, Int = 4, Double = 8, Raw = 15 };
    static constexpr DWORD kMaxSize = 0xFFFFFF;

    MonitorVariableRegistry() = default;
    MonitorVariableRegistry(const MonitorVariableRegistry&) = delete;
    MonitorVariableRegistry& operator=(const MonitorVariableRegistry&) = delete;
    ~MonitorVariableRegistry() { destroyAll(); }

    void* create(LONG type, LONG size);
    void registerConstant(const void* block, BYTE type, DWORD size);
    LONG compare(const void* first, const void* second, LONG count) const;
    LONG copy(void* destination, const void* source, LONG count);
    LONG destroy(void* block);
    LONG destroyAll();
    // The cell a variable holds (an address an action wrote into it, or a number), read
    // only from a registered variable, never from a constant or an unknown address.
    bool cellHeldBy(const void* block, LONG_PTR& cell) const;

private:
    struct Entry {
        BYTE type;
        bool constant;
        DWORD size;
    };
    const Entry* find(const void* block) const;
    std::unordered_map<const void*, Entry> entries_;
};
