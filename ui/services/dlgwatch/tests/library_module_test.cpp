// The library set-up: one library object per module context that calls it, in that
// context's list of extension libraries, and the export bound by ordinal 1.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "dlgwatch/dlgwatch.h"

namespace {

HMODULE dlgwatchModule() { return GetModuleHandle("dlgwatch"); }

// The objects of this library in the current context's list.
std::vector<CDynLinkLibrary*> dlgwatchObjects()
{
    std::vector<CDynLinkLibrary*> found;
    for (CDynLinkLibrary* l = AfxGetModuleState()->m_pFirstLibrary; l != nullptr; l = l->m_pNextDLL)
        if (l->m_hModule == dlgwatchModule()) found.push_back(l);
    return found;
}

// A module context of the test's own, current while the test runs.
class LibraryModuleTest : public ::testing::Test {
protected:
    AFX_MODULE_STATE context{};
    AFX_MAINTAIN_STATE2 current{&context};
};

} // namespace

TEST_F(LibraryModuleTest, EachContextThatCallsTheInitJoinsOnce)
{
    ASSERT_NE(dlgwatchModule(), nullptr);
    EXPECT_TRUE(dlgwatchObjects().empty());
    CDynLinkLibrary* mine = InitDlgwatchDll();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->m_hModule, dlgwatchModule());
    EXPECT_EQ(mine->m_hResource, dlgwatchModule());
    EXPECT_FALSE(mine->m_bSystem);
    EXPECT_EQ(InitDlgwatchDll(), mine) << "a second call joins nothing more";
    EXPECT_EQ(dlgwatchObjects(), std::vector<CDynLinkLibrary*>{mine});

    CDynLinkLibrary* theirs = nullptr;
    {
        AFX_MODULE_STATE other{};
        AFX_MANAGE_STATE(&other);
        EXPECT_TRUE(dlgwatchObjects().empty()) << "another context has not joined yet";
        theirs = InitDlgwatchDll();
        ASSERT_NE(theirs, nullptr);
        EXPECT_NE(theirs, mine);
        EXPECT_EQ(dlgwatchObjects(), std::vector<CDynLinkLibrary*>{theirs});
        delete theirs;  // leaves that context's list
    }
    EXPECT_EQ(dlgwatchObjects(), std::vector<CDynLinkLibrary*>{mine});
    delete mine;
    EXPECT_TRUE(dlgwatchObjects().empty());
}

TEST_F(LibraryModuleTest, ASystemLibraryOfTheSameModuleIsNotTheOne)
{
    AFX_EXTENSION_MODULE system = {TRUE, dlgwatchModule(), dlgwatchModule(), nullptr, nullptr};
    CDynLinkLibrary* systemObject = new CDynLinkLibrary(system, TRUE);
    CDynLinkLibrary* mine = InitDlgwatchDll();
    EXPECT_NE(mine, systemObject);
    EXPECT_FALSE(mine->m_bSystem);
    delete mine;
    delete systemObject;
}

TEST(LibraryModuleExports, TheInitIsBoundByOrdinalOne)
{
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(dlgwatchModule(), MAKEINTRESOURCE(1))),
              reinterpret_cast<void*>(&InitDlgwatchDll));
}
