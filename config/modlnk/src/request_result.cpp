// The model's result written into the request: the model UI's choices, and with the full
// flag the external logic's result and the script's solutions (QGDC_GetResultat).
#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/gdc_operations.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace modlnk {

bool CopyChoicesToRequest(BLBXSESSION session, Requete* request)
{
    ChoixGroup* list = NULL;
    if (!callOrZero(ihm().GetChoix, application()->GetCurrentUiId(session), &list)) return false;
    ChoixIhmList choices{};
    if (list) {
        choices.count = list->nbChoix;
        choices.entries = list->choix;
    }
    return QREQ_InitRequeteFromChoixIhm(&choices, request) != 0;
}

bool CopyExternalResultToRequest(BLBXSESSION session, Requete* request)
{
    ExtModelResult* result = NULL;
    if (moddsp().GetRes(session, &result) != 0) return false;
    return QREQ_InitRequeteFromModdsp(result, request) != 0;
}

} // namespace modlnk

extern "C" LONG QGDC_GetResultat(BLBXSESSION session, Requete* request, DWORD full)
{
    if (!modlnk::CopyChoicesToRequest(session, request)) return 0;
    if (full && (!modlnk::CopyExternalResultToRequest(session, request) || !modlnk::AddSolutionsToRequest(request)))
        return 0;
    return 1;
}
