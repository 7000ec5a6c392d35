// The symbol catalogue interface: which symbol bases are active for which catalogue or
// chapter (the symbol state), the values the symbol models inherit (two heritage lists),
// and the queries on a symbol base: a characteristic's values, a symbol model's
// characteristics and combinations, the library of a symbol reference.
#pragma once

#include "catx/catx_exports.h"

// Symbol state.
#define CATXSYMB_ACTIVE 1600
#define CATXSYMB_INACTIVE 1601
// Heritage modes: add (either), remove by key, empty both lists.
#define CATXSYMB_HERIT_ADD 1380
#define CATXSYMB_HERIT_ADD2 1381
#define CATXSYMB_HERIT_REMOVE 1382
#define CATXSYMB_HERIT_CLEAR 1383
// Size of the library name of a symbol reference.
#define CATXSYMB_LIBRARY_SIZE 32

#pragma pack(push, 1)

// A remembered characteristic value of the symbol models; the bytes from offset 12 are
// the caller's own and kept whole.
struct CatxSymbHeritCharRecord {
    char catalogue[4];
    char base[4];
    WORD caract;
    WORD value;
    BYTE rest[64];
};

// A remembered calculated variable.
struct CatxSymbHeritVarRecord {
    char catalogue[4];
    char base[4];
    WORD variable;
    LONG value;
    LONG minimum;
    LONG maximum;
    char name[32];
};

struct CatxSymbValueRecord {
    WORD id;
    char text[32];
};

// A characteristic of a symbol model, with its fixed value.
struct CatxSymbCaractRecord {
    char code[4];
    WORD id;
    short value;
    char name[32];
    char valueText[32];
};

struct CatxSymbCombiRecord {
    WORD word1;
    WORD word2;
    char reference[18];
    WORD values[16];
};

#pragma pack(pop)

static_assert(sizeof(CatxSymbHeritCharRecord) == 76);
static_assert(sizeof(CatxSymbHeritVarRecord) == 54);
static_assert(sizeof(CatxSymbValueRecord) == 34);
static_assert(sizeof(CatxSymbCaractRecord) == 72);
static_assert(sizeof(CatxSymbCombiRecord) == 54);

extern "C" {

// `base` is the symbol base's code, `model` the symbol model's number.
CATX_EXPORT short CATXSYMB_InqModCombi(LPCSTR code, LPCSTR base, WORD model, WORD fixedCount, WORD caractCapacity,
                                       WORD* caractCount, CatxSymbCaractRecord* caracts, WORD combiCapacity,
                                       WORD* combiCount, CatxSymbCombiRecord* combis);
CATX_EXPORT short CATXSYMB_InqCaractVal(LPCSTR code, LPCSTR base, WORD caract, WORD capacity, WORD* count,
                                        CatxSymbValueRecord* records);
CATX_EXPORT short CATXSYMB_InqNbCaractVal(LPCSTR code, LPCSTR base, WORD caract, WORD* count);
// The library (CATXSYMB_LIBRARY_SIZE bytes) of the symbol reference `reference` in `base`.
CATX_EXPORT short CATXSYMB_InqRefLib(LPCSTR code, LPCSTR base, LPCSTR reference, LPSTR library);
CATX_EXPORT short CATXSYMB_SetCatState(LPCSTR code, LPCSTR base, WORD state);
CATX_EXPORT short CATXSYMB_InqCatState(LPCSTR code, LPCSTR base, WORD* state);
CATX_EXPORT short CATXSYMB_SetHerit(WORD mode, WORD caractCount, WORD variableCount,
                                    const CatxSymbHeritCharRecord* caracts, const CatxSymbHeritVarRecord* variables);
CATX_EXPORT short CATXSYMB_DelHerit(WORD mode, WORD caractCount, WORD variableCount,
                                    const CatxSymbHeritCharRecord* caracts, const CatxSymbHeritVarRecord* variables);

} // extern "C"
