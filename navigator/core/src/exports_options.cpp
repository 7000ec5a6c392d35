// The exports that set a session's options and context and move its result files.
#include "cnavi/cnavi_exports.h"

#include "cnavi/session.h"
#include "session_table.h"

using cnavi::OnSession;

extern "C" {

LONG CNAVIM_SetTask(LONG session, LPCSTR settingsFile)
{
    return OnSession(session, [&](CSession& s) { return s.SetTask(settingsFile); });
}
LONG CNAVIM_SetMode(LONG session, WORD flags)
{
    return OnSession(session, [&](CSession& s) { return s.SetMode(flags); });
}
LONG CNAVIM_SetView(LONG session, DWORD flags)
{
    return OnSession(session, [&](CSession& s) { return s.SetView(flags); });
}
LONG CNAVIM_SetViewQty(LONG session, DWORD flag)
{
    return OnSession(session, [&](CSession& s) { return s.SetViewQty(flag); });
}
LONG CNAVIM_SetQtyVis(LONG session, DWORD mode)
{
    return OnSession(session, [&](CSession& s) { return s.SetQtyVis(mode); });
}
LONG CNAVIM_SetModeInterface(LONG session, DWORD code)
{
    return OnSession(session, [&](CSession& s) { return s.SetModeInterface(code); });
}
LONG CNAVIM_SetUseFctLabel(LONG session, DWORD use)
{
    return OnSession(session, [&](CSession& s) { return s.SetUseFctLabel(use); });
}
LONG CNAVIM_SetUseStandard(LONG session, DWORD use)
{
    return OnSession(session, [&](CSession& s) { return s.SetUseStandard(use); });
}
LONG CNAVIM_SetUseValidation(LONG session, DWORD use)
{
    return OnSession(session, [&](CSession& s) { return s.SetUseValidation(use); });
}
LONG CNAVIM_SetStdAttr(LONG session, ULONG_PTR records, DWORD count)
{
    return OnSession(session, [&](CSession& s) { return s.SetStdAttr(records, count); });
}
LONG CNAVIM_SetWindowPosition(LONG session, LONG x, LONG y, LONG cx, LONG cy)
{
    return OnSession(session, [&](CSession& s) { return s.SetWindowPosition(x, y, cx, cy); });
}
LONG CNAVIM_SetHierachyFile(LONG session, LPCSTR path, LPCSTR market, LPCSTR label)
{
    return OnSession(session, [&](CSession& s) { return s.SetHierachyFile(path, market, label); });
}
LONG CNAVIM_SetContext(LONG session, LPCSTR text, LONG flag)
{
    return OnSession(session, [&](CSession& s) { return s.SetContext(text, DWORD(flag)); });
}
LONG CNAVIM_SetLastContext(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.SetLastContext(); });
}
LONG CNAVIM_GetContext(LONG session, LPSTR buffer)
{
    return OnSession(session, [&](CSession& s) { return s.GetContext(buffer); });
}
LONG CNAVIM_SetResFile(LONG session, LPCSTR path)
{
    return OnSession(session, [&](CSession& s) { return s.SetResFile(path); });
}
LONG CNAVIM_GetResFile(LONG session, LPCSTR path)
{
    return OnSession(session, [&](CSession& s) { return s.GetResFile(path); });
}
LONG CNAVIM_LoadResFile(LONG session, LPCSTR path)
{
    return OnSession(session, [&](CSession& s) { return s.LoadResFile(path); });
}
LONG CNAVIM_GetInterfaceFile(LONG session, LPSTR buffer)
{
    return OnSession(session, [&](CSession& s) { return s.GetInterfaceFile(buffer); });
}
LONG CNAVIM_EraseCurrentConsultationList(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.EraseCurrentConsultationList(); });
}
LONG CNAVIM_GetNbConfiguration(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.GetNbConfiguration(); });
}

LONG CNAVI_SetTask(LPCSTR settingsFile) { return CNAVIM_SetTask(0, settingsFile); }
LONG CNAVI_SetMode(WORD flags) { return CNAVIM_SetMode(0, flags); }
LONG CNAVI_SetView(DWORD flags) { return CNAVIM_SetView(0, flags); }
LONG CNAVI_SetViewQty(DWORD flag) { return CNAVIM_SetViewQty(0, flag); }
LONG CNAVI_SetQtyVis(DWORD mode) { return CNAVIM_SetQtyVis(0, mode); }
LONG CNAVI_SetModeInterface(DWORD code) { return CNAVIM_SetModeInterface(0, code); }
LONG CNAVI_SetUseFctLabel(DWORD use) { return CNAVIM_SetUseFctLabel(0, use); }
LONG CNAVI_SetUseStandard(DWORD use) { return CNAVIM_SetUseStandard(0, use); }
LONG CNAVI_SetUseValidation(DWORD use) { return CNAVIM_SetUseValidation(0, use); }
LONG CNAVI_SetStdAttr(ULONG_PTR records, DWORD count) { return CNAVIM_SetStdAttr(0, records, count); }
LONG CNAVI_SetWindowPosition(LONG x, LONG y, LONG cx, LONG cy) { return CNAVIM_SetWindowPosition(0, x, y, cx, cy); }
LONG CNAVI_SetHierachyFile(LPCSTR path, LPCSTR market, LPCSTR label)
{
    return CNAVIM_SetHierachyFile(0, path, market, label);
}
LONG CNAVI_SetContext(LPCSTR text, LONG flag) { return CNAVIM_SetContext(0, text, flag); }
LONG CNAVI_SetLastContext(void) { return CNAVIM_SetLastContext(0); }
LONG CNAVI_GetContext(LPSTR buffer) { return CNAVIM_GetContext(0, buffer); }
LONG CNAVI_SetResFile(LPCSTR path) { return CNAVIM_SetResFile(0, path); }
LONG CNAVI_GetResFile(LPCSTR path) { return CNAVIM_GetResFile(0, path); }
LONG CNAVI_LoadResFile(LPCSTR path) { return CNAVIM_LoadResFile(0, path); }
LONG CNAVI_GetInterfaceFile(LPSTR buffer) { return CNAVIM_GetInterfaceFile(0, buffer); }
LONG CNAVI_EraseCurrentConsultationList(void) { return CNAVIM_EraseCurrentConsultationList(0); }
LONG CNAVI_GetNbConfiguration(void) { return CNAVIM_GetNbConfiguration(0); }

} // extern "C"
