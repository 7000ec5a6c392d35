// The article services of the ECAD writer: PRDX's exports.
#include "catx/ecad.h"

#include "prdx/prdx.h"

SHORT CEcadArticles::InqStructNb(LONG number, WORD* count) { return PRDXADD_ArtInqStructNb(number, count); }

SHORT CEcadArticles::InqStruct(LONG number, WORD capacity, WORD* count, void* entries)
{
    return PRDXADD_ArtInqStruct(number, capacity, count, entries);
}

SHORT CEcadArticles::InqData(LONG number, LPCSTR code, LPCSTR reference, WORD capacity, WORD* count, void* entries)
{
    return PRDXADD_ArtInqData(number, code, reference, capacity, count, entries);
}

SHORT CEcadArticles::CloseCat(LONG number) { return PRDXCATX_AdmCloseCat(number); }
