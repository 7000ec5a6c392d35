// The request record: one product-model consultation as the navigator, the script engine,
// the choice guide and the external model logic hand it to one another.
//
// The record and its entries are packed (no padding), little-endian. The record travels
// only by pointer between libraries of one process, so its address fields are
// pointer-sized here while every other field keeps its width and its order. The entries of
// its lists hold no addresses and keep their exact byte layout: they are the module result
// of the catalogue access library, exchanged as bytes.
//
// Counts are unsigned 16-bit everywhere, whatever their field's declared sign, so that a
// list of 0x8000 entries or more is copied, set and converted like any other.
#pragma once

#include "win32/types.h"

#pragma pack(push, 1)

// Model information of the catalogue-access structure (100 bytes).
typedef struct CatxModelBlock {
    char dbmsVersion[8];
    char catCode[4];
    WORD versionYear;
    WORD versionMonth;
    WORD versionDay;
    char functionalName[8];
    WORD qtyVisibility;     // 1370-1375
    char functionalPrefix[4];
    char catName[32];
    char groupCode[4];
    char groupName[32];
} CatxModelBlock;

typedef struct CatxHierEntry {  // 44 bytes
    char name[32];
    char techCode[12];
} CatxHierEntry;

typedef struct CatxVarCalcEntry {  // 52 bytes
    WORD id;
    LONG valBefore;
    LONG valAfter;
    LONG valMin;
    LONG valMax;
    char name[32];
    WORD varCalcType;  // 1390 global, 1391 local
} CatxVarCalcEntry;

typedef struct CatxModelEntry {  // 64 bytes
    char internalHierarchy[10];
    WORD internalId;
    LONG quantity;
    WORD quantityType;        // 1220, 1221
    LONG quantityInherit;
    WORD quantityUnit;
    WORD quantityDependency;  // 1360-1362
    char name[32];
    WORD viewLevel;           // 1350-1352
    WORD dboxVis;             // 1240, 1241
    WORD type;                // 1230-1234
} CatxModelEntry;

typedef struct CatxCaractEntry {  // 82 bytes
    char internalHierarchy[10];
    WORD id;
    WORD choice;    // 1330-1336
    WORD valType;   // 1300-1302
    WORD valIndex;  // with choice 1336: low byte and high byte are two indexes
    char value[32];
    char name[32];
} CatxCaractEntry;

#define CATX_ACC_LETTERS 20
typedef struct CatxAccEntry {  // 72 bytes
    char internalHierarchy[10];
    char accCode[CATX_ACC_LETTERS];  // one letter per accessory, up to the first NUL
    BYTE unused[2];
    WORD states[CATX_ACC_LETTERS];   // 1330 proposed, 1331 not proposed, 1332 obliged, 1333 banned
} CatxAccEntry;

typedef struct CatxRefEntry {  // 100 bytes
    char internalHierarchy[10];
    LONG globalQuantity;
    WORD multQuantity;
    WORD batchQuantity;
    WORD type;  // 1310, 1311, 1313
    char code[18];
    char letter[2];  // one letter and its NUL
    char designation[60];
} CatxRefEntry;

typedef struct CatxSeventhEntry {  // 106 bytes, carried as a whole
    BYTE bytes[106];
} CatxSeventhEntry;

// Standard entry of the eighth list, and standard attribute entry of the record (68 bytes).
typedef struct StdAttrEntry {
    char catStdCode[4];
    char familyId[10];
    char attributeId[10];
    WORD valAttrId;
    WORD choice;
    LONG valMin;
    LONG valMax;
    char value[32];
} StdAttrEntry;

// The eight lists of the catalogue-access structure, in count order.
enum CatxList {
    CATX_HIER, CATX_VARCALC, CATX_MODELS, CATX_CARACTS, CATX_ACCS, CATX_REFS, CATX_SEVENTH, CATX_STD,
    CATX_LIST_COUNT
};

// The catalogue-access structure: eight counts, the model block, the eight lists.
typedef struct StructCATX {
    WORD counts[CATX_LIST_COUNT];
    CatxModelBlock block;
    CatxHierEntry* hier;
    CatxVarCalcEntry* varCalc;
    CatxModelEntry* models;
    CatxCaractEntry* caracts;
    CatxAccEntry* accs;
    CatxRefEntry* refs;
    CatxSeventhEntry* seventh;
    StdAttrEntry* standards;
} StructCATX;

typedef struct RegleEntry {  // 58 bytes
    DWORD caractId;  // a 16-bit id, zero-extended
    char value[50];
    WORD kind;       // 1: the value is a small number kept as decimal text
    WORD flag;
} RegleEntry;

