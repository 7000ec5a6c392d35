// The product-code tree over the navigator's sample installation: brands KR and AS, each
// with its hierarchy file (tests/data/pm3) in the installation folder. Brand codes have two
// characters and the sample catalogue's code three (ASI), so the tree's own questions find
// no catalogue; the catalogue questions are asked with ASI directly (pm3_catalogue_test).
#pragma once

#include "cnavi/configur.h"
#include "cnavi/list_pm3_hier.h"
#include "cnavi/program_start.h"

#include "sample_installation.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class Pm3Tree : public ::testing::Test {
protected:
    void SetUp() override
    {
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        install = (scratch.path() / "install").string();
        std::string error;
        ASSERT_TRUE(installNavigatorSamples(install, windows, error)) << error;
        for (const char* file : {"asi_pm3.ini", "kr_pm3.ini"})
            std::filesystem::copy_file(std::string(BUSPLAN_TEST_DATA_DIR) + "/pm3/" + file, install + "/" + file);
        setting("BRANDS", "CODES", "KR,AS");
        setting("BRANDS", "KR", "Krona");
        setting("BRANDS", "AS", "AS-Interface components");
        setting("PM3", "KR", " kr_pm3.ini , ART ");
        setting("PM3", "AS", "asi_pm3.ini,ART");
        setting("DELAY", "NEW", "new");
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Hierarchie", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 600), nullptr, 0));
    }
    void TearDown() override
    {
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
        cnavi::SetNavigatorResources(nullptr);
        if (resources) ::FreeLibrary(resources);
    }
    static void setting(const char* section, const char* key, const char* value)
    {
        ::WritePrivateProfileString(section, key, value, "CNAVI.INI");
    }
    bool create(cnavi::CListPM3Hier& tree)
    {
        return tree.Create(&settings, CRect(0, 0, 300, 600), 116, &parent) && tree.ShowWindow(SW_SHOW) >= 0;
    }
    // The texts of an item's children, joined by '|'.
    static std::string childTexts(const cnavi::CListPM3Hier& tree, int item)
    {
        CWordArray children;
        tree.GetItems(children, item, LHG_CHILDREN);
        std::string texts;
        for (INT_PTR i = 0; i < children.GetSize(); ++i) {
            char text[128] = {};
            tree.GetItemText(children[i], text, sizeof text);
            texts += (i ? "|" : "") + std::string(text);
        }
        return texts;
    }
    static int root(const cnavi::CListPM3Hier& tree, int brand)
    {
        CWordArray roots;
        tree.GetItems(roots, -1, -1);
        int seen = 0;
        for (INT_PTR i = 0; i < roots.GetSize(); ++i)
            if (tree.GetItemInfo(LHQ_LEVEL, roots[i]) == 0 && seen++ == brand) return roots[i];
        return -1;
    }
    static void select(cnavi::CListPM3Hier& tree, int item)
    {
        tree.SelectItem(item);
        ASSERT_EQ(tree.GetItemId(tree.GetCurSel()), item);
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"pm3tree_"};
    std::string install;
    HINSTANCE resources = nullptr;
    CWnd parent;
    CConfigur settings;
};
