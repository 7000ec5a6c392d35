// PRDX: article catalogues (manufacturers, families, references and their typed data
// fields). Callers open a catalogue under a number of their own choosing and name it by
// that number in every later call. Every function returns a 16-bit result: 0 success, a
// positive value at the end of a walk, a negative value on failure (PRDX_ codes below).
//
// Caller records are packed little-endian byte layouts of the sizes given below; texts
// are NUL-terminated Windows-1252 strings.
#pragma once

#include "win32/types.h"

// One database description (396 bytes): code (4), task name stem (8), database folder
// (128), task-file path (128: a folder ending with '\' or the task file), spare folder (128).
#define PRDX_DBDESC_SIZE 396

// Result codes.
#define PRDX_OK 0
#define PRDX_NO_NEXT_REF 400
#define PRDX_NO_PREV_REF 402
#define PRDX_ERR_NOT_OPEN_CLOSE (-2)
#define PRDX_ERR_OPEN (-3)
#define PRDX_ERR_NOT_OPEN (-4)
#define PRDX_ERR_READ_ONLY_ADD (-5)
#define PRDX_ERR_WRITE_FIELD (-13)
#define PRDX_ERR_CAPACITY_ADD (-15)
#define PRDX_ERR_FABR (-21)
#define PRDX_ERR_FAM (-31)
#define PRDX_ERR_REF (-41)
#define PRDX_ERR_TITLE (-42)
#define PRDX_ERR_CAPACITY (-202)
#define PRDX_ERR_REF_NOT_FOUND (-400)
#define PRDX_ERR_FIELD1 (-402)
#define PRDX_ERR_FIELD2 (-403)
#define PRDX_ERR_FIELD3 (-404)
#define PRDX_ERR_DATA_TYPE (-408)
#define PRDX_ERR_FAM_NOT_FOUND (-409)
#define PRDX_ERR_DATE (-410)
#define PRDX_ERR_FABR_NOT_FOUND (-411)
#define PRDX_ERR_REF_EXISTS (-412)
#define PRDX_ERR_VISIBILITY (-450)

// Caller record sizes.
#define PRDX_DATATYPE_SHORT_SIZE 36  // number (2), name (32), value-type word (2)
#define PRDX_DATATYPE_LONG_SIZE 44   // number (2), name (32), unit (8), value-type word (2)
#define PRDX_FAMILY_ENTRY_SIZE 58    // code (10), title (46), language (2)
#define PRDX_FABR_ENTRY_SIZE 36      // code (4), title (32)
#define PRDX_INFO_ENTRY_SIZE 34      // kind (2), text (32)
#define PRDX_DATA_ENTRY_SIZE 44      // database code (4), number (2), value text (32), three date words
#define PRDX_STRUCT_ENTRY_SIZE 80    // database code (4), number (2), name (32), unit (8), value-type word (2), initial value (32)

// One reference and its value for PRDXCATX_SetRefData2. The entries travel in memory only,
// so they carry addresses of the caller's texts and value.
typedef struct PrdxRefValue {
    const char* fabr;
    const char* reference;
    const void* value;
} PrdxRefValue;

