// The model-UI managers of the configuration user interface: one manager per model-UI id,
// bound to a catalogue session, which is also the model logic's handle of the session's
// current model. A manager reads the model afresh at every refresh; it records the
// choices made through it, builds the controls that show and change the model inside the
// caller's windows, and hands out lists of the model's state.
//
// What the arguments passed through the choice guide mean:
// - Values are the model logic's value codes (1-255, 0 none). Accessories are letters;
//   value 1 selects, 2 deselects. A 16-bit characteristic id names the characteristic
//   whose id has those low 16 bits.
// - A "characteristic index" (an area's first and last index, IHM_CreateCaractGraph's
//   index) is the position in IHM_GetAllCaract's list (the model logic's list order); a
//   last index of -1 or past the end means the last one.
// - Lists are owned by the manager until the same call again or the close.
// - Areas are numbered 0, 1, 2... in creation order, graphics likewise; components by kind.
//
// Records are packed and little-endian; addresses are pointer-sized, every other field
// keeps its width and order.
#pragma once

#include <windows.h>

#include "modcor/modcor.h"
#include "qryset/requete.h"

#pragma pack(push, 1)

// A characteristic of IHM_GetAllCaract and IHM_GetAllCaractGraph.
typedef struct IhmCaractRecord {  // 44 bytes
    WORD id;
    WORD zero;
    char name[40];
} IhmCaractRecord;

// A tab (a characteristic group) of IHM_GetAllOnglet.
typedef struct IhmTabRecord {  // 42 bytes
    char title[40];
    WORD groupId;
} IhmTabRecord;

// A value of IHM_GetCaractVal (its label) and IHM_GetCaractValGraph (its picture name).
typedef struct IhmValueRecord {  // 42 bytes
    WORD code;
    char text[40];
} IhmValueRecord;

// A current reference of IHM_GetCurReferences.
typedef struct IhmRefRecord {  // 80 bytes
    char reference[20];
    char designation[60];
} IhmRefRecord;

// An accessory of IHM_GetAllAccess.
typedef struct IhmAccRecord {  // 85 bytes
    BYTE letter;
    char label[40];
    char groupTitle[40];
    WORD state;       // 1 selected, 2 not
    WORD selectable;  // 1 when the user may change it
} IhmAccRecord;

// A currently valid combination of IHM_GetAllCombi.
typedef struct IhmCombiRecord {  // 28 bytes with 32-bit addresses
    DWORD number;
    const WORD* codes;      // one per characteristic in list order, 0 outside the table
    const char* reference;
    WORD count;             // of codes
    BYTE zero[14];
} IhmCombiRecord;

#pragma pack(pop)

#ifdef __cplusplus
#define IHM_WIDER(n) ((n) * (sizeof(void*) - 4))
static_assert(sizeof(IhmCaractRecord) == 44);
static_assert(sizeof(IhmTabRecord) == 42);
static_assert(sizeof(IhmValueRecord) == 42);
static_assert(sizeof(IhmRefRecord) == 80);
static_assert(sizeof(IhmAccRecord) == 85);
static_assert(sizeof(IhmCombiRecord) == 28 + IHM_WIDER(2));
static_assert(sizeof(ChoixGroup) == 106 + IHM_WIDER(1));
static_assert(sizeof(ReglesGroup) == 2 + 4 + IHM_WIDER(1));
#undef IHM_WIDER
#endif

// Component kinds.
#define IHM_COMPO_REFERENCES 2   // current references and the accessory groups
#define IHM_COMPO_QUANTITY 7     // quantity with up-down, functional name
#define IHM_COMPO_COHERENCE 8    // coherence lamp
#define IHM_COMPO_CARACTS 9      // every characteristic, on tabs when the model has groups
#define IHM_COMPO_RESULT 10      // current references and the valid-combination count
#define IHM_COMPO_QTE_LINE 13    // quantity and functional name on one line

