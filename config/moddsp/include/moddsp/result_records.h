// The records of a chain's result that belong to the external model logic alone: the
// standard family (16 bytes with 32-bit addresses), the symbol-phase calculation variable
// (26 bytes) and the graphic values of a characteristic. Packed; every address is
// pointer-sized, as in qryset/ext_model.h.
#pragma once

#include <windows.h>

#pragma pack(push, 1)

typedef struct ExtResStdFamily {
    const char* catStdCode;
    const char* name;
    const char* familyId;
    const char* text12;
} ExtResStdFamily;

typedef struct ExtResSymbVarCalc {
    char symbol[4];
    WORD id;
    LONG valBefore;
    LONG valAfter;
    LONG minimum;
    LONG maximum;
    const char* name;
} ExtResSymbVarCalc;

typedef struct ExtGraphicValue {
    WORD id;
    const char* text1;  // both null when the second text is empty
    const char* text2;
} ExtGraphicValue;

typedef struct ExtGraphicValues {
    WORD count;
    ExtGraphicValue* values;
} ExtGraphicValues;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(ExtResStdFamily) == 16 + 4 * (sizeof(void*) - 4));
static_assert(sizeof(ExtResSymbVarCalc) == 26 + 1 * (sizeof(void*) - 4));
static_assert(sizeof(ExtGraphicValue) == 10 + 2 * (sizeof(void*) - 4));
static_assert(sizeof(ExtGraphicValues) == 6 + 1 * (sizeof(void*) - 4));
#endif
