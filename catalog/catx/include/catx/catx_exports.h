// The exported functions of the catalogue access library: task control, catalogue
// connections and inquiries, the inheritance store, the standard catalogue and the article
// bases. Every export answers for the calling process's task with a signed 16-bit status
// and fills the caller's fixed records (catx_records.h). Clients bind them by ordinal.
#pragma once

#include "catx/catx_records.h"

#include <prdx/prdx.h>

#ifndef CATX_EXPORT
#define CATX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Task control.
CATX_EXPORT short CATX_CtrlOpenTask(LPCSTR name);
CATX_EXPORT short CATX_CtrlCloseTask(void);
CATX_EXPORT short CATX_CtrlActivDbms(short mode);
CATX_EXPORT short CATX_CtrlDesactivDbms(void);
// `name` holds at least 8 bytes.
CATX_EXPORT short CATX_CtrlInqTask(LPSTR name);
CATX_EXPORT short CATX_CtrlInqDbmsState(short* state);
CATX_EXPORT short CATX_CtrlSetResource(LPCSTR name);
CATX_EXPORT short CATX_CtrlSetUpdateDB(DWORD flag);
CATX_EXPORT short CATX_CtrlCloseAllDB(void);
CATX_EXPORT LONG CATX_NetInitVarsBLBX(DWORD value1, DWORD value2, DWORD value3, DWORD value4, DWORD value5);

// Catalogue inquiries and visibility.
CATX_EXPORT short CATX_CatInqGroup(WORD capacity, WORD* count, CatxGroupRecord* records);
CATX_EXPORT short CATX_CatInqCatFromGroup(LPCSTR group, WORD capacity, WORD* count, CatxCatalogueRecord* records);
CATX_EXPORT short CATX_CatInqCatalog(WORD capacity, WORD* count, CatxCatalogueRecord* records);
CATX_EXPORT short CATX_CatInqNbConnect(WORD* count);
CATX_EXPORT short CATX_CatInqConnect(WORD capacity, WORD* count, CatxConnectRecord* records);
CATX_EXPORT short CATX_CatInqNbSubCat(LPCSTR code, WORD* count);
CATX_EXPORT short CATX_CatInqSubCat(LPCSTR code, WORD capacity, WORD* count, CatxConnectRecord* records);
// `directory` holds CATX_DIRECTORY_SIZE bytes.
#define CATX_DIRECTORY_SIZE 128
CATX_EXPORT short CATX_CatInqDir(WORD type, LPCSTR code, LPCSTR base, LPSTR directory);
CATX_EXPORT short CATX_CatGetInfo(LPCSTR directory, WORD type, CatxConnectRecord* record);
CATX_EXPORT short CATX_CatSetGroupVis(LPCSTR group, DWORD visible);
CATX_EXPORT short CATX_CatSetCatVis(LPCSTR code, DWORD visible);
CATX_EXPORT short CATX_CatSetCatGroupVis(LPCSTR group, LPCSTR code, DWORD visible);

// Catalogue connection.
CATX_EXPORT short CATX_CatConsult(HWND window, WORD mode);
CATX_EXPORT short CATX_CatConnect(HWND window, WORD access, WORD rights);
CATX_EXPORT short CATX_CatSubConnect(HWND window, DWORD unused, WORD rights);
CATX_EXPORT short CATX_CatConnectGrpInt(HWND window, WORD mode, LPCSTR group, LPCSTR code, WORD type,
                                        LPCSTR directory, WORD access, WORD rights);
CATX_EXPORT short CATX_CatConnectInt(HWND window, WORD mode, LPCSTR code, WORD type, LPCSTR directory, WORD access,
                                     WORD rights);
CATX_EXPORT short CATX_CatSubConnectInt(HWND window, WORD mode, LPCSTR parent, LPCSTR baseName, WORD type,
                                        WORD rights);
CATX_EXPORT short CATX_CatSubConnectInt2(HWND window, WORD mode, LPCSTR parent, LPCSTR baseCode, LPCSTR directory,
                                         WORD type);
