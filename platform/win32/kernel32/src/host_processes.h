// What the host's process table (/proc) tells of the processes of this user: the process
// list of the Toolhelp32 snapshots and of the process-status functions, and the files each
// process has mapped (its modules).
#pragma once

#include "win32/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kernel32 {

struct HostProcess {
    DWORD id = 0;
    DWORD parentId = 0;
    DWORD threads = 0;
    std::string executable;  // host path of the program file, links resolved
};

struct HostModule {
    uintptr_t base = 0;      // lowest address of the file's mappings
    size_t size = 0;         // up to the end of its highest mapping
    std::string path;        // host path
};

enum class ProcessOwner { ThisUser, OtherUser, None };

// Whose process `id` is; None when no process has that id.
ProcessOwner processOwner(DWORD id);

// The running processes of this user whose program file can be read, in increasing id.
std::vector<HostProcess> processesOfThisUser();

// The program file of process `id` (host path), empty when it cannot be read.
std::string executableOf(DWORD id);

// The files process `id` has mapped: its program file first, then the others in address
// order. False when its mappings cannot be read.
bool modulesOf(DWORD id, std::vector<HostModule>& modules);

} // namespace kernel32
