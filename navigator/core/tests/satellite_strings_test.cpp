// The texts the core takes from the navigator's satellite resource library.
#include "navres_hierarchy_ids.h"
#include "navres_ids.h"

#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

TEST(SatelliteStrings, TheCoreTextsAreThereWithTheirFormatConversions)
{
    const HINSTANCE library = ::LoadLibrary(NAVRES32_LIBRARY);
    ASSERT_NE(library, nullptr);
    struct Case {
        UINT id;
        const char* conversions;  // in order, as the callers format them
    };
    const Case cases[] = {
        {IDS_NAV_BASE_OPEN_FAILED, "%s"}, {IDS_NAV_FILTER_FAILED, "%s%d"}, {IDS_NAV_COMPOSED_ENTRY, ""},
        {IDS_NAV_MAIN_DOCUMENT, ""},      {IDS_NAV_DEFAULT_HIERARCHY, ""},  {IDS_NAV_NO_DESIGNATION, ""},
        {IDS_NAV_CROSSREF_LOADING, ""},   {IDS_NAV_CROSSREF_CAPTION, ""},  {IDS_NAV_LIST_UNREADABLE, "%s"},
        {IDS_NAV_NEWS_NO_NODE, "%s"},     {IDS_NAV_HIDDEN_NO_NODE, "%s"},
    };
    for (const Case& c : cases) {
        char text[256] = {};
        ASSERT_GT(::LoadString(library, c.id, text, sizeof text), 0) << "string " << c.id;
        std::string found;
        for (const char* p = text; *p; ++p)
            if (*p == '%') found += std::string(p, 2), ++p;
        EXPECT_EQ(found, c.conversions) << "string " << c.id << ": " << text;
    }
    ::FreeLibrary(library);
}

} // namespace
