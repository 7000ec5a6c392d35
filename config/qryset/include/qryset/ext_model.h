// The input and the output records of a model chain of the external model logic: the
// model state that the request library builds from a request, and the model result that
// it writes back into one.
//
// Packed and little-endian; both travel only by pointer between libraries of one
// process, so every text and list address is pointer-sized here while every other field
// keeps its width and its order. Texts are NUL-terminated 8-bit strings owned by the
// producer of the record.
#pragma once

#include "qryset/requete.h"

#pragma pack(push, 1)

typedef struct ExtModelHeader {
    const char* catCode;
    const char* modelCode;
    WORD modelId;
    WORD modeIhm;
    WORD visQteNF;    // 1-6
    WORD helpType;
    DWORD word16;     // 1 from the request library; not read by the session
    WORD modVis;      // 1-6; 5 switches on the calculation-variable display
    const char* texteInit;
    const char* helpText;
    DWORD word30;     // 0 from the request library; not read by the session
    DWORD modeSymbole;
} ExtModelHeader;

typedef struct ExtModelEntry {  // product model
    WORD internalId;
    const char* hierarchy;
    LONG word6;       // -1 from the request library
    LONG word10;      // -1 from the request library
    LONG quantity;
    WORD word18;      // 1 from the request library
} ExtModelEntry;

typedef struct ExtNomFonc {
    WORD word0;
    WORD word2;
    const char* text;
    WORD word8;
} ExtNomFonc;

typedef struct ExtSymbolCode {
    char code[4];
} ExtSymbolCode;

typedef struct ExtCaractEntry {
    const char* hierarchy;
    WORD id;
    WORD word6;       // 3 from the request library
    WORD valIndex1;
    WORD valIndex2;
    WORD choiceKind;  // 1-7
    const char* value;
} ExtCaractEntry;

typedef struct ExtAccStateEntry {
    const char* hierarchy;  // of the product model the accessory belongs to
    char letter;
    WORD word5;       // 3 from the request library
    WORD state;       // 1 proposed, 2 not proposed, 3 obliged, 4 banned
} ExtAccStateEntry;

typedef struct ExtAttributEntry {
    const char* catStdCode;
    const char* familyId;
    const char* attributeId;
    WORD valAttrId;
    WORD choice;
    LONG valMin;
    LONG valMax;
    const char* value;
} ExtAttributEntry;

typedef struct ExtVarCalcEntry {
    WORD id;
    LONG value;
    LONG minimum;
    LONG maximum;
    const char* name;
} ExtVarCalcEntry;

typedef struct ExtEtatEntry {  // 4 bytes
    WORD caractId;
    BYTE state;
    BYTE carried;
} ExtEtatEntry;

typedef struct ExtSymbolVarCalc {
    char symbol[4];
    WORD id;
    LONG value;
    LONG minimum;
    LONG maximum;
    const char* name;
} ExtSymbolVarCalc;

typedef struct ExtSymbolEtat {  // 8 bytes
    char symbol[4];
    WORD caractId;
    BYTE state;
    BYTE carried;
} ExtSymbolEtat;

typedef struct ExtModelState {
    ExtModelHeader* entete;
    ExtModelEntry* modeles;
    WORD nbModeles;
    ExtNomFonc* nomFonc;
    WORD nbSymboles;
    ExtSymbolCode* symboles;
    WORD nbCaracts;
    ExtCaractEntry* caracts;
    WORD nbValeurs;
    ExtAccStateEntry* valeurs;
    WORD nbAttributs;
    ExtAttributEntry* attributs;
    WORD nbVarCalc;
    ExtVarCalcEntry* varCalc;
    WORD nbEtats;
    ExtEtatEntry* etats;
    WORD nbListeG;
    ExtSymbolVarCalc* listeG;
    WORD nbListeH;
    ExtSymbolEtat* listeH;
} ExtModelState;

