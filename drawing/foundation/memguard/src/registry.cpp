// The descriptor table: creation at load, lookup and registration by handle, release to
// the free list, growth by 100 descriptors up to 8,000, and the list of blocks still
// alive at unload.
#include <algorithm>
#include <cstring>

#include "memguard_internal.h"

namespace memguard {
namespace {

HGLOBAL tableHandle = nullptr;
// The table stays locked from its creation to its destruction (unlocked only to grow), so
// that an operation's lock of the table is this address, not two system calls.
Descriptor* tableAddress = nullptr;
WORD tableCount = 0;
WORD freeHead = 0;
WORD chainHeads[256];
// Descriptors whose handle another descriptor also carries (counted once per extra one).
// Registering refuses a known handle, so only a reallocation that is handed a registered
// handle makes one; while there is none, a lookup stops at its first match.
WORD sharedHandles = 0;
// The descriptor the last lookup found: a lock and its unlock ask for the same block. A
// released descriptor's handle is 0, which no block has, so a stale entry never matches.
WORD lastFound = 0;

const UINT kTableFlags = GMEM_DDESHARE | GMEM_MOVEABLE | GMEM_ZEROINIT;

BYTE hashOf(DWORD h) { return BYTE((h >> 24) + (h >> 16) + (h >> 8) + h); }

const char* tagOf(WORD state) {
    switch (state & kStateMask) {
    case kExists: return "EXIS";
    case kManaged: return "MGED";
    case kDeleted: return "DELD";
    case kForgotten: return "FORN";
    default: return "INEX";
    }
}

// Chains descriptors first ... last into the free list in ascending order.
void chainFree(Descriptor* table, WORD first, WORD last) {
    for (WORD i = first; i <= last; ++i) table[i - 1].next = (i < last) ? WORD(i + 1) : 0;
    freeHead = first;
}

// Grows the table when the free list is empty; false when it cannot grow.
bool growTable(TableLock& table, const char* file, int line) {
    if (tableCount >= kMaxDescriptors) {
        traceAt(file, line, "FATAL - More than %lu MEM HANDLES\n", DWORD(kMaxDescriptors));
        return false;
    }
    GlobalUnlock(tableHandle);
    tableAddress = table.table_ = nullptr;
    WORD newCount = WORD(std::min<int>(tableCount + kGrowth, kMaxDescriptors));
    HGLOBAL grown = GlobalReAlloc(tableHandle, SIZE_T(newCount) * sizeof(Descriptor),
                                  GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!grown) {
        traceAt(file, line, "FATAL - Can't resize descriptor table\n");
        tableAddress = table.table_ = static_cast<Descriptor*>(GlobalLock(tableHandle));
        return false;
    }
    tableHandle = grown;
    tableAddress = table.table_ = static_cast<Descriptor*>(GlobalLock(tableHandle));
    if (!table.table_) {
        traceAt(file, line, "FATAL - Can't relock descriptor table\n");
        return false;
    }
    WORD oldCount = tableCount;
    tableCount = newCount;
    chainFree(table.table_, WORD(oldCount + 1), newCount);
    return true;
}

} // namespace

TableLock::TableLock(const char* file, int line) : table_(tableAddress) {
    if (!table_) traceAt(file, line, "FATAL - Can't lock desc table\n");
}

WORD descriptorCount() { return tableCount; }

bool createTable() {
    tableHandle = GlobalAlloc(kTableFlags, kInitialDescriptors * sizeof(Descriptor));
    if (!tableHandle) {
        MSG_Debug("Memguard32 : Cant create table of DESC : FATAL...\n");
        return false;
    }
    auto* table = static_cast<Descriptor*>(GlobalLock(tableHandle));
    if (!table) {
        MSG_Debug("Memguard32 : Cant lock table of DESC : FATAL...\n");
        GlobalFree(tableHandle);
        tableHandle = nullptr;
        return false;
    }
    tableCount = kInitialDescriptors;
    sharedHandles = 0;
    lastFound = 0;
    std::memset(chainHeads, 0, sizeof chainHeads);
    chainFree(table, 1, tableCount);
    tableAddress = table;
    return true;
}

WORD findHandle(TableLock& table, DWORD h32, bool traceUnknown, const char* file, int line) {
    if (sharedHandles == 0 && lastFound != 0 && lastFound <= tableCount && table.at(lastFound).h32 == h32 && h32 != 0)
        return lastFound;
    WORD found = 0;
    for (WORD i = chainHeads[hashOf(h32)]; i != 0; i = table.at(i).next) {
        if (table.at(i).h32 != h32) continue;
        if (found == 0) {
            found = i;
            if (sharedHandles == 0) break;
            continue;
        }
        char first[64], second[64];
        describe(table, found, first);
        describe(table, i, second);
        traceAt(file, line, "%s HGLOBAL MULTIPLE\n", first);
        traceAt(file, line, "%s HGLOBAL MULTIPLE\n", second);
    }
    if (found == 0 && traceUnknown) traceAt(file, line, "H32=%x UNKNOWN\n", h32);
    if (found != 0) lastFound = found;
    return found;
}

WORD registerHandle(TableLock& table, HGLOBAL h, WORD state, const char* file, int line) {
    if (!h || !fitsInHandleField(h)) {
        traceAt(file, line, "Bad 32-bit mem handle\n");
        return 0;
    }
    DWORD h32 = handleBits(h);
    if (findHandle(table, h32, false, file, line) != 0) {
        traceAt(file, line, "H32=%x - FATAL - Descriptor already exists !\n", h32);
        return 0;
    }
    if (freeHead == 0 && !growTable(table, file, line)) return 0;
    WORD index = freeHead;
    Descriptor& d = table.at(index);
    freeHead = d.next;
    d.h32 = h32;
    d.state = state;
    BYTE chain = hashOf(h32);
    d.next = chainHeads[chain];
    chainHeads[chain] = index;
    return index;
}

// Whether another descriptor carries the handle of descriptor `index`.
static bool handleShared(TableLock& table, WORD index) {
    const DWORD h32 = table.at(index).h32;
    for (WORD i = chainHeads[hashOf(h32)]; i != 0; i = table.at(i).next)
        if (i != index && table.at(i).h32 == h32) return true;
    return false;
}

// Takes a descriptor out of the hash chain it lives in.
static void unlink(TableLock& table, WORD index) {
    if (sharedHandles != 0 && handleShared(table, index)) --sharedHandles;
    WORD* link = &chainHeads[hashOf(table.at(index).h32)];
    while (*link != 0 && *link != index) link = &table.at(*link).next;
    if (*link == index) *link = table.at(index).next;
    table.at(index).next = 0;
}

void releaseDescriptor(TableLock& table, WORD index, WORD state) {
    unlink(table, index);
    Descriptor& d = table.at(index);
    d.next = freeHead;
    freeHead = index;
    d.h32 = 0;
    // The state says what became of the block, for traces of a stale 16-bit handle.
    d.state = state;
}

void rehashDescriptor(TableLock& table, WORD index, DWORD newH32) {
    unlink(table, index);
    Descriptor& d = table.at(index);
    d.h32 = newH32;
    BYTE chain = hashOf(newH32);
    d.next = chainHeads[chain];
    chainHeads[chain] = index;
    if (handleShared(table, index)) ++sharedHandles;
}

void describe(TableLock& table, WORD index, char* out) {
    const Descriptor& d = table.at(index);
    if (exists(d))
        wsprintf(out, "(H16=%04x H32=%08x %s LCK=%d)", index, d.h32, tagOf(d.state), lockCount(d));
    else
        wsprintf(out, "(H16=%04x H32=%08x %s)", index, d.h32, tagOf(d.state));
}

void destroyTableWithLeakList() {
    if (!tableHandle) return;
    traceBare("\n", "END OF MEMORY MANAGEMENT - GARBAGE FOLLOWS...\n");
    {
        TableLock table(nullptr, 0);
        if (table.ok()) {
            int counted = 0;
            for (WORD i = freeHead; i != 0 && counted <= tableCount; i = table.at(i).next) ++counted;
            for (int chain = 0; chain < 256; ++chain) {
                for (WORD i = chainHeads[chain]; i != 0 && counted <= tableCount; i = table.at(i).next) {
                    const Descriptor& d = table.at(i);
                    if (exists(d)) {
                        char text[64];
                        describe(table, i, text);
                        traceBare("", "%s\n", text);
                    } else {
                        traceBare("", "H32=%x - Chained without existence flag\n", d.h32);
                    }
                    if (hashOf(d.h32) != chain)
                        traceBare("", "H32=%x - In hash(%02x), should be (%02x)\n", d.h32, chain,
                                  hashOf(d.h32));
                    ++counted;
                }
            }
            if (counted != tableCount)
                traceBare("", "Counted %d descriptors - Memory was allocated for %d !\n", counted,
                          int(tableCount));
        }
    }
    GlobalUnlock(tableHandle);
    tableAddress = nullptr;
    GlobalFree(tableHandle);
    tableHandle = nullptr;
    tableCount = 0;
    freeHead = 0;
    traceBare("", "EXITING...\n\n");
}

} // namespace memguard
