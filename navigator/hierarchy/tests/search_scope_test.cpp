// The search text as the bases are searched with it, and the group of each hit type under
// the scope switches.
#include "cnavi/search_scope.h"

#include "nav_test_folder.h"

#include <gtest/gtest.h>

namespace {

using cnavi::SearchGroup;

TEST(SearchText, SeparatorsBecomeBackslashesAndPunctuationGoes)
{
    struct Case {
        const char* typed;
        const char* searched;
    };
    const Case cases[] = {
        {"AB-12.3", "AB123"},
        {"a, b", "a\\\\b"},  // a comma then a space: two separators
        {"R&D's", "R\\D\\s"},
        {"*cap*teur*", "capteur"},
        {"d\xE9tecteur", "d\xE9tecteur"},  // Windows-1252 letters stay as they are
        {"", ""},
        {"-.*", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(cnavi::NormaliseSearchText(c.typed), c.searched) << c.typed;
    EXPECT_STREQ(cnavi::NormaliseSearchText(nullptr), "");
}

TEST(SearchGroups, EachTypeFallsIntoItsGroupWhileItsSwitchIsOn)
{
    cnavi::SearchScope all;
    struct Case {
        WORD type;
        SearchGroup group;
    };
    const Case cases[] = {
        {1, SearchGroup::Products}, {3, SearchGroup::Products},   {8, SearchGroup::Products},
        {2, SearchGroup::Accessories}, {4, SearchGroup::Guides},  {5, SearchGroup::Pages},
        {101, SearchGroup::Folders}, {104, SearchGroup::Folders}, {6, SearchGroup::None},
        {105, SearchGroup::None},    {0, SearchGroup::None},
    };
    for (const Case& c : cases) EXPECT_EQ(cnavi::SearchGroupOf(c.type, all), c.group) << c.type;

    // Each switch gates its own group only; PAGE gates the pages as the others do theirs.
    struct Off {
        int cnavi::SearchScope::*flag;
        WORD type;
    };
    const Off offs[] = {{&cnavi::SearchScope::products, 1},  {&cnavi::SearchScope::accessories, 2},
                        {&cnavi::SearchScope::pages, 5},     {&cnavi::SearchScope::guides, 4},
                        {&cnavi::SearchScope::folders, 103}};
    for (const Off& off : offs) {
        cnavi::SearchScope scope;
        scope.*(off.flag) = 0;
        EXPECT_EQ(cnavi::SearchGroupOf(off.type, scope), SearchGroup::None) << off.type;
        for (const Case& c : cases) {
            if (c.group == SearchGroup::None || c.group == cnavi::SearchGroupOf(off.type, all)) continue;
            EXPECT_EQ(cnavi::SearchGroupOf(c.type, scope), c.group) << off.type << " off, type " << c.type;
        }
    }
}

class SearchScopeFile : public NavFolderTest {};

TEST_F(SearchScopeFile, SwitchesDefaultToOnAndAreReadFromSectionSearch)
{
    const std::string ini = at("CNAVI.INI");
    write(ini, "[SEARCH]\nPRODUIT=0\nPAGE=0\n");
    const cnavi::SearchScope scope = cnavi::SearchScope::Read(ini.c_str());
    EXPECT_EQ(scope.products, 0);
    EXPECT_EQ(scope.pages, 0);
    EXPECT_EQ(scope.accessories, 1);
    EXPECT_EQ(scope.guides, 1);
    EXPECT_EQ(scope.folders, 1);
}

} // namespace
