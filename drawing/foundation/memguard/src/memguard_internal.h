// Memguard's registry of live global memory blocks and its trace output.
//
// The registry is one table of 8-byte descriptors kept in a global memory block, 256
// hash chains over the blocks' handles and a free list, all linked by 1-based indexes,
// so that a descriptor's index can serve as the block's 16-bit handle for its whole life.
#pragma once

#include <windows.h>

#include "tracer/tracer.h"

namespace memguard {

// State codes kept in the high nibble of a descriptor's state word.
constexpr WORD kExists = 0x1000;   // allocated here and alive
constexpr WORD kDeleted = 0x2000;  // freed here
constexpr WORD kManaged = 0x3000;  // allocated elsewhere, registered and alive
constexpr WORD kForgotten = 0x4000; // no longer watched
constexpr WORD kStateMask = 0xF000;
constexpr WORD kLockMask = 0x0FFF;
constexpr WORD kMaxLocks = 4094;

constexpr WORD kInitialDescriptors = 100;
constexpr WORD kGrowth = 100;
constexpr WORD kMaxDescriptors = 8000;

struct Descriptor {
    DWORD h32;   // the global handle; handles of this layer fit in 32 bits
    WORD state;  // state code | lock count
    WORD next;   // next index in the same hash chain or in the free list, 0 ends it
};
static_assert(sizeof(Descriptor) == 8);

// --- trace output (trace_output.cpp) ---
struct TraceOptions {
    bool creations = false;
    bool deletions = false;
    bool toDebug = false;
    char fileName[MAX_PATH + 64] = "";
};
extern TraceOptions options;

// Reads the TRACE and SORTIE switches of the engine's ini file.
void readTraceOptions();
// A trace line tagged with the caller's source position.
void traceAt(const char* file, int line, const char* format, ...);
// A trace line without position, preceded by `prefix`.
void traceBare(const char* prefix, const char* format, ...);

// --- registry (registry.cpp); every call below runs with the table locked ---
// The table for one operation; false (and a trace) when there is none. The table itself
// stays locked for its whole life.
class TableLock {
public:
    TableLock(const char* file, int line);
    bool ok() const { return table_ != nullptr; }
    Descriptor& at(WORD index) { return table_[index - 1]; }
    Descriptor* table_ = nullptr;
};

bool createTable();
void destroyTableWithLeakList();
WORD descriptorCount();

// Index of the descriptor of `h`, 0 when none; traces "UNKNOWN" when asked to.
WORD findHandle(TableLock& table, DWORD h32, bool traceUnknown, const char* file, int line);
// Registers `h` with the given state; its index, 0 when not registered.
WORD registerHandle(TableLock& table, HGLOBAL h, WORD state, const char* file, int line);
// Unlinks the descriptor, returns it to the free list and marks it with `state`.
void releaseDescriptor(TableLock& table, WORD index, WORD state);
// Moves a descriptor to the chain of its new handle (reallocation).
void rehashDescriptor(TableLock& table, WORD index, DWORD newH32);
// "(H16=.. H32=.. TAG LCK=n)" or "(H16=.. H32=.. TAG)" into a buffer of 64 bytes.
void describe(TableLock& table, WORD index, char* out);

inline bool exists(const Descriptor& d) { return (d.state & kExists) != 0; }
inline WORD lockCount(const Descriptor& d) { return d.state & kLockMask; }
inline DWORD handleBits(HGLOBAL h) { return DWORD(uintptr_t(h)); }
inline bool fitsInHandleField(HGLOBAL h) { return uintptr_t(h) <= 0xFFFFFFFFu; }

} // namespace memguard
