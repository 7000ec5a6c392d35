// Settingsdb: small stores of named parameters for the DXF export.
//
// A store (16-bit handle) holds parameter types, each with a name, a kind (SDB_KIND_INTEGER,
// SDB_KIND_REAL with optional bounds, SDB_KIND_TEXT) and a label, each type holding named
// values with labels; and association types linking each value of an origin type to at most
// one value of a destination type. Types and associations share one index space from 1.
// A value reference is 32 bits: low word the type index, high word the value index (from 1;
// 0 = none). Values pass by address: an int32_t, a double or a text of at most
// SDB_TEXT_MAX bytes with its NUL, by the type's kind. Unless noted, 0 means success.
//
// A store reads and writes one readable UTF-8 text file (see store_file.cpp).
#pragma once

#include "win32/types.h"

#define SDB_KIND_ASSOC 0
#define SDB_KIND_INTEGER 10
#define SDB_KIND_REAL 20
#define SDB_KIND_TEXT 30

// Room, NUL included, that callers give for names, labels and text values.
#define SDB_NAME_MAX 64
#define SDB_LABEL_MAX 256
#define SDB_TEXT_MAX 256

// Refusals (negative results).
#define SDB_ERR_HANDLE (-1)
#define SDB_ERR_ARGUMENT (-2)
#define SDB_ERR_UNKNOWN (-3)
#define SDB_ERR_KIND (-4)
#define SDB_ERR_BOUNDS (-5)
#define SDB_ERR_FILE (-6)
#define SDB_ERR_FULL (-7)

extern "C" {

BUSPLAN_EXPORT WORD SDB_Create(void);
BUSPLAN_EXPORT int SDB_Free(WORD* store);
BUSPLAN_EXPORT int SDB_GetModify(WORD store);
BUSPLAN_EXPORT int SDB_SetModify(WORD store, int flag);
// Replaces the store's content by the file's; a damaged file leaves the store unchanged.
BUSPLAN_EXPORT int SDB_Read(WORD store, HFILE file);
BUSPLAN_EXPORT int SDB_Write(WORD store, HFILE file, int mode);
BUSPLAN_EXPORT int SDB_Copy(WORD target, WORD source);

// An existing type of the same kind is accepted.
BUSPLAN_EXPORT int SDB_TypeDefine(WORD store, const char* name, int kind);
BUSPLAN_EXPORT int SDB_AssocDefine(WORD store, const char* name, const char* origin, const char* destination);
// Negative on failure.
BUSPLAN_EXPORT int SDB_TypeName(WORD store, WORD index, char* name);
BUSPLAN_EXPORT int SDB_TypeFind(WORD store, const char* name, int reserved1, int reserved2, WORD* index);
// Non-zero when absent.
BUSPLAN_EXPORT int SDB_AssocFind(WORD store, const char* name, int reserved, WORD* index, WORD* origin,
                                 WORD* destination);
BUSPLAN_EXPORT int SDB_TypeSetLabel(WORD store, const char* name, const char* label);
BUSPLAN_EXPORT int SDB_AssocSetLabel(WORD store, const char* name, const char* label);
// mode 2: null addresses mean no bound.
BUSPLAN_EXPORT int SDB_TypeSetBounds(WORD store, const char* name, int mode, const double* lower,
                                     const double* upper);
// kind SDB_KIND_ASSOC for an association.
BUSPLAN_EXPORT int SDB_TypeInfo(WORD store, WORD index, int* kind, WORD* origin, WORD* destination, char* label);

BUSPLAN_EXPORT int SDB_ValueGet(WORD store, DWORD reference, char* name, void* value);
// Below 0: refused (out of bounds, unknown value).
BUSPLAN_EXPORT int SDB_ValueSet(WORD store, DWORD reference, int reserved, const void* value);
// The new value's reference, 0 on failure (an existing name is a failure).
BUSPLAN_EXPORT DWORD SDB_ValueCreate(WORD store, const char* type, const char* name, const void* value);
BUSPLAN_EXPORT int SDB_ValueDelete(WORD store, DWORD reference);
// The value's reference, 0 when absent.
BUSPLAN_EXPORT DWORD SDB_ValueFind(WORD store, const char* type, const char* name);
BUSPLAN_EXPORT int SDB_AssocCreate(WORD store, const char* assoc, DWORD origin, DWORD destination);
// The reference of the value after `current` (0: the first), 0 after the last.
BUSPLAN_EXPORT DWORD SDB_ValueNext(WORD store, WORD type, WORD current, int reserved);
// The destination's reference, 0 when none.
BUSPLAN_EXPORT DWORD SDB_AssocGet(WORD store, DWORD origin, WORD assoc, int reserved1, int reserved2);
// mode 1 reads the label of `reference`; mode 2 sets it by type and value name.
BUSPLAN_EXPORT int SDB_ValueLabel(WORD store, int mode, const char* type, const char* name, DWORD reference,
                                  char* label);
BUSPLAN_EXPORT int SDB_AssocSet(WORD store, WORD assoc, DWORD origin, DWORD destination);
// Also 0 when the origin had no association.
BUSPLAN_EXPORT int SDB_AssocRemove(WORD store, WORD assoc, DWORD origin);

} // extern "C"
