// The lines the reference searches list: "reference - designation", made from the
// catalogue's search records, and the reference taken back from such a line.
#pragma once

#include <afx.h>

#include <vector>

struct CatxRefSearchRecord;

namespace cnavi {

// Between the reference and the designation of an entry line.
constexpr const char* kEntrySeparator = " - ";

// The reference of an entry line: the text before the separator the line was written with,
// so dashes inside a reference stay; a line without it is a reference whole.
CString ReferenceOfEntry(const CString& line);
// The reference and the designation of a search record (fixed fields, maybe unterminated).
CString RecordReference(const CatxRefSearchRecord& record);
CString RecordDesignation(const CatxRefSearchRecord& record);
// The references of `catalogue` matching `pattern`, into a zeroed table of the records'
// size; how many of them hold an answer.
int FindCatalogueReferences(LPCSTR catalogue, LPCSTR pattern, std::vector<CatxRefSearchRecord>& records);

} // namespace cnavi
