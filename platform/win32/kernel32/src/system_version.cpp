// The system's version as GetVersion and GetVersionEx report it: Windows NT 4.0 unless a
// test asks for another, so that code branching on the version can run each branch.
#include <windows.h>

#include <atomic>
#include <cstring>

namespace {

// Major version in the low byte, minor in the next, as GetVersion packs them.
std::atomic<DWORD> reportedVersion{0x0004};

} // namespace

void win32SetReportedVersion(DWORD major, DWORD minor) { reportedVersion = (major & 0xFF) | ((minor & 0xFF) << 8); }

// The high bit stays clear (the NT line) and the layer reports no build number.
DWORD WINAPI GetVersion(void) { return reportedVersion.load(); }

BOOL WINAPI GetVersionEx(LPOSVERSIONINFO information) {
    if (!information || information->dwOSVersionInfoSize != sizeof(OSVERSIONINFO)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const DWORD version = GetVersion();
    information->dwMajorVersion = LOBYTE(LOWORD(version));
    information->dwMinorVersion = HIBYTE(LOWORD(version));
    information->dwBuildNumber = HIWORD(version) & 0x7FFF;
    information->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(information->szCSDVersion, 0, sizeof information->szCSDVersion);
    return TRUE;
}
