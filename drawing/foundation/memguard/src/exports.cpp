// The Memguard exports: each does its system call, passes the system's result back
// unchanged, and besides keeps the registry and traces what looks like misuse.
#include "memguard/memguard.h"
#include "memguard_internal.h"

using namespace memguard;

extern "C" {

HGLOBAL _MEM_Alloc(UINT flags, DWORD bytes, const char* file, int line) {
    HGLOBAL h = GlobalAlloc(flags, bytes);
    if (!h) {
        traceAt(file, line, "SYSTEM REFUSED ALLOCATION\n");
        return nullptr;
    }
    TableLock table(file, line);
    if (!table.ok()) return h;
    WORD index = registerHandle(table, h, kExists, file, line);
    if (index && options.creations)
        traceAt(file, line, "CREATED H16=%04x H32=%08x\n", index, handleBits(h));
    return h;
}

HGLOBAL _MEM_ReAlloc(HGLOBAL h, DWORD bytes, UINT flags, const char* file, int line) {
    HGLOBAL moved = GlobalReAlloc(h, bytes, flags);
    TableLock table(file, line);
    if (!table.ok()) return moved;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    char text[64];
    if (index && lockCount(table.at(index)) > 0) {
        describe(table, index, text);
        traceAt(file, line, "TRY TO REALLOC %s\n", text);
    }
    if (!moved) {
        traceAt(file, line, "REALLOC %x : SYSTEM REFUSED\n", handleBits(h));
    } else if (index && moved != h) {
        traceAt(file, line, "H32 CHANGED : H16=%04x H32=%08x->%08x\n", index, handleBits(h),
                handleBits(moved));
        rehashDescriptor(table, index, handleBits(moved));
    }
    return moved;
}

HGLOBAL _MEM_Free(HGLOBAL h, const char* file, int line) {
    HGLOBAL result = GlobalFree(h);
    if (result) traceAt(file, line, "DELETE %x : SYSTEM REFUSED\n", handleBits(h));
    TableLock table(file, line);
    if (!table.ok()) return result;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    if (!index) return result;
    const bool locked = lockCount(table.at(index)) > 0;
    if (locked || options.deletions) {
        char text[64];
        describe(table, index, text);
        if (locked) traceAt(file, line, "TRY TO DELETE %s\n", text);
        if (options.deletions) traceAt(file, line, "DELETED %s\n", text);
    }
    releaseDescriptor(table, index, kDeleted);
    return result;
}

LPVOID _MEM_Lock(HGLOBAL h, const char* file, int line) {
    LPVOID address = GlobalLock(h);
    if (!address) traceAt(file, line, "H32=%x - SYSTEM REFUSED LOCK\n", handleBits(h));
    // The handle is looked up even when the lock was refused, so that a lock of a block
    // nobody registered is named as such.
    TableLock table(file, line);
    if (!table.ok()) return address;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    if (!index || !address) return address;
    Descriptor& d = table.at(index);
    if (lockCount(d) < kMaxLocks) {
        ++d.state;
    } else {
        char text[64];
        describe(table, index, text);
        traceAt(file, line, "TOO MANY LOCKS %s\n", text);
    }
    return address;
}

BOOL _MEM_Unlock(HGLOBAL h, const char* file, int line) {
    BOOL stillLocked = GlobalUnlock(h);
    TableLock table(file, line);
    if (!table.ok()) return stillLocked;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    if (!index) return stillLocked;
    Descriptor& d = table.at(index);
    // The description is formatted only for a trace: unlocking is on every hot path.
    char text[64];
    if (lockCount(d) == 0) {
        describe(table, index, text);
        traceAt(file, line, "CAN'T UNLOCK %s\n", text);
        return stillLocked;
    }
    if (!stillLocked && lockCount(d) > 1) {
        describe(table, index, text);
        traceAt(file, line, "SYSTEM REFUSED UNLOCK %s\n", text);
    }
    --d.state;
    return stillLocked;
}

DWORD _MEM_Size(HGLOBAL h, const char* file, int line) {
    DWORD size = DWORD(GlobalSize(h));
    if (size == 0) traceAt(file, line, "H32 = %x - SYSTEM REFUSED SIZE QUERY\n", handleBits(h));
    // Looked up on success too: the size of a block nobody registered is misuse as well.
    TableLock table(file, line);
    if (!table.ok()) return size;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    if (index && size == 0) {
        char text[64];
        describe(table, index, text);
        traceAt(file, line, "SYSTEM REFUSED SIZE QUERY %s\n", text);
    }
    return size;
}

HGLOBAL _MEM_Forget(HGLOBAL h, const char* file, int line) {
    TableLock table(file, line);
    if (!table.ok()) return nullptr;
    WORD index = findHandle(table, handleBits(h), true, file, line);
    if (!index) return nullptr;
    releaseDescriptor(table, index, kForgotten);
    return h;
}

BOOL _MEM_Manage(HGLOBAL h, const char* file, int line) {
    TableLock table(file, line);
    if (!table.ok()) return FALSE;
    WORD index = registerHandle(table, h, kManaged, file, line);
    if (index && options.creations)
        traceAt(file, line, "MANAGED H16=%04x H32=%08x\n", index, handleBits(h));
    return index != 0;
}

HGLOBAL _MEM_Handle16to32(WORD h16, const char* file, int line) {
    TableLock table(file, line);
    if (!table.ok()) return nullptr;
    if (h16 == 0 || h16 > descriptorCount()) {
        traceAt(file, line, "H16=%04x UNKNOWN\n", h16);
        return nullptr;
    }
    const Descriptor& d = table.at(h16);
    if (!exists(d)) {
        char text[64];
        describe(table, h16, text);
        traceAt(file, line, "%s UNKNOWN\n", text);
        return nullptr;
    }
    return reinterpret_cast<HGLOBAL>(uintptr_t(d.h32));
}

DWORD _MEM_Handle32to16(HGLOBAL h, const char* file, int line) {
    if (!fitsInHandleField(h)) return 0;
    TableLock table(file, line);
    if (!table.ok()) return 0;
    return findHandle(table, handleBits(h), true, file, line);
}

} // extern "C"
