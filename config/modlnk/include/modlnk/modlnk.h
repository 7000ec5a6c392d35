// Modlnk: the choice guide. The single door through which the navigator runs a product
// model on a configuration request: it keeps, per catalogue session, the chain of models
// met so far, walks it with the external model logic (Moddsp), opens one model user
// interface per model (Modgui), and writes the result and the script's solutions into the
// request (Qryset). Everything else is forwarded.
//
// Every export has C linkage and answers 1 for success and 0 for failure unless its
// comment says otherwise. The catalogue session is Blobex's 32-bit handle and is also the
// key of the library's own per-session state. Values that only pass through to the
// configuration user interface keep the type of its entry (`IhmValue` where they may
// carry an address): none is narrowed to a 32-bit word.
#pragma once

#include <windows.h>

#include "blobex/blobex.h"
#include "qryset/requete.h"

class CStringList;

// A value handed to the configuration user interface unchanged: a number or an address.
typedef LPARAM IhmValue;

#pragma pack(push, 1)

// Characteristic record of QGDC_GetAllCaract and QGDC_GetAllCaractGraph (42 bytes).
//   0  2  characteristic id
//   2 40  text, NUL-terminated
typedef struct GdcCaractRecord {
    WORD id;
    char text[40];
} GdcCaractRecord;

// Tab record of QGDC_GetAllOnglet (42 bytes).
//   0 40  text, NUL-terminated
//  40  2  value
typedef struct GdcOngletRecord {
    char text[40];
    WORD value;
} GdcOngletRecord;

// Choice pair of QGDC_AddChoix, QGDC_AddChoixAccess and QGDC_SetModelChoice (4 bytes).
//   0  2  item id (a characteristic id; an accessory id for QGDC_AddChoixAccess)
//   2  2  value number: its low byte is the value applied; 0 clears a characteristic
typedef struct GdcChoicePair {
    WORD ident;
    WORD value;
} GdcChoicePair;

// Quantity information of QGDC_GetInfoQte (20 bytes): five values in the order the
// configuration user interface gives them (minimum and maximum among them).
typedef struct GdcQuantityInfo {
    DWORD values[5];
} GdcQuantityInfo;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(GdcCaractRecord) == 42);
static_assert(sizeof(GdcOngletRecord) == 42);
static_assert(sizeof(GdcChoicePair) == 4);
static_assert(sizeof(GdcQuantityInfo) == 20);
#endif

// Records each result buffer holds; longer lists are cut to this many.
#define QGDC_LIST_CAPACITY 32

