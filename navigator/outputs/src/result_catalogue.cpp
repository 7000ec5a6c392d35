// The catalogue questions the result grids ask, through the replaceable table.
#include "cnavi/result_catalogue.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

namespace {

constexpr int kMaxConnections = 64;
constexpr int kCatalogueCodeLength = 3;
constexpr short kUnknownCatalogue = -302;

} // namespace

void BrandCatalogues(LPCSTR brand, CStringArray& codes)
{
    codes.RemoveAll();
    std::vector<CatxConnectRecord> connected(static_cast<size_t>(kMaxConnections));
    WORD count = 0;
    if (brand == nullptr || *brand == '\0' ||
        CatalogueCalls().inqConnect(WORD(kMaxConnections), &count, connected.data()) != 0)
        return;
    for (int c = 0; c < std::min<int>(count, kMaxConnections); ++c) {
        const CString code = FieldText(connected[size_t(c)].code, sizeof connected[size_t(c)].code);
        if (code.GetLength() == kCatalogueCodeLength && code.Find(brand) >= 0) codes.Add(code);
    }
}

short FindBrandReferences(LPCSTR brand, LPCSTR pattern, LPCSTR mode, LPCSTR language, WORD capacity, WORD* count,
                          CatxRefSearchRecord* records)
{
    short status = CatalogueCalls().findRefRes(brand, pattern, mode, language, capacity, count, records);
    if (status != kUnknownCatalogue) return status;
    CStringArray catalogues;
    BrandCatalogues(brand, catalogues);
    for (int i = 0; i < catalogues.GetSize(); ++i) {
        status = CatalogueCalls().findRefRes(catalogues[i], pattern, mode, language, capacity, count, records);
        if (status == 0 && *count > 0) return status;
    }
    return status;
}

int FindReferenceInBrands(const CStringArray& brands, LPCSTR text, LPCSTR mode, CatxRefSearchRecord& record)
{
    for (int i = 0; i < brands.GetSize(); ++i) {
        WORD count = 0;
        std::memset(&record, 0, sizeof record);
        if (FindBrandReferences(brands[i], text, mode, "0", 1, &count, &record) == 0 && count > 0) return i;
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
