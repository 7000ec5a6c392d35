// GlobalMemoryStatus from the host's figures: physical memory as the memory the system can
// give without swapping, the page file as physical memory and swap together.
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdint>

#include "win32/memory.h"

namespace {
DWORD saturated(uint64_t bytes) { return DWORD(std::min<uint64_t>(bytes, 0xFFFFFFFFu)); }

// The user space of a 32-bit process, less what the system kept for itself.
constexpr DWORD kTotalVirtual = 0x7FFE0000;
} // namespace

extern "C" void WINAPI GlobalMemoryStatus(LPMEMORYSTATUS status)
{
    if (status == nullptr) return;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) info = {};
    uint64_t unit = info.mem_unit != 0 ? info.mem_unit : 1;
    uint64_t totalPhys = uint64_t(info.totalram) * unit;
    uint64_t availPhys = std::min<uint64_t>((uint64_t(info.freeram) + info.bufferram) * unit, totalPhys);
    uint64_t totalSwap = uint64_t(info.totalswap) * unit;
    uint64_t availSwap = std::min<uint64_t>(uint64_t(info.freeswap) * unit, totalSwap);
    status->dwLength = sizeof(MEMORYSTATUS);
    status->dwMemoryLoad = totalPhys != 0 ? DWORD((totalPhys - availPhys) * 100 / totalPhys) : 0;
    status->dwTotalPhys = saturated(totalPhys);
    status->dwAvailPhys = saturated(availPhys);
    status->dwTotalPageFile = saturated(totalPhys + totalSwap);
    status->dwAvailPageFile = saturated(availPhys + availSwap);
    status->dwTotalVirtual = kTotalVirtual;
    status->dwAvailVirtual = kTotalVirtual;
}