#ifdef __cplusplus
extern "C" {
#endif

// Catalogue session and catalogue information.
BUSPLAN_EXPORT LONG QGDC_BeginConsult(BLBXSESSION* session, LPCSTR directory, LPCSTR resource, LPCSTR application);
BUSPLAN_EXPORT LONG QGDC_EndConsult(BLBXSESSION* session);
// 1 with the folder, NUL-terminated; 0 with an empty buffer when the catalogue is unknown or
// its folder does not fit in length - 1 characters.
BUSPLAN_EXPORT LONG QGDC_GetDataBasePath(BLBXSESSION session, LPCSTR code, WORD length, LPSTR buffer);
// Blobex's status of BLBX_CatNameVersion as it is (0 success, 10 to 12 and negatives);
// -1 when the catalogue list cannot be read, 0 for a null text without anything done.
BUSPLAN_EXPORT LONG QGDC_GetCatNameVersion(BLBXSESSION session, LPCSTR code, LPSTR text);
BUSPLAN_EXPORT LONG QGDC_ExistFile(BLBXSESSION session, IhmValue value, WORD word);
BUSPLAN_EXPORT LONG QGDC_CopyFile(BLBXSESSION session, IhmValue value2, WORD value3, IhmValue value4,
                                  IhmValue value5);
BUSPLAN_EXPORT LONG QGDC_ShowMessage(DWORD value);

// Model sequence.
BUSPLAN_EXPORT LONG QGDC_InitModelHwnd(BLBXSESSION session, Requete* request, DWORD first, HWND parent);
BUSPLAN_EXPORT LONG QGDC_InitModel(BLBXSESSION session, Requete* request, DWORD first);
BUSPLAN_EXPORT LONG QGDC_EndModel(BLBXSESSION session, DWORD last);
BUSPLAN_EXPORT LONG QGDC_OnNextModel(BLBXSESSION session, DWORD* more, WORD* depth);
BUSPLAN_EXPORT LONG QGDC_OnPrevModel(BLBXSESSION session, DWORD* more);
BUSPLAN_EXPORT LONG QGDC_ExitModel(BLBXSESSION session, DWORD more);
BUSPLAN_EXPORT LONG QGDC_GetNextModel(BLBXSESSION session, Requete* request, DWORD* more);
BUSPLAN_EXPORT LONG QGDC_ExecuteModelByStep(BLBXSESSION session, Requete* request, DWORD* more);
BUSPLAN_EXPORT LONG QGDC_ExecuteModel(BLBXSESSION session, Requete* request);
BUSPLAN_EXPORT LONG QGDC_GetResultat(BLBXSESSION session, Requete* request, DWORD full);
// The list is the library's, shared by every call; it stays valid until the next call.
BUSPLAN_EXPORT LONG QGDC_GetSolution(Requete* request, CStringList** list);
BUSPLAN_EXPORT LONG QGDC_IsLastModel(Requete* request, DWORD* last);
BUSPLAN_EXPORT LONG QGDC_GetBtPrevState(IhmValue unused, Requete* request, DWORD* state);
BUSPLAN_EXPORT LONG QGDC_RunGdc(IhmValue, IhmValue, IhmValue, IhmValue);

// Choices, rules and quantity of the current model.
BUSPLAN_EXPORT LONG QGDC_AddChoix(BLBXSESSION session, const GdcChoicePair* pair);
BUSPLAN_EXPORT LONG QGDC_AddChoixAccess(BLBXSESSION session, const GdcChoicePair* pair);
BUSPLAN_EXPORT LONG QGDC_AddChoixCombi(BLBXSESSION session, LPCSTR combination);
BUSPLAN_EXPORT LONG QGDC_SetModelChoice(BLBXSESSION session, SHORT count, const GdcChoicePair* pairs);
BUSPLAN_EXPORT LONG QGDC_AddRules(BLBXSESSION session, WORD count, const RegleEntry* rules);
BUSPLAN_EXPORT LONG QGDC_RemoveRules(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_CancelChoice(BLBXSESSION session, DWORD choice);
BUSPLAN_EXPORT LONG QGDC_OnLastChoice(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_OnResetChoice(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_SetQte(BLBXSESSION session, DWORD quantity);
BUSPLAN_EXPORT LONG QGDC_UpdateQteNomFonc(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_GetInfoQte(BLBXSESSION session, GdcQuantityInfo* info, DWORD* flag);

// Lists of the current model, copied into the library's buffers of QGDC_LIST_CAPACITY
// records; the buffer stays valid until the next call of the same export by any session.
BUSPLAN_EXPORT LONG QGDC_GetAllCaract(BLBXSESSION session, WORD* count, GdcCaractRecord** list);
BUSPLAN_EXPORT LONG QGDC_GetAllCaractGraph(BLBXSESSION session, WORD* count, GdcCaractRecord** list);
BUSPLAN_EXPORT LONG QGDC_GetAllOnglet(BLBXSESSION session, WORD* count, GdcOngletRecord** list);

// Forwarders to the configuration user interface, on the session's current model UI.
BUSPLAN_EXPORT LONG QGDC_SetDialogModel(BLBXSESSION session, HWND dialog);
BUSPLAN_EXPORT LONG QGDC_SetModelTitle(BLBXSESSION session, LPCSTR title);
BUSPLAN_EXPORT LONG QGDC_BuildDialogModel(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_BuildDialogModelDiscover(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_CreateComposant(BLBXSESSION session, DWORD kind, HWND window, LPCRECT rect, HWND notify,
                                         IhmValue value);
BUSPLAN_EXPORT void QGDC_MoveComposant(BLBXSESSION session, DWORD kind, LONG x, LONG y, LONG cx, LONG cy);
BUSPLAN_EXPORT void QGDC_EnableComposant(BLBXSESSION session, DWORD kind, BOOL enable);
BUSPLAN_EXPORT LONG QGDC_CreateCaractInRect(BLBXSESSION session, HWND window, LPCRECT rect, IhmValue value3,
                                            IhmValue value4, IhmValue value5, IhmValue value6, IhmValue value7);
BUSPLAN_EXPORT LONG QGDC_MoveCaractInRect(BLBXSESSION session, IhmValue caract, LONG x, LONG y, LONG cx, LONG cy);
BUSPLAN_EXPORT void QGDC_EnableCaractInRect(BLBXSESSION session, IhmValue caract, WORD enable);
BUSPLAN_EXPORT void QGDC_ShowDefaultCarInRect(BLBXSESSION session, IhmValue caract, IhmValue value);
BUSPLAN_EXPORT LONG QGDC_CreateCaractGraph(BLBXSESSION session, IhmValue value1, IhmValue value2, IhmValue value3,
                                           IhmValue value4);
BUSPLAN_EXPORT LONG QGDC_EnableCaractGraph(BLBXSESSION session, IhmValue caract, WORD enable);
BUSPLAN_EXPORT LONG QGDC_ShowDefaultCarGraph(BLBXSESSION session, IhmValue caract, IhmValue value);
BUSPLAN_EXPORT void QGDC_UpdateAllCompo(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_CreateHelp(BLBXSESSION session, HWND window);
BUSPLAN_EXPORT LONG QGDC_ModelHasHelp(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_GetHelpModel(BLBXSESSION session, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_GetModelInfoCur(BLBXSESSION session, IhmValue out1, IhmValue out2);
BUSPLAN_EXPORT LONG QGDC_GetLibelleComplementaire(BLBXSESSION session, IhmValue value);
BUSPLAN_EXPORT LONG QGDC_GetCaractVal(BLBXSESSION session, WORD caract, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_GetCaractValGraph(BLBXSESSION session, WORD caract, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_GetValCaractCur(BLBXSESSION session, WORD caract, IhmValue value);
BUSPLAN_EXPORT LONG QGDC_GetCurrentValues(BLBXSESSION session, IhmValue value1, IhmValue value2, IhmValue value3);
BUSPLAN_EXPORT LONG QGDC_GetAllAccess(BLBXSESSION session, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_GetAllCombi(BLBXSESSION session, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_GetAccessRules(BLBXSESSION session, IhmValue value1, IhmValue value2, IhmValue value3,
                                        IhmValue value4);
BUSPLAN_EXPORT LONG QGDC_GetCurReferences(BLBXSESSION session, IhmValue value1, IhmValue value2);
BUSPLAN_EXPORT LONG QGDC_AreAllCarSelected(BLBXSESSION session);
BUSPLAN_EXPORT LONG QGDC_AreAllCarSelectedInRect(BLBXSESSION session, IhmValue value);

#ifdef __cplusplus
}
#endif
