// Process and module walks. Every system function is looked up at run time, never
// imported: Toolhelp32 in KERNEL32, the process-status functions in the libraries NT 4.0
// ships them in, loaded by name.
#include "cnavi/process_enum.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <vdmdbg.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace cnavi {
namespace {

// The process list holds at most this many ids, a process at most this many modules.
constexpr DWORD kMostIds = 1024;
constexpr DWORD kMostModules = 1024;
constexpr DWORD kReadRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

template <class Function>
Function lookUp(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(GetProcAddress(module, name)) : nullptr;
}

struct ToolhelpFunctions {
    decltype(&CreateToolhelp32Snapshot) snapshot;
    decltype(&Process32First) processFirst;
    decltype(&Process32Next) processNext;
    decltype(&Module32First) moduleFirst;
    decltype(&Module32Next) moduleNext;

    ToolhelpFunctions() {
        HMODULE kernel = GetModuleHandle("KERNEL32.DLL");
        snapshot = lookUp<decltype(snapshot)>(kernel, "CreateToolhelp32Snapshot");
        processFirst = lookUp<decltype(processFirst)>(kernel, "Process32First");
        processNext = lookUp<decltype(processNext)>(kernel, "Process32Next");
        moduleFirst = lookUp<decltype(moduleFirst)>(kernel, "Module32First");
        moduleNext = lookUp<decltype(moduleNext)>(kernel, "Module32Next");
    }
    bool hasProcessWalk() const { return snapshot && processFirst && processNext; }
    bool hasModuleWalk() const { return snapshot && moduleFirst && moduleNext; }
};

struct PsapiFunctions {
    decltype(&EnumProcesses) enumProcesses;
    decltype(&EnumProcessModules) enumModules;
    decltype(&GetModuleFileNameExA) fileName;
    decltype(&GetModuleBaseNameA) baseName;

    explicit PsapiFunctions(HMODULE psapi)
        : enumProcesses(lookUp<decltype(enumProcesses)>(psapi, "EnumProcesses")),
          enumModules(lookUp<decltype(enumModules)>(psapi, "EnumProcessModules")),
          fileName(lookUp<decltype(fileName)>(psapi, "GetModuleFileNameExA")),
          baseName(lookUp<decltype(baseName)>(psapi, "GetModuleBaseNameA")) {}
};

// The file name of a module path: what follows its last separator (the layer's paths
// separate with '/', Windows's with '\'); none when it has no separator.
const char* fileNameOf(const char* path) {
    const char* slash = std::strrchr(path, '\\');
    if (const char* other = std::strrchr(path, '/'); other && (!slash || other > slash)) slash = other;
    return slash ? slash + 1 : "";
}

PROCESSENTRY32 emptyProcessEntry() {
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    return entry;
}

} // namespace

CProcessEnum::CProcessEnum() : m_bNT4(FALSE), m_hPsapi(nullptr), m_hVdmdbg(nullptr) {
    OSVERSIONINFO version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (GetVersionEx(&version))
        m_bNT4 = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion <= 4;
}

CProcessEnum::~CProcessEnum() {
    if (!m_bNT4) return;
    if (m_hPsapi) FreeLibrary(m_hPsapi);
    if (m_hVdmdbg) FreeLibrary(m_hVdmdbg);
}

BOOL CProcessEnum::OnTask(LPARAM) { return TRUE; }
BOOL CProcessEnum::OnProcess(LPCSTR, DWORD) { return TRUE; }
BOOL CProcessEnum::OnModule(HMODULE, LPCSTR, LPCSTR) { return TRUE; }

BOOL CProcessEnum::LoadLibraries() {
    if (!m_bNT4) return TRUE;
    if (!m_hPsapi) m_hPsapi = LoadLibrary("PSAPI.DLL");
    if (!m_hVdmdbg) m_hVdmdbg = LoadLibrary("VDMDBG.DLL");
    return m_hPsapi && m_hVdmdbg;
}

BOOL CProcessEnum::EnumProcesses() { return m_bNT4 ? EnumProcessesPsapi() : EnumProcessesToolhelp(); }

BOOL CProcessEnum::EnumModules(DWORD processId) {
    return m_bNT4 ? EnumModulesPsapi(processId) : EnumModulesToolhelp(processId);
}