#ifdef __cplusplus
extern "C" {
#endif

// Inquiry interface of the catalogue access library.
BUSPLAN_EXPORT SHORT PRDXCATX_AdmOpenCat(LONG number, SHORT mode, const void* description);
BUSPLAN_EXPORT SHORT PRDXCATX_AdmCloseCat(LONG number);
BUSPLAN_EXPORT SHORT PRDXCATX_SetResource(LONG number, const char* key, const char* path);
BUSPLAN_EXPORT SHORT PRDXCATX_GetRefOneData(LONG number, const char* fabr, const char* ref, SHORT type, void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_GetRefTwoData(LONG number, const char* fabr, const char* ref, SHORT type1,
                                            SHORT type2, void* value1, void* value2);
BUSPLAN_EXPORT SHORT PRDXCATX_GetRefThreeData(LONG number, const char* fabr, const char* ref, SHORT type1,
                                              SHORT type2, SHORT type3, void* value1, void* value2, void* value3);
BUSPLAN_EXPORT SHORT PRDXCATX_SetRefData(LONG number, const char* fabr, const char* ref, SHORT type,
                                         const void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_CreateRef(LONG number, const char* fabr, const char* fam, const char* ref);
BUSPLAN_EXPORT SHORT PRDXCATX_GetNextRef(LONG number, const char* fabr, const char* ref, char* refOut);
BUSPLAN_EXPORT SHORT PRDXCATX_GetPrevRef(LONG number, const char* fabr, const char* ref, char* refOut);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFamOneData(LONG number, const char* fabr, const char* fam, SHORT type, void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFamTwoData(LONG number, const char* fabr, const char* fam, SHORT type1,
                                            SHORT type2, void* value1, void* value2);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFamThreeData(LONG number, const char* fabr, const char* fam, SHORT type1,
                                              SHORT type2, SHORT type3, void* value1, void* value2, void* value3);
BUSPLAN_EXPORT SHORT PRDXCATX_GetNextFamRef(LONG number, const char* fabr, const char* fam, const char* ref,
                                            char* refOut);
BUSPLAN_EXPORT SHORT PRDXCATX_SetFamData(LONG number, const char* fabr, const char* fam, SHORT type,
                                         const void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFabrOneData(LONG number, const char* fabr, SHORT type, void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFabrTwoData(LONG number, const char* fabr, SHORT type1, SHORT type2, void* value1,
                                             void* value2);
BUSPLAN_EXPORT SHORT PRDXCATX_GetFabrThreeData(LONG number, const char* fabr, SHORT type1, SHORT type2, SHORT type3,
                                               void* value1, void* value2, void* value3);
BUSPLAN_EXPORT SHORT PRDXCATX_SetFabrData(LONG number, const char* fabr, SHORT type, const void* value);
BUSPLAN_EXPORT SHORT PRDXCATX_GetDataDate(LONG number, SHORT type, SHORT* first, SHORT* second, SHORT* third);
BUSPLAN_EXPORT SHORT PRDXCATX_SetDataDate(LONG number, SHORT type, SHORT first, SHORT second, SHORT third);
BUSPLAN_EXPORT SHORT PRDXCATX_InqRefDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbRefDataTyp(LONG number, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqRefFam(LONG number, const char* fabr, const char* ref, SHORT language, void* entry);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbRef(LONG number, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbRefFabr(LONG number, const char* fabr, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqFamDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbFamDataTyp(LONG number, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqFam(LONG number, const char* fabr, SHORT language, SHORT capacity, SHORT* count,
                                     void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbFam(LONG number, const char* fabr, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqFabrDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbFabrDataTyp(LONG number, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_InqFabr(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbFabr(LONG number, SHORT* count);
BUSPLAN_EXPORT SHORT PRDXCATX_SetRefData2(LONG number, SHORT type, WORD count, const PrdxRefValue* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqRefDataTyp2(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_SetRefDataTyp(LONG number, SHORT count, const void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_Transaction(LONG number, SHORT kind);
BUSPLAN_EXPORT SHORT PRDXCATX_SetVisDataTyp(LONG number, SHORT type, LONG show);
BUSPLAN_EXPORT SHORT PRDXCATX_InqInfo(LONG number, SHORT capacity, SHORT* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_SetInfo(LONG number, SHORT count, const void* entries);
BUSPLAN_EXPORT SHORT PRDXCATX_InqNbRefFam(LONG number, const char* fabr, const char* fam, SHORT* count);

// Write interface of the additional-catalogue library.
BUSPLAN_EXPORT SHORT PRDXADD_AdmOpenCat(LONG number, SHORT mode, WORD count, const void* descriptions);
BUSPLAN_EXPORT SHORT PRDXADD_AdmCloseCat(LONG number);
BUSPLAN_EXPORT SHORT PRDXADD_SetResource(LONG number, const char* key, const char* path);
BUSPLAN_EXPORT SHORT PRDXADD_FabrCreate(LONG number, const char* fabr, const char* title, WORD count,
                                        const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FabrDelete(LONG number, const char* fabr);
BUSPLAN_EXPORT SHORT PRDXADD_FabrModify(LONG number, const char* fabr, const char* newFabr, const char* title,
                                        WORD count, const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FabrInqStruct(LONG number, WORD capacity, WORD* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FabrInqStructNb(LONG number, WORD* count);
BUSPLAN_EXPORT SHORT PRDXADD_FabrInqData(LONG number, const char* fabr, WORD capacity, WORD* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FabrInqTtl(LONG number, const char* fabr, char* title);
BUSPLAN_EXPORT SHORT PRDXADD_FamCreate(LONG number, const char* fabr, const char* fam, const char* title, WORD count,
                                       const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FamDelete(LONG number, const char* fabr, const char* fam);
BUSPLAN_EXPORT SHORT PRDXADD_FamModify(LONG number, const char* fabr, const char* fam, const char* newFam,
                                       const char* title, WORD count, const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FamInqStruct(LONG number, WORD capacity, WORD* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FamInqStructNb(LONG number, WORD* count);
BUSPLAN_EXPORT SHORT PRDXADD_FamInqData(LONG number, const char* fabr, const char* fam, WORD capacity, WORD* count,
                                        void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_FamInqTtl(LONG number, const char* fabr, const char* fam, char* title);
BUSPLAN_EXPORT SHORT PRDXADD_ArtCreate(LONG number, const char* fabr, const char* fam, const char* ref, WORD count,
                                       const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_ArtDelete(LONG number, const char* fabr, const char* ref);
BUSPLAN_EXPORT SHORT PRDXADD_ArtModify(LONG number, const char* fabr, const char* ref, WORD count,
                                       const void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_ArtInqStruct(LONG number, WORD capacity, WORD* count, void* entries);
BUSPLAN_EXPORT SHORT PRDXADD_ArtInqStructNb(LONG number, WORD* count);
BUSPLAN_EXPORT SHORT PRDXADD_ArtInqData(LONG number, const char* fabr, const char* ref, WORD capacity, WORD* count,
                                        void* entries);

#ifdef __cplusplus
}
#endif
