// The handle tables of the library: tables, containers and container objects are known
// by 32-bit table handles (kind, slot generation, slot), so that a deleted or foreign
// handle is refused by a lookup instead of being read as an address.
#pragma once

#include <cstddef>
#include <handle_table.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace tbx {

// Kinds of the library's own tables; separate from the layer's, since each table checks
// only its own kind and the handle types never mix.
constexpr auto kTableKind = static_cast<kernel32::HandleKind>(10);
constexpr auto kContainerKind = static_cast<kernel32::HandleKind>(11);
constexpr auto kObjectKind = static_cast<kernel32::HandleKind>(12);

struct Container {
    uint16_t magic = 0;
    std::unordered_set<uint32_t> objects;
};

struct Object {
    uint32_t container = 0;
    std::vector<uint8_t> data;
};

// Built on first use and never destroyed: library unload code may still reach them.
inline kernel32::HandleTable<struct Table*>& tableHandles() {
    static auto& t = *new kernel32::HandleTable<struct Table*>(kTableKind);
    return t;
}
inline kernel32::HandleTable<Container*>& containerHandles() {
    static auto& t = *new kernel32::HandleTable<Container*>(kContainerKind);
    return t;
}
inline kernel32::HandleTable<Object*>& objectHandles() {
    static auto& t = *new kernel32::HandleTable<Object*>(kObjectKind);
    return t;
}

template <class H> uint32_t tableHandle(H handle) { return kernel32::tableHandleOf(handle); }
template <class H> H pointerHandle(uint32_t value) { return static_cast<H>(kernel32::pointerHandleOf(value)); }

} // namespace tbx
