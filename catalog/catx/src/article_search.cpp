// Searching the references of an article base by one data value, through the catalogue
// database layer's reference search.
#include "catx/catx_exports.h"

#include "catx/res_bloc_add.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

using namespace catx;

extern "C" {

CATX_EXPORT short CATX_ArtSearchRefData(LPCSTR catalogue, LPCSTR base, WORD index, WORD valueType, WORD qualifier,
                                        const void* value, WORD flag, WORD capacity,
                                        CatxSearchResultRecord* records, WORD* count)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    PRDXCATX_AdmCloseCat(LONG(task->GetProcessKey()));

    const CString code = catalogue != nullptr ? catalogue : "";
    CString group;
    const int found = task->FindChapCat(code, group);
    if (found == -900) return -900;
    if (found != 1) return -201;
    const bool ofCatalogue = group == code;
    const WORD kind = ofCatalogue ? RESBLOC_BASE_OF_CATALOGUE : RESBLOC_BASE_OF_CHAPTER;
    const CString chapter = ofCatalogue ? CString() : code;

    CCatxWait wait;
    CFindCritBloc request;
    if (!request.Init(1, index, valueType, flag)) return 0;
    if (!request.AddValue(value, qualifier)) return -804;
    CResBlocAddRef result;
    if (BLBX_AdsFindRef(task->GetDbaSession(), kind, group, chapter, base, request.Build(), BLBX_ALLOCATE,
                        result.GetResultSizePtr(), result.GetResultPtr()) < 0)
        return -401;
    CStringArray references;
    const int n = result.FindRefs(references, value, qualifier, valueType);
    if (count != nullptr) *count = WORD(n);
    for (int i = 0; records != nullptr && i < n && i < capacity; ++i) {
        putField(records[i].catalogue, group);
        putField(records[i].reference, references[i]);
    }
    return 0;
}

} // extern "C"