typedef struct ChoixEntry {  // 6 bytes
    DWORD ident;
    WORD value;
} ChoixEntry;

typedef struct PropertyEntry {  // 165 bytes
    char name[15];
    char value[150];
} PropertyEntry;

typedef struct SolutionEntry {  // 222 bytes
    char name[20];
    char text[200];
    WORD value;
} SolutionEntry;

// The rule group handed out by QREQ_GetAllRules.
typedef struct ReglesGroup {
    WORD nbRegles;
    RegleEntry* regles;
} ReglesGroup;

// A choice group (choices, or accessory choices) with its combination text, handed out
// by QREQ_GetAllChoix and QREQ_GetAllChoixAcc.
typedef struct ChoixGroup {
    WORD nbChoix;
    ChoixEntry* choix;
    char combi[100];
} ChoixGroup;

typedef struct Requete {
    WORD modelId;
    char catCode[4];
    char modelCode[4];
    WORD visQteNF;   // 1-6, 0 = not set
    WORD modeIhm;    // display mode, also the logic kind of the model logic
    WORD modelPos;
    WORD modelType;
    ReglesGroup regles;
    ChoixGroup choix;
    ChoixGroup choixAcc;
    StructCATX structCATX;
    SHORT nbSteps;
    SHORT* steps1;
    SHORT* steps2;   // -1 marks a step not done
    WORD nbProperties;
    PropertyEntry* properties;
    WORD nbSolutions;
    SolutionEntry* solutions;
    char choixRef[20];
    LONG qte;
    WORD helpType;   // 3: help given by helpText
    char helpText[128];
    SHORT nbStdAttr;
    StdAttrEntry* stdAttr;
    LONG standard;   // 1 with standard-catalogue data
    LONG consultationMode;
    WORD modVis;
} Requete;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(CatxModelBlock) == 100);
static_assert(sizeof(CatxHierEntry) == 44);
static_assert(sizeof(CatxVarCalcEntry) == 52);
static_assert(sizeof(CatxModelEntry) == 64);
static_assert(sizeof(CatxCaractEntry) == 82);
static_assert(sizeof(CatxAccEntry) == 72);
static_assert(sizeof(CatxRefEntry) == 100);
static_assert(sizeof(CatxSeventhEntry) == 106);
static_assert(sizeof(StdAttrEntry) == 68);
static_assert(sizeof(RegleEntry) == 58);
static_assert(sizeof(ChoixEntry) == 6);
static_assert(sizeof(PropertyEntry) == 165);
static_assert(sizeof(SolutionEntry) == 222);
// 576 bytes with 32-bit addresses; each of the 16 address fields is 4 bytes wider here.
static_assert(sizeof(Requete) == 576 + 16 * (sizeof(void*) - 4));
#endif

// Code values carried by the record.
#define QREQ_QTY_INTEGER 1220
#define QREQ_QTY_REAL 1221
#define QREQ_MODEL_GENERAL 1230
#define QREQ_MODEL_COHERENCE 1231
#define QREQ_MODEL_TDC 1232
#define QREQ_MODEL_COMMERCIAL 1233
#define QREQ_MODEL_SYMBOL 1234
#define QREQ_DBOX_VISIBLE 1240
#define QREQ_DBOX_HIDDEN 1241
#define QREQ_VAL_LIST 1300
#define QREQ_VAL_FREE 1301
#define QREQ_VAL_SYMBOL_LIST 1302
#define QREQ_REF_COMMERCIAL 1310
#define QREQ_REF_SYMBOL 1311
#define QREQ_REF_MODEL 1313
#define QREQ_CHOICE_PROPOSED 1330
#define QREQ_CHOICE_NOT_PROPOSED 1331
#define QREQ_CHOICE_OBLIGED 1332
#define QREQ_CHOICE_BANNED 1333
#define QREQ_CHOICE_BANNED_ABOVE 1334
#define QREQ_CHOICE_BANNED_BELOW 1335
#define QREQ_CHOICE_LIMITS 1336
#define QREQ_VIEW_DETAIL 1350
#define QREQ_VIEW_STANDARD 1351
#define QREQ_VIEW_ESTIMATE 1352
#define QREQ_DEP_INHERITED 1360
#define QREQ_DEP_INDEPENDENT 1361
#define QREQ_DEP_DEPENDENT 1362
#define QREQ_VIS_QTE_NF_FIRST 1370
#define QREQ_VARCALC_GLOBAL 1390
#define QREQ_VARCALC_LOCAL 1391
