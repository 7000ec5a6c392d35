// The product-code tree's catalogue questions on the sample catalogue ASI: the references
// of a family in catalogue order, and the family of a reference in the first brand that
// knows it.
#include "pm3_fixture.h"

#include "../src/pm3_catalogue.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> texts(const CStringArray& list)
{
    std::vector<std::string> all;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) all.emplace_back(list[i]);
    return all;
}

TEST_F(Pm3Tree, AFamilyListsItsReferencesInCatalogueOrderUntilTheCatalogueSaysNoMore)
{
    CStringArray references;
    cnavi::ListFamilyReferences(settings, "ASI", "ART", "ANALOG", references);
    EXPECT_EQ(texts(references), (std::vector<std::string>{"ZA-2AI-U", "ZA-2AI-I", "ZA-2AO-U", "ZA-1PT100"}));
    // The list goes on from its last entry.
    CStringArray rest;
    rest.Add("ZA-2AI-I");
    cnavi::ListFamilyReferences(settings, "ASI", "ART", "ANALOG", rest);
    EXPECT_EQ(texts(rest), (std::vector<std::string>{"ZA-2AI-I", "ZA-2AO-U", "ZA-1PT100"}));
    // A catalogue or family that is not there ends the list at once.
    for (const char* family : {"NOFAMI", ""}) {
        CStringArray none;
        cnavi::ListFamilyReferences(settings, "ASI", "ART", family, none);
        EXPECT_EQ(none.GetSize(), 0) << family;
    }
    CStringArray other;
    cnavi::ListFamilyReferences(settings, "KR", "ART", "ANALOG", other);
    EXPECT_EQ(other.GetSize(), 0);
}

TEST_F(Pm3Tree, AReferencesFamilyComesFromTheFirstBrandThatKnowsIt)
{
    CStringArray brands, catalogues;
    for (const char* brand : {"KR", "ASI"}) {
        brands.Add(brand);
        catalogues.Add("ART");
    }
    CString family;
    EXPECT_EQ(cnavi::FindFamilyOfReference(settings, brands, catalogues, "ZA-2AO-U", family), 1);
    EXPECT_EQ(family, "ANALOG");
    EXPECT_EQ(cnavi::FindFamilyOfReference(settings, brands, catalogues, "NO-SUCH-REF", family), -1);
}

} // namespace
