// The exports that open and close sessions and run the consultation entry modes.
#include "cnavi/cnavi_exports.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/session.h"
#include "session_table.h"

#include <cstring>

using cnavi::OnSession;

namespace {

// The entry points that start a window refuse while the session's window is open.
template <class Operation>
LONG OnIdleSession(LONG number, Operation operation)
{
    return OnSession(number, [&](CSession& s) -> LONG {
        return s.IsCatalogueActive() ? LONG(cnavi::kWindowOpen) : LONG(operation(s));
    });
}

} // namespace

extern "C" {

LONG CNAVIM_Open(void) { return cnavi::OpenNumberedSession(); }
LONG CNAVIM_Close(LONG session) { return cnavi::CloseSession(session); }
LONG CNAVIM_IsCatalogueActive(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.IsCatalogueActive(); });
}
LONG CNAVIM_ActivateCatalogue(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.IsCatalogueActive() ? s.ActivateCatalogue() : -8; });
}

LONG CNAVI_Open(void) { return cnavi::OpenSingleSession(); }
LONG CNAVI_Close(void) { return CNAVIM_Close(0); }
LONG CNAVI_IsCatalogueActive(void) { return CNAVIM_IsCatalogueActive(0); }
LONG CNAVI_ActivateCatalogue(void) { return CNAVIM_ActivateCatalogue(0); }

LONG CNAVI_GetResourceName(LPSTR name)
{
    if (name == nullptr) return 1;
    const CCnaviApp* app = cnaviApp();
    const CString loaded = app != nullptr ? app->GetResourceName() : CString();
    std::memcpy(name, LPCSTR(loaded), size_t(loaded.GetLength()) + 1);
    return 1;
}

LONG CNAVIM_Consultation(LONG session)
{
    return OnIdleSession(session, [](CSession& s) { return s.Consultation(); });
}
LONG CNAVIM_CsltParam(LONG session, LPCSTR parameter)
{
    return OnIdleSession(session, [&](CSession& s) { return s.CsltParam(parameter); });
}
LONG CNAVIM_Configure(LONG session, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText)
{
    return OnIdleSession(session, [&](CSession& s) { return s.Configure(market, dialogText, settingsText); });
}
LONG CNAVIM_Chiffrage(LONG session, LONG first, LONG second)
{
    return OnIdleSession(session, [&](CSession& s) { return s.Chiffrage(DWORD(first), DWORD(second)); });
}
LONG CNAVIM_PnbConfigure(LONG session, LPCSTR brandCode, LPCSTR partNumber)
{
    return OnIdleSession(session, [&](CSession& s) { return s.PnbConfigure(brandCode, partNumber); });
}
LONG CNAVIM_Update(LONG session, LPCSTR resultFile)
{
    return OnIdleSession(session, [&](CSession& s) { return s.Update(resultFile); });
}
LONG CNAVIM_AssistDPM(LONG session)
{
    return OnSession(session, [](CSession& s) { return s.AssistDPM(); });
}
LONG CNAVIM_CallDlgInfos(LONG session, LPCSTR resultFile, LPCSTR title, LONG mode)
{
    return OnSession(session, [&](CSession& s) { return s.CallDlgInfos(resultFile, title, DWORD(mode)); });
}
LONG CNAVIM_Info(LONG session, LONG ignored, LPCSTR nodeCode, LPCSTR task)
{
    return OnSession(session, [&](CSession& s) { return s.Info(DWORD(ignored), nodeCode, task); });
}

LONG CNAVI_Consultation(void) { return CNAVIM_Consultation(0); }
LONG CNAVI_CsltParam(LPCSTR parameter) { return CNAVIM_CsltParam(0, parameter); }
LONG CNAVI_Configure(LPCSTR market, LPCSTR dialogText, LPCSTR settingsText)
{
    return CNAVIM_Configure(0, market, dialogText, settingsText);
}
LONG CNAVI_Chiffrage(LONG first, LONG second) { return CNAVIM_Chiffrage(0, first, second); }
LONG CNAVI_PnbConfigure(LPCSTR brandCode, LPCSTR partNumber) { return CNAVIM_PnbConfigure(0, brandCode, partNumber); }
LONG CNAVI_Update(LPCSTR resultFile) { return CNAVIM_Update(0, resultFile); }
LONG CNAVI_AssistDPM(void) { return CNAVIM_AssistDPM(0); }
LONG CNAVI_CallDlgInfos(LPCSTR resultFile, LPCSTR title, LONG mode)
{
    return CNAVIM_CallDlgInfos(0, resultFile, title, mode);
}
LONG CNAVI_Info(LONG ignored, LPCSTR nodeCode, LPCSTR task) { return CNAVIM_Info(0, ignored, nodeCode, task); }

} // extern "C"
