// Addresses that must sit in 32-bit record fields (a device record keeps the locked
// address of its buffer) are kept here and the field holds a small number instead:
// a pointer of this machine does not fit in 32 bits.
#pragma once

#include <cstdint>

namespace recsto {

// Registers `address` and returns its number (never 0).
uint32_t addressHandleNew(void* address);
// Points an existing number at a new address (the block moved after a reallocation).
void addressHandleSet(uint32_t handle, void* address);
// The address that number stands for; null for 0 or an unknown number.
void* addressOf(uint32_t handle);
// Forgets the number; it may be handed out again.
void addressHandleFree(uint32_t handle);

} // namespace recsto