// The last argument of IHM_CreateCaractInRect that makes picture rows, not columns.
#define IHM_AREA_PICTURES 6

// Registered window messages, sent to a control's notify window on user input only:
// "IHM_CHANGE_CARACT" (characteristic id, value code), "IHM_CHANGE_ACC" (letter, 1/2),
// "IHM_CARACT_GRAPHDBLCLK" (characteristic id, value code). "IHM_PRECEDENT" and
// "IHM_SUIVANT" are registered and never sent.
#define IHM_MSG_CHANGE_CARACT "IHM_CHANGE_CARACT"
#define IHM_MSG_CHANGE_ACC "IHM_CHANGE_ACC"
#define IHM_MSG_PRECEDENT "IHM_PRECEDENT"
#define IHM_MSG_SUIVANT "IHM_SUIVANT"
#define IHM_MSG_GRAPHDBLCLK "IHM_CARACT_GRAPHDBLCLK"

extern "C" {

// Registry.
BUSPLAN_EXPORT DWORD IHM_GetNewIdIhm(void);
// 1 when the manager was made; 0 for id 0, an id in use, a session without a model.
BUSPLAN_EXPORT DWORD IHM_InitModel(DWORD session, DWORD id, HWND parent);
// Destroys the manager's controls (those whose window still lives) and the manager.
BUSPLAN_EXPORT DWORD IHM_CloseModel(DWORD id);
BUSPLAN_EXPORT DWORD IHM_SetLogique(DWORD id, WORD logicType);

// Choices.
BUSPLAN_EXPORT DWORD IHM_AddChoix(DWORD session, DWORD id, const ChoixGroup* choices);
BUSPLAN_EXPORT DWORD IHM_AddChoixAccess(DWORD session, DWORD id, const ChoixGroup* choices);
BUSPLAN_EXPORT DWORD IHM_AddChoixRef(DWORD session, DWORD id, const char* reference);
BUSPLAN_EXPORT DWORD IHM_GetChoix(DWORD id, ChoixGroup** choices);
// Input 0: the last chosen characteristic; input c: c when c has a choice, else 0.
BUSPLAN_EXPORT DWORD IHM_GetLastChoice(DWORD id, DWORD* value);
BUSPLAN_EXPORT DWORD IHM_CancelLastChoice(DWORD session, DWORD caractId);
BUSPLAN_EXPORT DWORD IHM_RemoveAllChoices(DWORD id);

// Rules: 58-byte value rules become added rules of the model logic (see the README).
BUSPLAN_EXPORT DWORD IHM_AddRules(DWORD session, DWORD id, const ReglesGroup* rules);
BUSPLAN_EXPORT DWORD IHM_RemoveRules(DWORD session);
BUSPLAN_EXPORT DWORD IHM_GetAccessRules(DWORD session, WORD* ruleCount, RegleLogique** rules, WORD* conditionCount,
                                        WORD** conditions);

// Quantity and functional name. values: minimum, maximum, quantity, kind, editable.
BUSPLAN_EXPORT DWORD IHM_GetInfoQte(DWORD session, DWORD values[5], DWORD* flag);
BUSPLAN_EXPORT DWORD IHM_AddQte(DWORD session, DWORD quantity);
BUSPLAN_EXPORT DWORD IHM_SetQte(DWORD id, DWORD quantity);
BUSPLAN_EXPORT DWORD IHM_AreQuantNomfValid(DWORD id);

// Help: type 2 a dialog of the help texts, type 3 the help file in the help viewer.
BUSPLAN_EXPORT DWORD IHM_ModelHasHelp(DWORD session);
BUSPLAN_EXPORT DWORD IHM_CreateHelp(DWORD session, DWORD id, HWND window);
// caractId 0: the model's help text; else that characteristic's. "" when none.
BUSPLAN_EXPORT DWORD IHM_GetHelpModel(DWORD id, DWORD caractId, const char** text);

// Lists.
BUSPLAN_EXPORT DWORD IHM_GetAllCaract(DWORD id, WORD* count, IhmCaractRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetAllCaractGraph(DWORD id, WORD* count, IhmCaractRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetAllOnglet(DWORD id, WORD* count, IhmTabRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetCaractVal(DWORD id, WORD caractId, WORD* count, IhmValueRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetCaractValGraph(DWORD id, WORD caractId, WORD* count, IhmValueRecord** list);
// The chosen code of a characteristic (0 none).
BUSPLAN_EXPORT DWORD IHM_GetValCaractCur(DWORD id, WORD caractId, WORD* code);
// Every characteristic in list order with its chosen code (0 none).
BUSPLAN_EXPORT DWORD IHM_GetCurrentValues(DWORD id, WORD* count, WORD** caractIds, WORD** codes);
BUSPLAN_EXPORT DWORD IHM_GetAllAccess(DWORD id, WORD* count, IhmAccRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetAllCombi(DWORD id, WORD* count, IhmCombiRecord** list);
BUSPLAN_EXPORT DWORD IHM_GetCurReferences(DWORD id, WORD* count, IhmRefRecord** list);
// The model's name and text.
BUSPLAN_EXPORT DWORD IHM_GetModelInfoCur(DWORD id, const char** name, const char** text);
// The model's text (the label shown beside its name).
BUSPLAN_EXPORT DWORD IHM_GetLibelleComplementaire(DWORD id, const char** text);
BUSPLAN_EXPORT DWORD IHM_AreAllCarSelected(DWORD id);
BUSPLAN_EXPORT DWORD IHM_AreAllCarSelectedInRect(DWORD id, DWORD area);

// Windows.
BUSPLAN_EXPORT DWORD IHM_SetDialogModel(DWORD id, HWND dialog);
BUSPLAN_EXPORT DWORD IHM_SetModelTitle(DWORD id, HWND window);
BUSPLAN_EXPORT DWORD IHM_BuildDialogModel(DWORD id);
BUSPLAN_EXPORT DWORD IHM_BuildDialogModelDiscover(DWORD id);
BUSPLAN_EXPORT DWORD IHM_CreateComposant(DWORD id, WORD kind, HWND window, const RECT* rect, HWND notify,
                                         DWORD firstControlId);
BUSPLAN_EXPORT void IHM_MoveComposant(DWORD id, WORD kind, LONG x, LONG y, LONG width, LONG height);
BUSPLAN_EXPORT void IHM_EnableComposant(DWORD id, WORD kind, DWORD enable);
// last: a column count (0 counts as 1), or IHM_AREA_PICTURES.
BUSPLAN_EXPORT DWORD IHM_CreateCaractInRect(DWORD id, HWND window, const RECT* rect, HWND notify, LONG firstIndex,
                                            LONG lastIndex, DWORD firstControlId, DWORD columns);
BUSPLAN_EXPORT DWORD IHM_MoveCaractInRect(DWORD id, DWORD area, LONG x, LONG y, LONG width, LONG height);
BUSPLAN_EXPORT void IHM_EnableCaractInRect(DWORD id, DWORD area, WORD enable);
BUSPLAN_EXPORT void IHM_ShowDefaultCarInRect(DWORD id, DWORD area, DWORD value);
BUSPLAN_EXPORT DWORD IHM_CreateCaractGraph(DWORD id, HWND window, const RECT* rect, HWND notify, LONG caractIndex);
BUSPLAN_EXPORT DWORD IHM_EnableCaractGraph(DWORD id, DWORD graph, WORD enable);
BUSPLAN_EXPORT DWORD IHM_ShowDefaultCarGraph(DWORD id, DWORD graph, DWORD value);
BUSPLAN_EXPORT void IHM_UpdateAllCompo(DWORD id, DWORD, DWORD);

} // extern "C"
