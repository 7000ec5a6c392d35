// Modcor: the model logic. For each product model a caller configures, the library keeps
// one model object under a 32-bit handle of the caller's choosing: characteristics and
// their values, accessory groups, the table of valid combinations with their commercial
// references, and the rules. Choosing values narrows the model to its valid combinations.
//
// Every function returns a 32-bit value whose low 16 bits are the status (MODCOR_ codes).
// Lists handed out are owned by the model object and stay valid until the same function
// is called again for the same handle or the model is freed.
//
// Records are packed and little-endian. They travel only by pointer between libraries of
// one process, so text and list addresses are pointer-sized here while every other field
// keeps its width and its order; records without addresses keep their exact byte layout.
#pragma once

#include "win32/types.h"

#pragma pack(push, 1)

// The 12-byte logic rule record, in descriptions, added rules and accessory-rule lists.
typedef struct RegleLogique {
    WORD condition;  // condition written or read; the divisor of rule 700
    WORD code;
    WORD op;
    WORD a;
    DWORD b;
} RegleLogique;

typedef struct ModelDescrInfo {
    const char* catCode;
    const char* modelCode;
    WORD modelId;
    const char* modelName;
    const char* modelText;
    const char* helpText;   // the model help text
    WORD modVis;
} ModelDescrInfo;

typedef struct ModelDescrQte {
    WORD editable;
    WORD kind;
    LONG minimum;
    LONG maximum;
    LONG third;
    LONG quantity;          // the current quantity
    const char* title;
    LONG proportional;
    LONG flag;
} ModelDescrQte;

typedef struct ModelDescrNomFonc {
    WORD word0;
    const char* name;       // the functional name
    WORD word6;
    WORD word8;
} ModelDescrNomFonc;

// A value of a characteristic; also the value description handed out (9 bytes with
// 32-bit addresses).
typedef struct ModelDescrValue {
    BYTE code;              // the letter used in combinations; never 0
    const char* label;
    DWORD availability;     // 0: never listed, never possible
} ModelDescrValue;

typedef struct ModelDescrCaract {
    DWORD id;
    BYTE unused[2];
    const char* name;
    WORD display;
    WORD type;              // 100 not shown; 3-10 and 20-23 free entry; others lists
    LONG x;
    LONG y;
    LONG width;
    LONG height;
    DWORD outOfTable;       // 0: takes part in the combination table
    WORD nbValues;
    ModelDescrValue* values;
    const char* help;
    WORD groupId;
} ModelDescrCaract;

typedef struct ModelDescrTab {
    WORD id;
    const char* title;
    BYTE unused[4];
    LONG rect[4];
} ModelDescrTab;

// An accessory; also the accessory entry handed out.
typedef struct ModelDescrAcc {
    BYTE letter;
    const char* label;
    DWORD word;
    LONG x;
    LONG y;
    LONG width;
    LONG height;
} ModelDescrAcc;

typedef struct ModelDescrAccGroup {
    WORD id;
    const char* title;
    DWORD word;
    WORD nbAccs;
    LONG x;
    LONG y;
    LONG width;
    LONG height;
    ModelDescrAcc* accs;
} ModelDescrAccGroup;

typedef struct ModelDescrCombi {  // 8 bytes
    WORD unused;
    WORD lineValue;
    WORD row;               // row of the code matrix
    WORD refIndex;          // index into the reference table
} ModelDescrCombi;

typedef struct ModelDescrRef {  // 10 bytes
    WORD value;
    DWORD textOffset;       // of the reference text in the text pool
    DWORD designationOffset;
} ModelDescrRef;

typedef struct ModelDescr {
    DWORD_PTR descrLib;     // the caller's label-table address, given back unchanged
    ModelDescrInfo* info;
    WORD logicKind;         // 1 to 5
    WORD helpType;
    const char* helpFile;
    WORD visQteNF;
    ModelDescrQte* qte;
    ModelDescrNomFonc* nomFonc;
    DWORD cancelPossible;
    WORD nbCaracts;
    ModelDescrCaract* caracts;
    WORD nbTabs;
    ModelDescrTab* tabs;
    WORD nbAccGroups;
    ModelDescrAccGroup* accGroups;
    WORD nbCombis;
    ModelDescrCombi* combis;
    const ModelDescrRef* refTable;
    const BYTE* codeMatrix;  // rows of N bytes, N = number of combination characteristics
    const char* textPool;
    WORD nbRules;
    RegleLogique* rules;
    WORD nbConditions;
    WORD* conditions;
    DWORD hasDefaults;
    // The extents of the three tables above, so that every row, index and offset a
    // combination line names can be checked before it is used.
    WORD nbCodeRows;
    WORD nbRefs;
    DWORD textPoolSize;
} ModelDescr;

// Records handed out by the model.
typedef struct ModcorCaractEntry {
    DWORD id;
    const char* name;
    WORD display;
    WORD type;
    LONG x;
    LONG y;
    LONG width;
    LONG height;
    DWORD chosen;
    WORD groupId;
} ModcorCaractEntry;

