// What every part of the record store shares: the library's instance (for its own
// texts), the failure report convention, Memguard allocation with our source position,
// and little-endian access to the packed tables that live in segment memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "foundation/byte_io.h"
#include "memguard/memguard.h"
#include "tracer/tracer.h"

namespace recsto {

// This library's instance handle, received at load: traces look its texts up with it.
extern HINSTANCE instance;
// Whether segments record their type names (ini switch read at load).
extern bool segmentTypesOn;

// Traces a failure under `title` with error `message` and its arguments, and gives the
// failure status 1 that status operations pass on.
template <class... Args>
inline int report(UINT title, UINT message, Args... args) {
    return MSG_Err_FRS(instance, title, message, args...);
}

// Flags of every block the store allocates: shareable, zero-filled, movable.
constexpr UINT kBlockFlags = GMEM_DDESHARE | GMEM_ZEROINIT | GMEM_MOVEABLE;

#define RECSTO_ALLOC(flags, bytes) _MEM_Alloc((flags), (bytes), __FILE__, __LINE__)
#define RECSTO_REALLOC(block, bytes, flags) _MEM_ReAlloc((block), (bytes), (flags), __FILE__, __LINE__)
#define RECSTO_FREE(block) _MEM_Free((block), __FILE__, __LINE__)
#define RECSTO_LOCK(block) _MEM_Lock((block), __FILE__, __LINE__)
#define RECSTO_UNLOCK(block) _MEM_Unlock((block), __FILE__, __LINE__)
#define RECSTO_SIZE(block) _MEM_Size((block), __FILE__, __LINE__)

// Packed little-endian fields of tables kept in segment memory; their layout is also
// their stream form, so they are never read or written as C++ structs.
inline uint16_t get16(const uint8_t* p) { return foundation::loadU16(p); }
inline int16_t gets16(const uint8_t* p) { return int16_t(foundation::loadU16(p)); }
inline uint32_t get32(const uint8_t* p) { return foundation::loadU32(p); }
inline int32_t gets32(const uint8_t* p) { return int32_t(foundation::loadU32(p)); }
inline void put16(uint8_t* p, uint32_t v) { foundation::storeU16(p, uint16_t(v)); }
inline void put32(uint8_t* p, uint32_t v) { foundation::storeU32(p, v); }

// Record identifiers: type index in the low word, occurrence number in the high word.
inline WORD idType(DWORD id) { return WORD(id & 0xFFFF); }
inline int idOccurrence(DWORD id) { return int(id >> 16); }
inline DWORD makeId(int type, int occurrence) { return DWORD(type & 0xFFFF) | DWORD(occurrence) << 16; }

// Global handles the layer gives fit in 32 bits, so they travel in 32-bit record fields.
inline uint32_t handleValue(HGLOBAL h) { return uint32_t(uintptr_t(h)); }
inline HGLOBAL handleFrom(uint32_t v) { return HGLOBAL(uintptr_t(v)); }

} // namespace recsto
