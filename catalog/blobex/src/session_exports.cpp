// The session-level exports: begin and end, settings, the fixed engine file names and
// the list of open databases.
#include <afxcoll.h>

#include <cstring>

#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"

namespace blobex {

void traceRefusedHandle(const char* name)
{
    CCallTrace trace("???", "BLBX");
    trace.Begin(name);
    trace.End(name, -1);
}

namespace {

// A visibility file lies beside the catalogue databases: only a plain file name is taken,
// so that a caller cannot make the hierarchy queries read a file of another folder.
bool isPlainFileName(const char* name)
{
    if (!name || !*name) return true;
    if (std::strpbrk(name, "\\/:")) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// Copies `text` into a caller's buffer of `size` bytes; false when it does not fit.
bool copyText(char* buffer, size_t size, const std::string& text)
{
    if (!buffer || text.size() + 1 > size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT void BLBX_InitVars(void) {}
BLBX_EXPORT void BLBX_UpdateVars(void) {}

BLBX_EXPORT short BLBX_Begin(LPCSTR directory, LPCSTR applicationName, BLBXSESSION* handle)
{
    auto session = std::make_unique<CBlbxSession>(applicationName ? applicationName : "");
    session->EnterExport("BLBX_Begin");
    const bool opened = session->Open(directory ? directory : "");
    const short status = session->LeaveExport();
    if (!opened) {
        if (handle) *handle = 0;
        return status;
    }
    const uint32_t value = addSession(std::move(session));
    if (handle) *handle = value;
    return status;
}

BLBX_EXPORT short BLBX_End(BLBXSESSION* handle)
{
    if (!handle) {
        traceRefusedHandle("BLBX_End");
        return -1;
    }
    const short status = runExport(*handle, "BLBX_End", Refresh::No, [](CBlbxSession&) {});
    if (status == -1 && !findSession(*handle)) return -1;
    removeSession(*handle);
    *handle = 0;
    return status;
}

BLBX_EXPORT short BLBX_SetVis(BLBXSESSION handle, LPCSTR name)
{
    return runExport(handle, "BLBX_SetVis", Refresh::Yes, [&](CBlbxSession& session) {
        if (!isPlainFileName(name)) return session.SetStatus(-2);
        session.SetVis(name);
    });
}

BLBX_EXPORT short BLBX_SetAccessMode(BLBXSESSION handle, WORD mode)
{
    return runExport(handle, "BLBX_SetAccessMode", Refresh::Yes, [&](CBlbxSession& session) {
        if (mode == 1 || mode == 2)
            session.accessMode = mode;
        else
            session.SetStatus(-25);
    });
}

BLBX_EXPORT short BLBX_SetModeInterface(BLBXSESSION handle, short mode)
{
    return runExport(handle, "BLBX_SetModeInterface", Refresh::No, [&](CBlbxSession& session) {
        if (mode < 0 || mode > 4) return session.SetStatus(-2);
        session.interfaceMode = uint16_t(mode);
    });
}

BLBX_EXPORT short BLBX_GetTypeLang(BLBXSESSION handle, WORD* type, LPSTR language)
{
    return runExport(handle, "BLBX_GetTypeLang", Refresh::Yes, [&](CBlbxSession& session) {
        static const WORD codes[] = {0, 1, 2, 3, 65535, 4};
        if (type) *type = session.installType >= 1 && session.installType <= 6 ? codes[session.installType - 1] : 65535;
        if (language) copyText(language, 3, session.registry.language.substr(0, 2));
    });
}

BLBX_EXPORT short BLBX_RdmGetInfo(BLBXSESSION handle, LPSTR name, LPSTR taskFile, LPSTR logFile)
{
    return runExport(handle, "BLBX_RdmGetInfo", Refresh::No, [&](CBlbxSession& session) {
        if (taskFile) *taskFile = 0;
        if (logFile) *logFile = 0;
        if (name && !copyText(name, 6, "XXX32")) return session.SetStatus(-38);
        const size_t n = session.Directory().size() + 10;
        for (auto [buffer, file] : {std::pair<LPSTR, const char*>{taskFile, "DBA32.TAF"}, {logFile, "XXX32.LOG"}}) {
            if (!buffer) continue;
            if (n > 45 || !copyText(buffer, n, session.Directory() + file)) return session.SetStatus(-38);
        }
    });
}

BLBX_EXPORT short BLBX_RdmCloseDb(BLBXSESSION handle)
{
    return runExport(handle, "BLBX_RdmCloseDb", Refresh::No,
                     [](CBlbxSession& session) { session.Databases().CloseAll(); });
}

BLBX_EXPORT short BLBX_GetDbList(BLBXSESSION handle, CStringArray* list, WORD* count)
{
    if (count) *count = 0;
    return runExport(handle, "BLBX_GetDbList", Refresh::No, [&](CBlbxSession& session) {
        std::vector<std::string> names;
        const uint16_t n = session.Databases().GetDbList(names);
        if (list)
            for (const std::string& name : names) list->Add(name.c_str());
        if (count) *count = n;
    });
}

BLBX_EXPORT short BLBX_IsOpenDb(BLBXSESSION handle, LPCSTR name, DWORD* open)
{
    if (open) *open = 0;
    return runExport(handle, "BLBX_IsOpenDb", Refresh::No, [&](CBlbxSession& session) {
        if (open && name) *open = session.Databases().IsOpen(name) ? 1 : 0;
    });
}

BLBX_EXPORT short BLBX_Init(BLBXSESSION handle)
{
    return runExport(handle, "BLBX_Init", Refresh::No, [](CBlbxSession&) {});
}

BLBX_EXPORT short BLBX_Uninit(BLBXSESSION handle)
{
    return runExport(handle, "BLBX_Uninit", Refresh::No, [](CBlbxSession&) {});
}

BLBX_EXPORT short BLBX_ExistFile(BLBXSESSION handle)
{
    const short status = runExport(handle, "BLBX_ExistFile", Refresh::No, [](CBlbxSession&) {});
    return findSession(handle) ? status : 0;
}

BLBX_EXPORT short BLBX_CopyFile(BLBXSESSION handle)
{
    return runExport(handle, "BLBX_CopyFile", Refresh::No, [](CBlbxSession&) {});
}

} // extern "C"
