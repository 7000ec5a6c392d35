// Fake catalogue task and article source for the ECAD writer's tests, seeds and
// benchmark: sections by catalogue code, article bases by name, data types and the data
// values of each reference.
#pragma once

#include "catx/ecad.h"

#include <map>
#include <string>
#include <vector>

namespace catx_test {

struct FakeDataType {
    WORD number;
    std::string unit;
    WORD format;
};

struct FakeBase {
    std::vector<FakeDataType> types;
    // Values of each reference, in the order of the data types (a number, a text).
    std::map<std::string, std::vector<std::pair<WORD, std::string>>> values;
};

class FakeCatalogues : public CEcadCatalogues {
public:
    // Catalogue code -> (status, section name).
    std::map<std::string, std::pair<int, std::string>> sections;
    // Base name -> catalogue number; others answer -201.
    std::map<std::string, LONG> bases;
    std::vector<std::string> opened;

    int EcadSection(LPCSTR catalogueCode, CString& section) override;
    int OpenArticleCatalogue(LPCSTR code, LPCSTR baseName, int kind, LONG& number) override;
};

class FakeArticles : public CEcadArticles {
public:
    std::map<LONG, FakeBase> bases;
    std::vector<LONG> closed;

    SHORT InqStructNb(LONG number, WORD* count) override;
    SHORT InqStruct(LONG number, WORD capacity, WORD* count, void* entries) override;
    SHORT InqData(LONG number, LPCSTR code, LPCSTR reference, WORD capacity, WORD* count, void* entries) override;
    SHORT CloseCat(LONG number) override;
};

EcadReference ecadReference(const std::string& catalogue, const std::string& reference, WORD quantity = 1,
                            const std::string& designation = "", const std::string& manufacturer = "Maker",
                            const std::string& internalCode = "");

// The article base "ART" of the tests (catalogue number 7) with data for REF-0001.
FakeBase sampleArticleBase();

} // namespace catx_test
