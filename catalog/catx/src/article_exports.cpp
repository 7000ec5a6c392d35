// The article bases' exports: each opens the base it names in the article database under
// the task's process key and forwards its other arguments unchanged; the reference search
// goes through the catalogue database layer.
#include "catx/catx_exports.h"

#include "catx/res_bloc_add.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

using namespace catx;

namespace {

enum : short { reading = 0, writing = 1 };

// Runs the prologue, opens the base in `mode` and calls the article database's function
// with the task's process key before the other arguments: its answer, or the status of
// the prologue or the opening.
template <class Function, class... Args>
short inBase(LPCSTR catalogue, LPCSTR base, short mode, Function function, Args... args)
{
    CAdminTask* task = nullptr;
    short status = activeTask(task);
    if (status == 0) status = task->OpenArticleCatalogue(catalogue, base, mode);
    return status != 0 ? status : function(LONG(task->GetProcessKey()), args...);
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_ArtGetRefOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, void* value)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetRefOneData, fabr, ref, type, value);
}

CATX_EXPORT short CATX_ArtGetRefTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, void* value1, void* value2)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetRefTwoData, fabr, ref, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetRefThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetRefThreeData, fabr, ref, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetRefData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, const void* value)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetRefData, fabr, ref, type, value);
}

CATX_EXPORT short CATX_ArtGetFamOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, void* value)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFamOneData, fabr, fam, type, value);
}

CATX_EXPORT short CATX_ArtGetFamTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, void* value1, void* value2)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFamTwoData, fabr, fam, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetFamThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFamThreeData, fabr, fam, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetFamData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, const void* value)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetFamData, fabr, fam, type, value);
}

CATX_EXPORT short CATX_ArtGetFabrOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, void* value)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFabrOneData, fabr, type, value);
}

CATX_EXPORT short CATX_ArtGetFabrTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, void* value1, void* value2)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFabrTwoData, fabr, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetFabrThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetFabrThreeData, fabr, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetFabrData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, const void* value)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetFabrData, fabr, type, value);
}

CATX_EXPORT short CATX_ArtGetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT* first, SHORT* second, SHORT* third)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetDataDate, type, first, second, third);
}

CATX_EXPORT short CATX_ArtSetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT first, SHORT second, SHORT third)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetDataDate, type, first, second, third);
}

CATX_EXPORT short CATX_ArtInqRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqRefDataTyp, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbRefDataTyp, count);
}

CATX_EXPORT short CATX_ArtInqRefFam(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT language, void* entry)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqRefFam, fabr, ref, language, entry);
}

CATX_EXPORT short CATX_ArtInqFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqFamDataTyp, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbFamDataTyp, count);
}

CATX_EXPORT short CATX_ArtInqFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT language, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqFam, fabr, language, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbFam, fabr, count);
}

CATX_EXPORT short CATX_ArtInqFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqFabrDataTyp, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbFabrDataTyp, count);
}

CATX_EXPORT short CATX_ArtCreateRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref)
{
    return inBase(catalogue, base, writing, PRDXCATX_CreateRef, fabr, fam, ref);
}

CATX_EXPORT short CATX_ArtGetNextRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetNextRef, fabr, ref, refOut);
}

CATX_EXPORT short CATX_ArtInqNbFabr(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbFabr, count);
}

CATX_EXPORT short CATX_ArtInqFabr(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqFabr, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtGetPrevRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetPrevRef, fabr, ref, refOut);
}

CATX_EXPORT short CATX_ArtGetNextFamRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref, char* refOut)
{
    return inBase(catalogue, base, reading, PRDXCATX_GetNextFamRef, fabr, fam, ref, refOut);
}

CATX_EXPORT short CATX_ArtInqNbRef(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbRef, count);
}

CATX_EXPORT short CATX_ArtInqNbRefFabr(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqNbRefFabr, fabr, count);
}

CATX_EXPORT short CATX_ArtSetRefData2(LPCSTR catalogue, LPCSTR base, SHORT type, WORD count, const PrdxRefValue* entries)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetRefData2, type, count, entries);
}

CATX_EXPORT short CATX_ArtInqRefDataTyp2(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    return inBase(catalogue, base, reading, PRDXCATX_InqRefDataTyp2, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtSetRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT count, const void* entries)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetRefDataTyp, count, entries);
}

CATX_EXPORT short CATX_ArtSetVisDataTyp(LPCSTR catalogue, LPCSTR base, SHORT type, LONG show)
{
    return inBase(catalogue, base, writing, PRDXCATX_SetVisDataTyp, type, show);
}

CATX_EXPORT short CATX_ArtTransaction(LPCSTR catalogue, LPCSTR base, SHORT kind)
{
    return inBase(catalogue, base, writing, PRDXCATX_Transaction, kind);
}
CATX_EXPORT short CATX_ArtGetNextFabr(DWORD, DWORD, DWORD, DWORD) { return -999; }

} // extern "C"
