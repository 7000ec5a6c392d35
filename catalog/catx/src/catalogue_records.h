// Filling the connection and catalogue records from the task's catalogue list.
#pragma once

#include "catx/catx_records.h"
#include "record_fields.h"

namespace catx {

// Catalogue type codes of the interface.
enum CatalogueType : WORD {
    TypeCatalogue = 100,
    TypeAdditional = 101,
    TypeMainCatalogue = 102,
    TypeChapter = 103,
    TypeArticleBase = 200,
    TypeSymbolBase = 201,
    TypeStandard = 202,
    TypeFurtherBase = 203,
};

// Code, name, type and the three date words (as the list hands them out, last first);
// the text at 44 is always empty.
inline void fillConnect(CatxConnectRecord& record, const char* code, const char* name, WORD type, WORD date3,
                        WORD date2, WORD date1)
{
    putField(record.code, code);
    putField(record.name, name);
    record.type = type;
    record.date[0] = date3;
    record.date[1] = date2;
    record.date[2] = date1;
    record.text[0] = '\0';
}

} // namespace catx
