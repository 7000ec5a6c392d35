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

// Runs the prologue and opens the base: 0 with the catalogue number, or a status.
short openBase(LPCSTR catalogue, LPCSTR base, short mode, LONG& number)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    number = LONG(task->GetProcessKey());
    return task->OpenArticleCatalogue(catalogue, base, mode);
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_ArtGetRefOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetRefOneData(number, fabr, ref, type, value);
}

CATX_EXPORT short CATX_ArtGetRefTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, void* value1, void* value2)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetRefTwoData(number, fabr, ref, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetRefThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetRefThreeData(number, fabr, ref, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetRefData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT type, const void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetRefData(number, fabr, ref, type, value);
}

CATX_EXPORT short CATX_ArtGetFamOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFamOneData(number, fabr, fam, type, value);
}

CATX_EXPORT short CATX_ArtGetFamTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, void* value1, void* value2)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFamTwoData(number, fabr, fam, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetFamThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFamThreeData(number, fabr, fam, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetFamData(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, SHORT type, const void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetFamData(number, fabr, fam, type, value);
}

CATX_EXPORT short CATX_ArtGetFabrOneData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFabrOneData(number, fabr, type, value);
}

CATX_EXPORT short CATX_ArtGetFabrTwoData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, void* value1, void* value2)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFabrTwoData(number, fabr, type1, type2, value1, value2);
}

CATX_EXPORT short CATX_ArtGetFabrThreeData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type1, SHORT type2, SHORT type3, void* value1, void* value2, void* value3)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetFabrThreeData(number, fabr, type1, type2, type3, value1, value2, value3);
}

CATX_EXPORT short CATX_ArtSetFabrData(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT type, const void* value)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetFabrData(number, fabr, type, value);
}

CATX_EXPORT short CATX_ArtGetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT* first, SHORT* second, SHORT* third)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetDataDate(number, type, first, second, third);
}

CATX_EXPORT short CATX_ArtSetDataDate(LPCSTR catalogue, LPCSTR base, SHORT type, SHORT first, SHORT second, SHORT third)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetDataDate(number, type, first, second, third);
}

CATX_EXPORT short CATX_ArtInqRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqRefDataTyp(number, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbRefDataTyp(number, count);
}

CATX_EXPORT short CATX_ArtInqRefFam(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, SHORT language, void* entry)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqRefFam(number, fabr, ref, language, entry);
}

CATX_EXPORT short CATX_ArtInqFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqFamDataTyp(number, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFamDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbFamDataTyp(number, count);
}

CATX_EXPORT short CATX_ArtInqFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT language, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqFam(number, fabr, language, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFam(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbFam(number, fabr, count);
}

CATX_EXPORT short CATX_ArtInqFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqFabrDataTyp(number, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtInqNbFabrDataTyp(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbFabrDataTyp(number, count);
}

CATX_EXPORT short CATX_ArtCreateRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_CreateRef(number, fabr, fam, ref);
}

CATX_EXPORT short CATX_ArtGetNextRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetNextRef(number, fabr, ref, refOut);
}

CATX_EXPORT short CATX_ArtInqNbFabr(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbFabr(number, count);
}

CATX_EXPORT short CATX_ArtInqFabr(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqFabr(number, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtGetPrevRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* ref, char* refOut)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetPrevRef(number, fabr, ref, refOut);
}

CATX_EXPORT short CATX_ArtGetNextFamRef(LPCSTR catalogue, LPCSTR base, const char* fabr, const char* fam, const char* ref, char* refOut)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_GetNextFamRef(number, fabr, fam, ref, refOut);
}

CATX_EXPORT short CATX_ArtInqNbRef(LPCSTR catalogue, LPCSTR base, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbRef(number, count);
}

CATX_EXPORT short CATX_ArtInqNbRefFabr(LPCSTR catalogue, LPCSTR base, const char* fabr, SHORT* count)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqNbRefFabr(number, fabr, count);
}

CATX_EXPORT short CATX_ArtSetRefData2(LPCSTR catalogue, LPCSTR base, SHORT type, WORD count, const PrdxRefValue* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetRefData2(number, type, count, entries);
}

CATX_EXPORT short CATX_ArtInqRefDataTyp2(LPCSTR catalogue, LPCSTR base, SHORT capacity, SHORT* count, void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 0, number);
    return opened != 0 ? opened : PRDXCATX_InqRefDataTyp2(number, capacity, count, entries);
}

CATX_EXPORT short CATX_ArtSetRefDataTyp(LPCSTR catalogue, LPCSTR base, SHORT count, const void* entries)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetRefDataTyp(number, count, entries);
}

CATX_EXPORT short CATX_ArtSetVisDataTyp(LPCSTR catalogue, LPCSTR base, SHORT type, LONG show)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_SetVisDataTyp(number, type, show);
}

CATX_EXPORT short CATX_ArtTransaction(LPCSTR catalogue, LPCSTR base, SHORT kind)
{
    LONG number = 0;
    const short opened = openBase(catalogue, base, 1, number);
    return opened != 0 ? opened : PRDXCATX_Transaction(number, kind);
}
CATX_EXPORT short CATX_ArtGetNextFabr(DWORD, DWORD, DWORD, DWORD) { return -999; }

} // extern "C"
