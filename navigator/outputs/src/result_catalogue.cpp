// The catalogue questions the result grids ask, through the replaceable table.
#include "cnavi/result_catalogue.h"

#include <cstring>

namespace cnavi {

ResultCatalogueCalls& CatalogueCalls()
{
    static ResultCatalogueCalls calls;
    return calls;
}

CString FieldText(const char* field, size_t size)
{
    return CString(field, int(strnlen(field, size)));
}

void PutField(char* field, size_t size, LPCSTR text)
{
    std::memset(field, 0, size);
    if (text != nullptr) std::memcpy(field, text, strnlen(text, size));
}

int FindReferenceInBrands(const CStringArray& brands, LPCSTR text, LPCSTR mode, CatxRefSearchRecord& record)
{
    for (int i = 0; i < brands.GetSize(); ++i) {
        WORD count = 0;
        std::memset(&record, 0, sizeof record);
        if (CatalogueCalls().findRefRes(brands[i], text, mode, "0", 1, &count, &record) == 0 && count > 0) return i;
    }
    std::memset(&record, 0, sizeof record);
    return -1;
}

CString FindReferenceByEan(LPCSTR brand, LPCSTR ean)
{
    // Data number 152 (the EAN code), type 9 (text), qualifier 8 (equal), one answer.
    CatxSearchResultRecord found{};
    WORD count = 0;
    if (CatalogueCalls().searchRefData(brand, kTradeBase, WORD(kEanData), 9, 8, ean, 1, 1, &found, &count) != 0 ||
        count == 0)
        return CString();
    return FieldText(found.reference, sizeof found.reference);
}

} // namespace cnavi
