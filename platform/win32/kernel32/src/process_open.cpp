// OpenProcess: handles to the running processes of this user, for reading their module
// lists and names.
#include "process_handles.h"

#include "host_processes.h"
#include "kernel_objects.h"

namespace kernel32 {
namespace {

// The rights a handle can carry: what reading a process's lists needs. (Such a handle
// cannot be waited on.)
constexpr DWORD kGrantable = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

class OpenedProcess : public KernelObject {
public:
    explicit OpenedProcess(DWORD id) : id_(id) {}
    DWORD id() const { return id_; }

private:
    DWORD id_;
};

} // namespace

bool processIdOfHandle(HANDLE process, DWORD needed, DWORD& id) {
    if (process == GetCurrentProcess()) {
        id = GetCurrentProcessId();
        return true;
    }
    DWORD access = 0;
    const std::shared_ptr<OpenedProcess> opened = findObject<OpenedProcess>(process, &access);
    if (!opened) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if ((access & needed) != needed) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    id = opened->id();
    return true;
}

} // namespace kernel32

using namespace kernel32;

HANDLE WINAPI OpenProcess(DWORD desiredAccess, BOOL, DWORD processId) {
    const ProcessOwner owner = processOwner(processId);
    if (owner == ProcessOwner::None) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (owner == ProcessOwner::OtherUser || (desiredAccess & ~kGrantable) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return addHandle(std::make_shared<OpenedProcess>(processId), desiredAccess);
}