// Permissions and limits: not available (-999).
CATX_EXPORT short CATX_CatSetPerm(DWORD, DWORD);
CATX_EXPORT short CATX_CatSetTypPerm(DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CatSetConnectPerm(DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CatSetSubConnectPerm(DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CatSetNbMaxSubConnect(DWORD, DWORD);
CATX_EXPORT short CATX_CatInqTyp(DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CatInqNbTyp(DWORD);
CATX_EXPORT short CATX_CatInqConnectPerm(DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_CatInqNbConnectPerm(DWORD, DWORD);
CATX_EXPORT short CATX_CatInqNbMaxConnect(DWORD, DWORD);
CATX_EXPORT short CATX_CatInqNbMaxSubConnect(DWORD, DWORD);

// Inheritance store.
CATX_EXPORT short CATX_CstrSetHerit(WORD mode, WORD characteristicCount, WORD variableCount,
                                    const CatxHeritCharKeyRecord* characteristics,
                                    const CatxHeritVarKeyRecord* variables);
CATX_EXPORT short CATX_CstrDelHerit(WORD mode, WORD characteristicCount, WORD variableCount,
                                    const CatxHeritCharKeyRecord* characteristics,
                                    const CatxHeritVarKeyRecord* variables);
CATX_EXPORT short CATX_CstrSetHeritCaract(LPCSTR key, WORD count, const CatxHeritCharRecord* records);
CATX_EXPORT short CATX_CstrSetHeritVarCalc(LPCSTR key, WORD count, const CatxHeritVarRecord* records);
CATX_EXPORT short CATX_CstrDelHeritCaract(LPCSTR key, WORD count, const CatxHeritCharRecord* records);
CATX_EXPORT short CATX_CstrDelHeritVarCalc(LPCSTR key, WORD count, const CatxHeritVarRecord* records);
CATX_EXPORT short CATX_CstrInqHeritCaract(LPCSTR key, WORD capacity, WORD* count, CatxHeritCharRecord* records);
CATX_EXPORT short CATX_CstrInqHeritVarCalc(LPCSTR key, WORD capacity, WORD* count, CatxHeritVarRecord* records);
CATX_EXPORT short CATX_CstrInqHerit(WORD characteristicCapacity, WORD variableCapacity, WORD* characteristicCount,
                                    WORD* variableCount, CatxHeritCharKeyRecord* characteristics,
                                    CatxHeritVarKeyRecord* variables);
CATX_EXPORT short CATX_CstrInqNbHerit(WORD* characteristicCount, WORD* variableCount);
CATX_EXPORT short CATX_CstrInqHeritBloc(WORD capacity, WORD* count, CatxHeritKeyRecord* records);
CATX_EXPORT short CATX_CstrInqNbHeritBloc(WORD* count);

// Standard catalogue.
CATX_EXPORT short CATX_StdInqCatalog(short capacity, short* count, CatxStdCatalogueRecord* records);
CATX_EXPORT short CATX_StdInqFam(LPCSTR catalogue, short capacity, short* count, CatxStdFamilyRecord* records);
CATX_EXPORT short CATX_StdInqFamInfo(LPCSTR catalogue, LPCSTR family, CatxStdFamilyRecord* record);
CATX_EXPORT short CATX_StdInqFamAttr(LPCSTR catalogue, LPCSTR family, short capacity, short* count,
                                     CatxStdAttributeRecord* records);
CATX_EXPORT short CATX_StdInqAttr(LPCSTR catalogue, short capacity, short* count, CatxStdAttrSummaryRecord* records);
// Fills the first 84 bytes of the record.
CATX_EXPORT short CATX_StdInqAttrInfo(LPCSTR catalogue, LPCSTR attribute, CatxStdAttributeRecord* record);
CATX_EXPORT short CATX_StdInqAttrVal(LPCSTR selector, LPCSTR catalogue, LPCSTR attribute, short capacity,
                                     short* count, CatxStdValueRecord* records);

// Article bases: each export opens the base (catalogue or chapter code, base code) and
// forwards the rest of its arguments to the article database.
CATX_EXPORT short CATX_ArtGetRefOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, void* value);
CATX_EXPORT short CATX_ArtGetRefTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, void* value1, void* value2);
CATX_EXPORT short CATX_ArtGetRefThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3);
CATX_EXPORT short CATX_ArtSetRefData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, const void* value);
CATX_EXPORT short CATX_ArtGetFamOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, void* value);
CATX_EXPORT short CATX_ArtGetFamTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, void* value1, void* value2);
CATX_EXPORT short CATX_ArtGetFamThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3);
CATX_EXPORT short CATX_ArtSetFamData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, const void* value);
CATX_EXPORT short CATX_ArtGetFabrOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, void* value);
CATX_EXPORT short CATX_ArtGetFabrTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, void* value1, void* value2);
CATX_EXPORT short CATX_ArtGetFabrThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3);
CATX_EXPORT short CATX_ArtSetFabrData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, const void* value);
CATX_EXPORT short CATX_ArtGetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT* first, SHORT* second, SHORT* third);
CATX_EXPORT short CATX_ArtSetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT first, SHORT second, SHORT third);
CATX_EXPORT short CATX_ArtInqRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtInqNbRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count);
CATX_EXPORT short CATX_ArtInqRefFam(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT language, void* entry);
CATX_EXPORT short CATX_ArtInqFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtInqNbFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count);
CATX_EXPORT short CATX_ArtInqFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT language, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtInqNbFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count);
CATX_EXPORT short CATX_ArtInqFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtInqNbFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count);
CATX_EXPORT short CATX_ArtCreateRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref);
CATX_EXPORT short CATX_ArtGetNextRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut);
CATX_EXPORT short CATX_ArtInqNbFabr(LPCSTR catalogue, LPCSTR base, SHORT* count);
CATX_EXPORT short CATX_ArtInqFabr(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtGetPrevRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut);
CATX_EXPORT short CATX_ArtGetNextFamRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref, char* refOut);
CATX_EXPORT short CATX_ArtInqNbRef(LPCSTR catalogue, LPCSTR base, SHORT* count);
CATX_EXPORT short CATX_ArtInqNbRefFabr(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count);
CATX_EXPORT short CATX_ArtSetRefData2(LPCSTR catalogue, LPCSTR base, SHORT type, WORD count, const PrdxRefValue* entries);
CATX_EXPORT short CATX_ArtInqRefDataTyp2(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries);
CATX_EXPORT short CATX_ArtSetRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT count, const void* entries);
CATX_EXPORT short CATX_ArtSetVisDataTyp(LPCSTR catalogue, LPCSTR base, SHORT type, LONG show);
CATX_EXPORT short CATX_ArtTransaction(LPCSTR catalogue, LPCSTR base, SHORT kind);
CATX_EXPORT short CATX_ArtGetNextFabr(DWORD, DWORD, DWORD, DWORD);
CATX_EXPORT short CATX_ArtSearchRefData(LPCSTR catalogue, LPCSTR base, WORD index, WORD valueType, WORD qualifier,
                                        const void* value, WORD flag, WORD capacity,
                                        CatxSearchResultRecord* records, WORD* count);

} // extern "C"