// The model result of a chain.
typedef struct ExtResultHeader {
    WORD day;
    WORD month;
    WORD year;
    WORD modelType;
    const char* catCode;
    const char* modelCode;
    const char* functionalName;
    const char* functionalPrefix;
} ExtResultHeader;

typedef struct ExtResModel {
    const char* hierarchy;
    const char* symbolCode;
    const char* name;
    WORD modelType;       // 0 commercial reference, 1 coherence, 2 TDC, 3 general, 4 symbol reference
    WORD internalId;
    WORD viewLevel;       // 1 detail, 3 estimate, other standard
    DWORD dialogVisible;
    WORD quantityType;    // 0 integer, other real
    LONG quantityInherit;
    WORD dependency;      // 0 inherited, 1 dependent, 2 independent
    DWORD quantityFlag;
    LONG quantity;
    const char* quantityTitle;
    WORD zero;
} ExtResModel;

typedef struct ExtResCaract {
    const char* hierarchy;
    WORD id;
    DWORD matrixMarker;
    WORD valueWordLow;
    WORD valueKind;       // 3 to 10: free entry
    WORD word14;
    WORD valIndex;
    const char* name;
    const char* value;
    WORD type;
} ExtResCaract;

typedef struct ExtResAcc {
    const char* hierarchy;
    char letter;
    WORD accModel;
    WORD accKind;
    WORD state;           // 1 proposed, 2 not proposed, 3 obliged, 4 to 6 banned
} ExtResAcc;

typedef struct ExtResRef {
    const char* hierarchy;
    const char* text4;
    WORD kind;            // 2 model, 4 symbol, other commercial
    WORD quantityKind;
    LONG globalQuantity;
    WORD multiple;
    WORD batch;
    const char* code;
    WORD letter;          // low byte copied as a letter
    const char* designation;
} ExtResRef;

typedef struct ExtResStdAttr {
    const char* catStdCode;
    const char* familyId;
    const char* attributeId;
    const char* text12;
    const char* text16;
    WORD word20;
    LONG valMin;
    LONG valMax;
    WORD valAttrId;
    const char* value;
} ExtResStdAttr;

typedef struct ExtResVarCalc {
    WORD id;
    LONG valBefore;
    LONG valAfter;
    LONG minimum;
    LONG maximum;
    const char* name;
} ExtResVarCalc;

typedef struct ExtModelResult {
    ExtResultHeader* header;
    WORD nbModels;
    ExtResModel* models;
    WORD nbCaracts;
    ExtResCaract* caracts;
    WORD nbAccs;
    ExtResAcc* accs;
    WORD nbRefs;
    ExtResRef* refs;
    WORD nbStdFamilies;
    void* stdFamilies;
    WORD nbStdAttrs;
    ExtResStdAttr* stdAttrs;
    WORD nbVarCalc;
    ExtResVarCalc* varCalc;
    WORD nbSymbolVarCalc;
    void* symbolVarCalc;
} ExtModelResult;

// The choice list of the configuration dialogs.
typedef struct ChoixIhmList {
    WORD count;
    ChoixEntry* entries;
} ChoixIhmList;

#pragma pack(pop)

#ifdef __cplusplus
// Sizes with 32-bit addresses, widened by 4 bytes for each address field.
static_assert(sizeof(ExtModelHeader) == 38 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtModelEntry) == 20 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtNomFonc) == 10 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtCaractEntry) == 18 + 2 * (sizeof(void*) - 4));
static_assert(sizeof(ExtAccStateEntry) == 9 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtAttributEntry) == 28 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtVarCalcEntry) == 18 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtEtatEntry) == 4);
static_assert(sizeof(ExtSymbolVarCalc) == 22 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtSymbolEtat) == 8);
static_assert(sizeof(ExtModelState) == 62 + 11 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResultHeader) == 24 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResModel) == 44 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResCaract) == 28 + 3 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResAcc) == 11 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResRef) == 30 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResStdAttr) == 36 + 6 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResVarCalc) == 22 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtModelResult) == 52 + 9 * (sizeof(void*) - 4));
#endif
