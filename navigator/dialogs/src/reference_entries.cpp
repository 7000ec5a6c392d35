// Entry lines of the reference searches and the catalogue records they come from.
#include "cnavi/reference_entries.h"

#include <catx/catx_maker.h>

#include <algorithm>
#include <cstring>

namespace cnavi {

CString ReferenceOfEntry(const CString& line)
{
    const int separator = line.Find(kEntrySeparator);
    return separator >= 0 ? line.Left(separator) : line;
}

CString RecordReference(const CatxRefSearchRecord& record)
{
    return CString(record.reference, int(strnlen(record.reference, sizeof record.reference)));
}

CString RecordDesignation(const CatxRefSearchRecord& record)
{
    return CString(record.text, int(strnlen(record.text, sizeof record.text)));
}

int FindCatalogueReferences(LPCSTR catalogue, LPCSTR pattern, std::vector<CatxRefSearchRecord>& records)
{
    std::fill(records.begin(), records.end(), CatxRefSearchRecord{});
    WORD count = 0;
    CATX_CstrFindRefRes(catalogue, pattern, "*", "0", WORD(records.size()), &count, records.data());
    return std::min<int>(count, int(records.size()));
}

} // namespace cnavi