typedef struct ModcorGroupEntry {
    WORD id;
    const char* title;
    LONG rect[4];
} ModcorGroupEntry;

typedef struct ModcorAccGroupEntry {
    WORD id;
    const char* title;
    LONG x;
    LONG y;
    LONG width;
    LONG height;
} ModcorAccGroupEntry;

typedef struct ModcorValueState {  // 3 bytes
    BYTE code;
    WORD state;             // 1 excluded, 2 possible, 3 chosen
} ModcorValueState;

#define MODCOR_MAX_COMBI_CARACTS 32
typedef struct ModcorCombiEntry {
    WORD number;
    WORD lineValue;
    BYTE codes[MODCOR_MAX_COMBI_CARACTS];
    const char* reference;
} ModcorCombiEntry;

typedef struct ModcorRefEntry {
    const char* reference;
    const char* designation;
    WORD refValue;
    WORD lineValue;
    DWORD lineValue2;
} ModcorRefEntry;

// A characteristic result; also the optional input of MODCOR_InitModel.
typedef struct ModcorCaractResult {
    WORD idLow;
    DWORD idHigh;
    DWORD freeEntry;
    BYTE code;
    const char* value;
    const char* name;
    DWORD confirmed;
} ModcorCaractResult;

typedef struct ModcorAccState {  // 3 bytes
    BYTE letter;
    WORD state;             // 1 selected, 2 not
} ModcorAccState;

typedef struct ModcorResult {
    LONG quantity;
    const char* nomFonc;
    WORD nbCaracts;
    ModcorCaractResult* caracts;
    WORD nbAccs;
    ModcorAccState* accs;
    WORD nbRefs;
    ModcorRefEntry* refs;
    WORD nbConditions;
    WORD* conditions;
} ModcorResult;

typedef struct ModcorFreeValue {
    FLOAT value;
    LONG isSet;
} ModcorFreeValue;

#pragma pack(pop)

#ifdef __cplusplus
#define MODCOR_WIDER(n) ((n) * (sizeof(void*) - 4))
static_assert(sizeof(RegleLogique) == 12);
static_assert(sizeof(ModelDescrInfo) == 24 + MODCOR_WIDER(5));
static_assert(sizeof(ModelDescrQte) == 32 + MODCOR_WIDER(1));
static_assert(sizeof(ModelDescrNomFonc) == 10 + MODCOR_WIDER(1));
static_assert(sizeof(ModelDescrValue) == 9 + MODCOR_WIDER(1));
static_assert(sizeof(ModelDescrCaract) == 46 + MODCOR_WIDER(3));
static_assert(sizeof(ModelDescrTab) == 26 + MODCOR_WIDER(1));
static_assert(sizeof(ModelDescrAcc) == 25 + MODCOR_WIDER(1));
static_assert(sizeof(ModelDescrAccGroup) == 32 + MODCOR_WIDER(2));
static_assert(sizeof(ModelDescrCombi) == 8);
static_assert(sizeof(ModelDescrRef) == 10);
static_assert(sizeof(ModelDescr) == 82 + 8 + MODCOR_WIDER(14));
static_assert(sizeof(ModcorCaractEntry) == 34 + MODCOR_WIDER(1));
static_assert(sizeof(ModcorGroupEntry) == 22 + MODCOR_WIDER(1));
static_assert(sizeof(ModcorAccGroupEntry) == 22 + MODCOR_WIDER(1));
static_assert(sizeof(ModcorValueState) == 3);
static_assert(sizeof(ModcorCombiEntry) == 40 + MODCOR_WIDER(1));
static_assert(sizeof(ModcorRefEntry) == 16 + MODCOR_WIDER(2));
static_assert(sizeof(ModcorCaractResult) == 23 + MODCOR_WIDER(2));
static_assert(sizeof(ModcorAccState) == 3);
static_assert(sizeof(ModcorResult) == 32 + MODCOR_WIDER(5));
#undef MODCOR_WIDER
#endif

// Statuses (low 16 bits of every result).
#define MODCOR_OK 0
#define MODCOR_ALREADY_BOUND 1
#define MODCOR_NO_MEMORY 2
#define MODCOR_NO_MODEL 3
#define MODCOR_NO_VALID_COMBI 7
#define MODCOR_UNKNOWN_CARACT 100
#define MODCOR_UNKNOWN_GROUP 101
#define MODCOR_UNKNOWN_ACC 102
#define MODCOR_IMPOSSIBLE_VALUE 103
#define MODCOR_NO_DESCRIPTION 0xFFFF

