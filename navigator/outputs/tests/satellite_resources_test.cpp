// The navigator's two satellite libraries side by side: the French one (the default) holds
// every resource of the English one under the same numbers and nothing else, its formats
// take the same arguments, its texts are French, and every dialog of both shows its texts
// whole.
#include <windows.h>
#include <win32/module_resources.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../../../platform/win32/user32/tests/text_fit.h"
#include "navres_controls_ids.h"
#include "navres_mainwnd_ids.h"
#include "navres_resultgrid_ids.h"
#include "navres_viewer_ids.h"

namespace {

struct Satellites : testing::Test {
    HMODULE english = ::LoadLibrary(NAVRES32_LIBRARY);
    HMODULE french = ::LoadLibrary(QCRCFR32_LIBRARY);
    ~Satellites() override
    {
        ::FreeLibrary(french);
        ::FreeLibrary(english);
    }
    void SetUp() override
    {
        ASSERT_NE(english, nullptr);
        ASSERT_NE(french, nullptr);
    }
};

// A resource's type and name, each a number or an upper-case name, readable in a message.
using ResourceKey = std::tuple<std::string, std::string>;

std::string keyPart(WORD number, const char* name) { return name ? std::string(name) : "#" + std::to_string(number); }

std::set<ResourceKey> keysOf(HMODULE module)
{
    std::set<ResourceKey> keys;
    for (const Win32Resource& r : win32ModuleResources(module))
        keys.emplace(keyPart(r.type, r.typeName), keyPart(r.id, r.name));
    return keys;
}

std::string text(HMODULE module, UINT id)
{
    char buffer[1024] = {};
    ::LoadString(module, id, buffer, sizeof buffer);
    return buffer;
}

// The conversions of a format, in order: "%s", "%d", "%.2lf", "%P"...; "%%" is no conversion.
std::vector<std::string> conversions(const std::string& format)
{
    std::vector<std::string> out;
    for (size_t i = format.find('%'); i != std::string::npos && i + 1 < format.size(); i = format.find('%', i)) {
        if (format[i + 1] == '%') {
            i += 2;
            continue;
        }
        size_t end = format.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", i + 1);
        while (end != std::string::npos && (format[end] == 'l' || format[end] == 'h')) ++end;
        if (end == std::string::npos) break;
        out.push_back(format.substr(i, end - i + 1));
        i = end + 1;
    }
    return out;
}

TEST_F(Satellites, BothHoldTheSameResourcesUnderTheSameNumbers)
{
    const std::set<ResourceKey> inEnglish = keysOf(english), inFrench = keysOf(french);
    EXPECT_GT(inEnglish.size(), 200u) << "the whole English library is read";
    for (const ResourceKey& key : inEnglish)
        EXPECT_TRUE(inFrench.count(key)) << "missing in QCRCFR32: type " << std::get<0>(key) << ", " << std::get<1>(key);
    for (const ResourceKey& key : inFrench)
        EXPECT_TRUE(inEnglish.count(key)) << "missing in Navres32: type " << std::get<0>(key) << ", " << std::get<1>(key);
}

TEST_F(Satellites, EveryTranslatedFormatTakesTheSameArguments)
{
    for (const Win32Resource& r : win32ModuleResources(english)) {
        if (r.typeName || r.type != 6 || r.name) continue;
        const std::string original = text(english, r.id), translated = text(french, r.id);
        EXPECT_EQ(conversions(translated), conversions(original))
            << "string " << r.id << ": \"" << win32AnsiToUtf8(original) << "\" / \"" << win32AnsiToUtf8(translated) << '"';
    }
}

TEST_F(Satellites, TheFrenchLibrarySpeaksFrench)
{
    struct Case {
        UINT id;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {IDS_NAV_MODE_FUNCTION, "By function", "Par fonction"},
        {IDS_NAV_MODE_SEARCH, "Search %s", "Rechercher %s"},
        {IDS_NAV_SEARCH_LABEL, "Search", "Rechercher"},
        {IDS_NAV_DOC_NONE, "No documents", "Aucun document"},
        {IDS_NAV_QUANTITY_TITLE_BOX, "Quantity", "Quantit\xE9"},
        {IDS_NAV_HELP_ITEM, "&Help", "&Aide"},
        {IDS_NAV_REFERENCE_COLUMN, "Part number", "R\xE9" "f\xE9rence"},
        {IDS_NAV_DESIGNATION_TITLE, "Designation", "D\xE9signation"},
        {IDS_NAV_QUANTITY_TITLE, "Qty", "Qt\xE9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(english, c.id), c.english) << c.id;
        EXPECT_EQ(text(french, c.id), c.french) << c.id;
    }
    HMENU menu = ::LoadMenu(french, MAKEINTRESOURCE(IDR_NAV_MAIN_MENU));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> titles;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        char title[64] = {};
        ::GetMenuString(menu, UINT(i), title, sizeof title, MF_BYPOSITION);
        titles.push_back(title);
    }
    ::DestroyMenu(menu);
    EXPECT_EQ(titles, (std::vector<std::string>{"&Fichier", "&Edition", "&Affichage", "&Navigation",
                                                "&R\xE9sultats", "&Outils", "&?"}));
}

INT_PTR CALLBACK plainDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(Satellites, EveryDialogShowsItsTextsWhole)
{
    // The pages and forms are child templates: they are made inside a window of their own.
    HWND parent = ::CreateWindow("Static", "", WS_POPUP, 0, 0, 800, 600, NULL, NULL, NULL, NULL);
    ASSERT_NE(parent, nullptr);
    for (HMODULE module : {english, french}) {
        for (const Win32Resource& r : win32ModuleResources(module)) {
            if (r.typeName || r.type != 5) continue;
            SCOPED_TRACE((module == french ? "QCRCFR32 dialog " : "Navres32 dialog ") + keyPart(r.id, r.name));
            HWND dialog = ::CreateDialogIndirectParam(module, static_cast<LPCDLGTEMPLATE>(r.data), parent,
                                                      plainDialog, 0);
            ASSERT_NE(dialog, nullptr);
            expectTextsFit(dialog);
            ::DestroyWindow(dialog);
        }
    }
    ::DestroyWindow(parent);
}

} // namespace
