// The exports that only pass their arguments on to the configuration user interface,
// with the session's current model UI in front unless a comment says otherwise.
#include "current_ui.h"
#include "ihm_call.h"
#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

using namespace modlnk;

extern "C" {

LONG QGDC_SetDialogModel(BLBXSESSION s, HWND dialog) { return callOrZero(ihm().SetDialogModel, currentUi(s), dialog); }

LONG QGDC_SetModelTitle(BLBXSESSION s, LPCSTR title) { return callOrZero(ihm().SetModelTitle, currentUi(s), title); }

LONG QGDC_BuildDialogModel(BLBXSESSION s) { return callOrZero(ihm().BuildDialogModel, currentUi(s)); }

LONG QGDC_BuildDialogModelDiscover(BLBXSESSION s)
{
    return callOrZero(ihm().BuildDialogModelDiscover, currentUi(s));
}

LONG QGDC_CreateComposant(BLBXSESSION s, DWORD kind, HWND window, LPCRECT rect, HWND notify, IhmValue value)
{
    return callOrZero(ihm().CreateComposant, currentUi(s), kind, window, rect, notify, value);
}

void QGDC_MoveComposant(BLBXSESSION s, DWORD kind, LONG x, LONG y, LONG cx, LONG cy)
{
    callOrZero(ihm().MoveComposant, currentUi(s), kind, x, y, cx, cy);
}

void QGDC_EnableComposant(BLBXSESSION s, DWORD kind, BOOL enable)
{
    callOrZero(ihm().EnableComposant, currentUi(s), kind, enable);
}

LONG QGDC_CreateCaractInRect(BLBXSESSION s, HWND window, LPCRECT rect, IhmValue v3, IhmValue v4, IhmValue v5,
                             IhmValue v6, IhmValue v7)
{
    return callOrZero(ihm().CreateCaractInRect, currentUi(s), window, rect, v3, v4, v5, v6, v7);
}

// Always 1: the navigator moves areas of model UIs that may have closed.
LONG QGDC_MoveCaractInRect(BLBXSESSION s, IhmValue caract, LONG x, LONG y, LONG cx, LONG cy)
{
    callOrZero(ihm().MoveCaractInRect, currentUi(s), caract, x, y, cx, cy);
    return 1;
}

void QGDC_EnableCaractInRect(BLBXSESSION s, IhmValue caract, WORD enable)
{
    callOrZero(ihm().EnableCaractInRect, currentUi(s), caract, enable);
}

void QGDC_ShowDefaultCarInRect(BLBXSESSION s, IhmValue caract, IhmValue value)
{
    callOrZero(ihm().ShowDefaultCarInRect, currentUi(s), caract, value);
}

// The new graphic is shown at once: every component is refreshed after it.
LONG QGDC_CreateCaractGraph(BLBXSESSION s, IhmValue v1, IhmValue v2, IhmValue v3, IhmValue v4)
{
    const LONG result = callOrZero(ihm().CreateCaractGraph, currentUi(s), v1, v2, v3, v4);
    QGDC_UpdateAllCompo(s);
    return result;
}

LONG QGDC_EnableCaractGraph(BLBXSESSION s, IhmValue caract, WORD enable)
{
    return callOrZero(ihm().EnableCaractGraph, currentUi(s), caract, enable);
}

LONG QGDC_ShowDefaultCarGraph(BLBXSESSION s, IhmValue caract, IhmValue value)
{
    return callOrZero(ihm().ShowDefaultCarGraph, currentUi(s), caract, value);
}

void QGDC_UpdateAllCompo(BLBXSESSION s) { callOrZero(ihm().UpdateAllCompo, currentUi(s), DWORD(0), DWORD(0)); }

LONG QGDC_CreateHelp(BLBXSESSION s, HWND window) { return callOrZero(ihm().CreateHelp, s, currentUi(s), window); }

// The session alone: the help belongs to the session's model.
LONG QGDC_ModelHasHelp(BLBXSESSION s) { return callOrZero(ihm().ModelHasHelp, s); }

LONG QGDC_GetHelpModel(BLBXSESSION s, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetHelpModel, currentUi(s), v1, v2);
}

LONG QGDC_GetModelInfoCur(BLBXSESSION s, IhmValue out1, IhmValue out2)
{
    return callOrZero(ihm().GetModelInfoCur, currentUi(s), out1, out2);
}

LONG QGDC_GetLibelleComplementaire(BLBXSESSION s, IhmValue value)
{
    return callOrZero(ihm().GetLibelleComplementaire, currentUi(s), value);
}

LONG QGDC_GetCaractVal(BLBXSESSION s, WORD caract, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetCaractVal, currentUi(s), caract, v1, v2);
}

LONG QGDC_GetCaractValGraph(BLBXSESSION s, WORD caract, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetCaractValGraph, currentUi(s), caract, v1, v2);
}

LONG QGDC_GetValCaractCur(BLBXSESSION s, WORD caract, IhmValue value)
{
    return callOrZero(ihm().GetValCaractCur, currentUi(s), caract, value);
}

LONG QGDC_GetCurrentValues(BLBXSESSION s, IhmValue v1, IhmValue v2, IhmValue v3)
{
    return callOrZero(ihm().GetCurrentValues, currentUi(s), v1, v2, v3) ? 1 : 0;
}

LONG QGDC_GetAllAccess(BLBXSESSION s, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetAllAccess, currentUi(s), v1, v2);
}

LONG QGDC_GetAllCombi(BLBXSESSION s, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetAllCombi, currentUi(s), v1, v2);
}

// The session alone: the accessory rules are the model logic's.
LONG QGDC_GetAccessRules(BLBXSESSION s, IhmValue v1, IhmValue v2, IhmValue v3, IhmValue v4)
{
    return callOrZero(ihm().GetAccessRules, s, v1, v2, v3, v4);
}

LONG QGDC_GetCurReferences(BLBXSESSION s, IhmValue v1, IhmValue v2)
{
    return callOrZero(ihm().GetCurReferences, currentUi(s), v1, v2);
}

LONG QGDC_AreAllCarSelected(BLBXSESSION s) { return callOrZero(ihm().AreAllCarSelected, currentUi(s)); }

LONG QGDC_AreAllCarSelectedInRect(BLBXSESSION s, IhmValue value)
{
    return callOrZero(ihm().AreAllCarSelectedInRect, currentUi(s), value);
}

} // extern "C"
