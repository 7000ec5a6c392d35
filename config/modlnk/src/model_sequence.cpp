// The model-sequence exports: a model opened in the session's chain with its model UI,
// validated and left forwards or backwards, closed, and the chain run silently.
#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/gdc_operations.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

using namespace modlnk;

namespace {

// The request's choices, accessory choices and quantity handed to the model UI `id`; with
// `first`, its rules and chosen reference before them.
bool applyRequestToModelUi(BLBXSESSION session, DWORD id, Requete* request, bool first)
{
    const IhmCalls& ui = ihm();
    if (first) {
        ReglesGroup* rules = NULL;
        char* reference = NULL;
        if (!QREQ_GetAllRules(request, &rules) || !callOrZero(ui.AddRules, session, id, rules)) return false;
        if (!QREQ_GetChoixRef(request, &reference) || !callOrZero(ui.AddChoixRef, session, id, (const char*)reference))
            return false;
    }
    ChoixGroup* choices = NULL;
    ChoixGroup* accessories = NULL;
    LONG quantity = 0;
    if (!QREQ_GetAllChoix(request, &choices) || !callOrZero(ui.AddChoix, session, id, choices)) return false;
    if (!QREQ_GetAllChoixAcc(request, &accessories) || !callOrZero(ui.AddChoixAccess, session, id, accessories))
        return false;
    if (!QREQ_GetQte(request, &quantity)) return false;
    if (quantity != 0 && !callOrZero(ui.AddQte, session, DWORD(quantity))) return false;
    return true;
}

} // namespace

extern "C" {

LONG QGDC_InitModelHwnd(BLBXSESSION session, Requete* request, DWORD first, HWND parent)
{
    CGdcApp* app = application();
    WORD logic = 0;
    if (!QREQ_GetModelInfo(request, NULL, NULL, NULL, &logic)) return 0;
    if (first) {
        app->StartChain(session);
        BLBX_SetModeInterface(session, short(logic - 1));
        if (!StartExternalLogic(session, request, parent)) return 0;
    } else if (!app->HasChain(session)) {
        // A later model of a chain that was never started.
        return 0;
    }
    const DWORD id = app->PushUiId(session);
    const IhmCalls& ui = ihm();
    if (!callOrZero(ui.InitModel, session, id, parent) || !callOrZero(ui.SetLogique, id, logic)) return 0;
    if (!applyRequestToModelUi(session, id, request, first != 0)) return 0;
    BLBX_RdmCloseDb(session);
    return 1;
}

LONG QGDC_InitModel(BLBXSESSION session, Requete* request, DWORD first)
{
    return QGDC_InitModelHwnd(session, request, first, NULL);
}

LONG QGDC_EndModel(BLBXSESSION session, DWORD last)
{
    CGdcApp* app = application();
    if (last) moddsp().End(session);
    const LONG closed = callOrZero(ihm().CloseModel, app->GetCurrentUiId(session));
    app->PopUiId(session);
    if (closed && last) app->DropSession(session);
    return closed;
}

LONG QGDC_OnNextModel(BLBXSESSION session, DWORD* more, WORD* depth)
{
    if (!more || !depth || !IsModelInputValid(session)) return 0;
    return AdvanceChain(session, *more, *depth) ? 1 : 0;
}

LONG QGDC_OnPrevModel(BLBXSESSION session, DWORD* more)
{
    if (!more) return 0;
    return StepBackChain(session, *more) ? 1 : 0;
}

LONG QGDC_ExitModel(BLBXSESSION session, DWORD more)
{
    while (more != 0)
        if (!StepBackChain(session, more)) return 0;
    return QGDC_EndModel(session, 1) ? 1 : 0;
}

LONG QGDC_GetNextModel(BLBXSESSION session, Requete* request, DWORD* more)
{
    DWORD next = 0;
    WORD depth = 0;
    if (!more || !QGDC_InitModelHwnd(session, request, 0, NULL) || !QGDC_OnNextModel(session, &next, &depth))
        return 0;
    if (next != 0 && !QGDC_EndModel(session, 0)) return 0;
    *more = next;
    return 1;
}

LONG QGDC_ExecuteModelByStep(BLBXSESSION session, Requete* request, DWORD* more)
{
    DWORD next = 0;
    WORD depth = 0;
    if (!more || !QGDC_InitModelHwnd(session, request, 0, NULL) || !QGDC_OnNextModel(session, &next, &depth))
        return 0;
    if (!QGDC_GetResultat(session, request, next == 0) || !QGDC_EndModel(session, next == 0)) return 0;
    *more = next;
    return 1;
}

LONG QGDC_ExecuteModel(BLBXSESSION session, Requete* request)
{
    DWORD more = 0;
    WORD depth = 0;
    if (!QGDC_InitModelHwnd(session, request, 1, NULL) || !QGDC_OnNextModel(session, &more, &depth)) return 0;
    // A model that leads further is not a one-model chain: the session stays open.
    if (more != 0) return 0;
    if (!QGDC_GetResultat(session, request, 1) || !QGDC_EndModel(session, 1)) return 0;
    return 1;
}

LONG QGDC_RunGdc(IhmValue, IhmValue, IhmValue, IhmValue) { return 1; }

} // extern "C"