BOOL CProcessEnum::EnumProcessesToolhelp() {
    const ToolhelpFunctions toolhelp;
    if (!toolhelp.hasProcessWalk()) return FALSE;
    HANDLE snapshot = toolhelp.snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return FALSE;
    PROCESSENTRY32 entry = emptyProcessEntry();
    for (BOOL more = toolhelp.processFirst(snapshot, &entry); more; more = toolhelp.processNext(snapshot, &entry))
        if (!OnProcess(entry.szExeFile, entry.th32ProcessID)) break;
    CloseHandle(snapshot);
    return TRUE;
}

BOOL CProcessEnum::EnumProcessesPsapi() {
    const PsapiFunctions psapi(m_hPsapi);
    // Needed although never called: NT 4.0 without it is not the system this walk knows.
    const auto enumTasks = lookUp<decltype(&VDMEnumTaskWOWEx)>(m_hVdmdbg, "VDMEnumTaskWOWEx");
    if (!psapi.enumProcesses || !psapi.enumModules || !psapi.fileName || !psapi.baseName || !enumTasks)
        return FALSE;
    DWORD ids[kMostIds];
    DWORD bytes = 0;
    if (!psapi.enumProcesses(ids, sizeof ids, &bytes)) return FALSE;
    std::vector<HMODULE> modules(kMostModules);
    for (DWORD i = 0; i < bytes / sizeof(DWORD) && i < kMostIds; ++i) {
        HANDLE process = OpenProcess(kReadRights, FALSE, ids[i]);
        if (!process) continue;
        DWORD needed = 0;
        char path[MAX_PATH];
        bool goOn = true;
        if (psapi.enumModules(process, modules.data(), DWORD(modules.size() * sizeof(HMODULE)), &needed) &&
            needed >= sizeof(HMODULE) && psapi.fileName(process, modules[0], path, sizeof path))
            goOn = OnProcess(path, ids[i]);
        CloseHandle(process);
        if (!goOn) break;
    }
    return TRUE;
}

BOOL CProcessEnum::EnumModulesToolhelp(DWORD processId) {
    const ToolhelpFunctions toolhelp;
    if (!toolhelp.hasModuleWalk()) return FALSE;
    HANDLE snapshot = toolhelp.snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return FALSE;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = toolhelp.moduleFirst(snapshot, &entry); more; more = toolhelp.moduleNext(snapshot, &entry))
        if (!OnModule(entry.hModule, entry.szExePath, entry.szModule)) break;
    CloseHandle(snapshot);
    return TRUE;
}

BOOL CProcessEnum::EnumModulesPsapi(DWORD processId) {
    const PsapiFunctions psapi(m_hPsapi);
    if (!psapi.enumModules || !psapi.fileName) return FALSE;
    HANDLE process = OpenProcess(kReadRights, FALSE, processId);
    if (!process) return FALSE;
    std::vector<HMODULE> modules(kMostModules);
    DWORD needed = 0;
    if (!psapi.enumModules(process, modules.data(), DWORD(modules.size() * sizeof(HMODULE)), &needed)) {
        CloseHandle(process);
        return FALSE;
    }
    const size_t count = std::min<size_t>(needed / sizeof(HMODULE), modules.size());
    for (size_t i = 0; i < count; ++i) {
        char path[MAX_PATH];
        if (!psapi.fileName(process, modules[i], path, sizeof path)) {
            CloseHandle(process);
            return FALSE;
        }
        if (!OnModule(modules[i], path, fileNameOf(path))) break;
    }
    CloseHandle(process);
    return TRUE;
}

BOOL CProcessEnum::FindProcess(LPCSTR executable, DWORD& processId) {
    const ToolhelpFunctions toolhelp;
    if (!toolhelp.hasProcessWalk()) return FALSE;
    HANDLE snapshot = toolhelp.snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return FALSE;
    PROCESSENTRY32 entry = emptyProcessEntry();
    BOOL found = FALSE;
    // The first entry is reported but never compared (the idle process on Windows).
    if (toolhelp.processFirst(snapshot, &entry) && OnProcess(entry.szExeFile, entry.th32ProcessID)) {
        while (toolhelp.processNext(snapshot, &entry)) {
            if (!OnProcess(entry.szExeFile, entry.th32ProcessID)) break;
            if (std::strcmp(entry.szExeFile, executable ? executable : "") == 0) {
                processId = entry.th32ProcessID;
                found = TRUE;
                break;
            }
        }
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace cnavi
