// The process's table of kernel-object handles: every HANDLE that CreateSemaphore,
// CreateFileMapping, AllocConsole and their kin give out is a slot of this table.
//
// Handle values are table handles of their own kind (see handle_table.h): they fit in 32
// bits, and a handle that was closed stays invalid even after its slot is reused.
#pragma once

#include <windows.h>

#include <memory>

namespace kernel32 {

// One kernel object as this process sees it. A handle table slot and every mapped view
// keep a reference; the object goes away with the last one.
class KernelObject {
public:
    virtual ~KernelObject() = default;

    // WaitForSingleObject on this object through a handle with `access` rights:
    // WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED (with the last error set). Objects that
    // cannot be waited on keep this default, which fails with ERROR_INVALID_HANDLE.
    virtual DWORD wait(DWORD milliseconds, DWORD access);
};

// Registers `object` under a new handle with the access rights the opener asked for;
// returns nullptr with ERROR_NOT_ENOUGH_MEMORY when the table is full.
HANDLE addHandle(std::shared_ptr<KernelObject> object, DWORD access);

// The object and access rights behind `handle`, or a null object (last error
// ERROR_INVALID_HANDLE) when the handle is not open.
struct HandleEntry {
    std::shared_ptr<KernelObject> object;
    DWORD access = 0;
};
HandleEntry findHandle(HANDLE handle);

// The object behind `handle` when it is of type T, else null with ERROR_INVALID_HANDLE.
template <class T>
std::shared_ptr<T> findObject(HANDLE handle, DWORD* access = nullptr) {
    HandleEntry entry = findHandle(handle);
    auto typed = std::dynamic_pointer_cast<T>(entry.object);
    if (entry.object && !typed) SetLastError(ERROR_INVALID_HANDLE);
    if (access) *access = entry.access;
    return typed;
}

} // namespace kernel32
