// Extension libraries: the list's order (newest first, system libraries last), removal at
// termination, and resources found in the library that owns them when the caller's
// resource module lacks them.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace {
BOOL WINAPI testEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }
HINSTANCE testModule()
{
    static HINSTANCE instance = win32RegisterModule((const void*)&testEntry, testEntry, nullptr, 0);
    return instance;
}

std::vector<HMODULE> listed()
{
    std::vector<HMODULE> modules;
    for (CDynLinkLibrary* l = AfxGetFirstExtensionLibrary(); l != NULL; l = l->m_pNextDLL) modules.push_back(l->m_hModule);
    return modules;
}
} // namespace

TEST(ExtensionLibrary, ListOrderAndTermination)
{
    AFX_EXTENSION_MODULE first = {}, second = {}, system = {};
    AfxInitExtensionModule(first, reinterpret_cast<HMODULE>(0x10));
    AfxInitExtensionModule(second, reinterpret_cast<HMODULE>(0x20));
    AfxInitExtensionModule(system, reinterpret_cast<HMODULE>(0x30));
    new CDynLinkLibrary(system, TRUE);
    new CDynLinkLibrary(first);
    new CDynLinkLibrary(second);
    EXPECT_EQ(listed(), (std::vector<HMODULE>{reinterpret_cast<HMODULE>(0x20), reinterpret_cast<HMODULE>(0x10),
                                              reinterpret_cast<HMODULE>(0x30)}));
    EXPECT_TRUE(AfxGetFirstExtensionLibrary()->IsKindOf(RUNTIME_CLASS(CDynLinkLibrary)));
    AfxTermExtensionModule(first);
    EXPECT_EQ(listed(), (std::vector<HMODULE>{reinterpret_cast<HMODULE>(0x20), reinterpret_cast<HMODULE>(0x30)}));
    AfxTermExtensionModule(first, TRUE);
    EXPECT_TRUE(listed().empty());
}

TEST(ExtensionLibrary, ResourcesAreFoundInTheLibraryThatOwnsThem)
{
    // The caller's own resource module has no strings; the library that has them is an
    // extension library.
    HINSTANCE owner = testModule();
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x99));
    AFX_EXTENSION_MODULE library = {};
    AfxInitExtensionModule(library, owner);
    CDynLinkLibrary* link = new CDynLinkLibrary(library);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(100), RT_STRING), owner);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(999), RT_STRING), reinterpret_cast<HINSTANCE>(0x99))
        << "a resource nobody has: the caller's resource module";
    CString text;
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "Bonjour \xE0 tous");
    delete link;
    AfxSetResourceHandle(NULL);
}
