// The two tables through which the choice guide calls its neighbours: the configuration
// user interface (the IHM_ functions of Modgui) and the external model logic (the
// QMODEXT_ functions of Moddsp). Both are filled when the library loads; a test replaces
// a table with fakes of its own and puts the loaded one back after.
//
// The IHM_ entries call Modgui's functions through adapters that convert the table's
// argument types to Modgui's own. A test may leave an entry null: a call through a null
// entry answers 0 (or does nothing), as the configuration user interface does for an id it
// does not know.
#pragma once

#include <windows.h>

#include "moddsp/moddsp.h"
#include "modlnk/modlnk.h"
#include "qryset/requete.h"

namespace modlnk {

// The configuration user interface, in the order of its Part's list. The session is the
// catalogue session; `id` a model-UI id.
struct IhmCalls {
    LONG (*AddChoix)(DWORD session, DWORD id, ChoixGroup* list);
    LONG (*AddChoixAccess)(DWORD session, DWORD id, ChoixGroup* list);
    LONG (*AddChoixRef)(DWORD session, DWORD id, const char* reference);
    LONG (*AddQte)(DWORD session, DWORD quantity);
    LONG (*AddRules)(DWORD session, DWORD id, ReglesGroup* rules);
    LONG (*AreQuantNomfValid)(DWORD id);
    LONG (*CancelLastChoice)(DWORD session, DWORD choice);
    LONG (*CloseModel)(DWORD id);
    LONG (*CreateHelp)(DWORD session, DWORD id, HWND window);
    LONG (*GetAccessRules)(DWORD session, IhmValue, IhmValue, IhmValue, IhmValue);
    // 44-byte records: u16 id at 0, text of 40 characters at 4.
    LONG (*GetAllCaract)(DWORD id, WORD* count, BYTE** list);
    LONG (*GetAllCaractGraph)(DWORD id, WORD* count, BYTE** list);
    // 42-byte records: text of 40 characters, u16 value.
    LONG (*GetAllOnglet)(DWORD id, WORD* count, BYTE** list);
    LONG (*GetChoix)(DWORD id, ChoixGroup** list);
    LONG (*GetInfoQte)(DWORD session, DWORD* values, DWORD* flag);
    LONG (*GetLastChoice)(DWORD id, DWORD* value);
    DWORD (*GetNewIdIhm)();
    LONG (*InitModel)(DWORD session, DWORD id, HWND parent);
    LONG (*ModelHasHelp)(DWORD session);
    LONG (*RemoveAllChoices)(DWORD id);
    LONG (*RemoveRules)(DWORD session);
    LONG (*SetDialogModel)(DWORD id, HWND dialog);
    LONG (*SetModelTitle)(DWORD id, LPCSTR title);
    LONG (*BuildDialogModel)(DWORD id);
    LONG (*BuildDialogModelDiscover)(DWORD id);
    LONG (*CreateComposant)(DWORD id, DWORD kind, HWND window, LPCRECT rect, HWND notify, IhmValue value);
    void (*MoveComposant)(DWORD id, DWORD kind, LONG x, LONG y, LONG cx, LONG cy);
    void (*EnableComposant)(DWORD id, DWORD kind, BOOL enable);
    LONG (*CreateCaractInRect)(DWORD id, HWND window, LPCRECT rect, IhmValue, IhmValue, IhmValue, IhmValue,
                               IhmValue);
    LONG (*MoveCaractInRect)(DWORD id, IhmValue caract, LONG x, LONG y, LONG cx, LONG cy);
    void (*EnableCaractInRect)(DWORD id, IhmValue caract, WORD enable);
    void (*ShowDefaultCarInRect)(DWORD id, IhmValue caract, IhmValue value);
    LONG (*CreateCaractGraph)(DWORD id, IhmValue, IhmValue, IhmValue, IhmValue);
    LONG (*EnableCaractGraph)(DWORD id, IhmValue caract, WORD enable);
    LONG (*ShowDefaultCarGraph)(DWORD id, IhmValue caract, IhmValue value);
    LONG (*GetModelInfoCur)(DWORD id, IhmValue, IhmValue);
    LONG (*GetCaractVal)(DWORD id, WORD caract, IhmValue, IhmValue);
    LONG (*GetCaractValGraph)(DWORD id, WORD caract, IhmValue, IhmValue);
    LONG (*GetValCaractCur)(DWORD id, WORD caract, IhmValue);
    LONG (*GetCurrentValues)(DWORD id, IhmValue, IhmValue, IhmValue);
    LONG (*GetAllAccess)(DWORD id, IhmValue, IhmValue);
    LONG (*GetAllCombi)(DWORD id, IhmValue, IhmValue);
    LONG (*GetCurReferences)(DWORD id, IhmValue, IhmValue);
    LONG (*GetHelpModel)(DWORD id, IhmValue, IhmValue);
    LONG (*GetLibelleComplementaire)(DWORD id, IhmValue);
    LONG (*AreAllCarSelected)(DWORD id);
    LONG (*AreAllCarSelectedInRect)(DWORD id, IhmValue);
    LONG (*SetLogique)(DWORD id, WORD logic);
    LONG (*SetQte)(DWORD id, DWORD quantity);
    void (*UpdateAllCompo)(DWORD id, DWORD, DWORD);
};

// The model chain of the external model logic, with Moddsp's own types.
struct ModdspCalls {
    decltype(&QMODEXT_Init) Init;
    decltype(&QMODEXT_InitHwnd) InitHwnd;
    decltype(&QMODEXT_Ok) Ok;
    decltype(&QMODEXT_GetNextMod) GetNextMod;
    decltype(&QMODEXT_Cancel) Cancel;
    decltype(&QMODEXT_GetRes) GetRes;
    decltype(&QMODEXT_End) End;
};

// The tables in use; assigning to them replaces every call that follows.
BUSPLAN_EXPORT IhmCalls& ihm();
BUSPLAN_EXPORT ModdspCalls& moddsp();
// The tables as the load filled them: Modgui's functions, Moddsp's own.
BUSPLAN_EXPORT IhmCalls loadedIhm();
BUSPLAN_EXPORT ModdspCalls loadedModdsp();

} // namespace modlnk