#ifdef __cplusplus
extern "C" {
#endif

BUSPLAN_EXPORT DWORD MODCOR_InitModel(DWORD handle, const ModelDescr* descr, const ModcorCaractResult* results);
BUSPLAN_EXPORT DWORD MODCOR_FreeAll(DWORD handle);
BUSPLAN_EXPORT DWORD MODCOR_GetRes(DWORD handle, ModcorResult** result);
BUSPLAN_EXPORT DWORD MODCOR_GetDefaultValues(DWORD handle, ModcorResult** result);
BUSPLAN_EXPORT DWORD MODCOR_GetTypeLogique(DWORD handle, WORD* kind);
BUSPLAN_EXPORT DWORD MODCOR_GetDescrLibPointer(DWORD handle, DWORD_PTR* descrLib);
BUSPLAN_EXPORT DWORD MODCOR_GetInfoModele(DWORD handle, ModelDescrInfo* info);
BUSPLAN_EXPORT DWORD MODCOR_GetTypeAide(DWORD handle, WORD* helpType);
BUSPLAN_EXPORT DWORD MODCOR_GetInfoQte(DWORD handle, ModelDescrQte* qte, WORD* visQteNF);
BUSPLAN_EXPORT DWORD MODCOR_GetInfoNomFonc(DWORD handle, ModelDescrNomFonc* nomFonc, WORD* visQteNF);
BUSPLAN_EXPORT DWORD MODCOR_ModifQte(DWORD handle, LONG quantity);
BUSPLAN_EXPORT DWORD MODCOR_ModifNomFonc(DWORD handle, const char* name);
BUSPLAN_EXPORT DWORD MODCOR_GetCancelPossible(DWORD handle, LONG* cancelPossible);
BUSPLAN_EXPORT DWORD MODCOR_PossedeValeursParDefaut(DWORD handle, LONG* hasDefaults);
BUSPLAN_EXPORT DWORD MODCOR_GetListeCaract(DWORD handle, WORD* count, ModcorCaractEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetIdCaractNormales(DWORD handle, WORD* count, DWORD** list);
BUSPLAN_EXPORT DWORD MODCOR_GetListeGroupeCaract(DWORD handle, WORD* count, ModcorGroupEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetAllValCaract(DWORD handle, DWORD caractId, WORD* count, ModelDescrValue** list);
BUSPLAN_EXPORT DWORD MODCOR_GetValCaract(DWORD handle, DWORD caractId, WORD* count, ModcorValueState** list);
BUSPLAN_EXPORT DWORD MODCOR_ModifCaract(DWORD handle, DWORD caractId, BYTE code);
BUSPLAN_EXPORT DWORD MODCOR_SetValLibreCaract(DWORD handle, DWORD caractId, FLOAT value);
BUSPLAN_EXPORT DWORD MODCOR_GetValDefCaract(DWORD handle, DWORD caractId, ModcorFreeValue* value);
BUSPLAN_EXPORT DWORD MODCOR_GetListeGroupeAcc(DWORD handle, WORD* count, ModcorAccGroupEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetAccGroup(DWORD handle, WORD groupId, WORD* count, ModelDescrAcc** list);
BUSPLAN_EXPORT DWORD MODCOR_ModifAcc(DWORD handle, BYTE letter, LONG selected);
BUSPLAN_EXPORT DWORD MODCOR_GetEtatAcc(DWORD handle, BYTE letter, LONG* selected, LONG* selectable);
BUSPLAN_EXPORT DWORD MODCOR_GetRulesAcc(DWORD handle, WORD* ruleCount, RegleLogique** rules, WORD* conditionCount,
                                        WORD** conditions);
BUSPLAN_EXPORT DWORD MODCOR_AddRules(DWORD handle, WORD count, const RegleLogique* rules);
// Drops the rules added through MODCOR_AddRules, keeps the description's, and resets
// (MODCOR_AddRules with count 0 drops both).
BUSPLAN_EXPORT DWORD MODCOR_RemoveAddedRules(DWORD handle);
BUSPLAN_EXPORT DWORD MODCOR_ModifCombi(DWORD handle, WORD number);
BUSPLAN_EXPORT DWORD MODCOR_ModifRef(DWORD handle, const char* reference);
BUSPLAN_EXPORT DWORD MODCOR_FixeRef(DWORD handle, const char* reference);
BUSPLAN_EXPORT DWORD MODCOR_Reset(DWORD handle);
BUSPLAN_EXPORT DWORD MODCOR_InhibRef(DWORD handle, WORD count, const char* const* patterns);
BUSPLAN_EXPORT DWORD MODCOR_GetCombiValides(DWORD handle, WORD* count, ModcorCombiEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetAllCombi(DWORD handle, WORD* count, ModcorCombiEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetReferences(DWORD handle, WORD* count, ModcorRefEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetCurReferences(DWORD handle, WORD* count, ModcorRefEntry** list);
BUSPLAN_EXPORT DWORD MODCOR_GetHelpModele(DWORD handle, const char** text);
BUSPLAN_EXPORT DWORD MODCOR_GetHelpCaract(DWORD handle, DWORD caractId, const char** text);
BUSPLAN_EXPORT DWORD MODCOR_GetFileHelp(DWORD handle, const char** text);

#ifdef __cplusplus
}
#endif
