// Module contexts: one for the program and one for a library that keeps its own, made
// current at that library's entry points; the resource handle and the extension libraries
// belong to the current context.
#include <gtest/gtest.h>

#include <functional>

#include "afxwin.h"

extern "C" AFX_MODULE_STATE* contextLibraryOwnState();
extern "C" void contextLibraryRun(void (*call)(void*), void* data);

namespace {
// Runs `body` inside the test library's context.
void inLibrary(const std::function<void()>& body)
{
    contextLibraryRun([](void* data) { (*static_cast<const std::function<void()>*>(data))(); },
                      const_cast<std::function<void()>*>(&body));
}

std::vector<HMODULE> listed()
{
    std::vector<HMODULE> modules;
    for (CDynLinkLibrary* l = AfxGetModuleState()->m_pFirstLibrary; l != NULL; l = l->m_pNextDLL)
        modules.push_back(l->m_hModule);
    return modules;
}

HMODULE handle(UINT_PTR value) { return reinterpret_cast<HMODULE>(value); }
} // namespace

TEST(ModuleContext, ProgramAndLibraryEachHaveOne)
{
    AFX_MODULE_STATE* program = AfxGetModuleState();
    EXPECT_EQ(program, AfxGetAppModuleState());
    EXPECT_EQ(program, AfxGetStaticModuleState()) << "the program's own context is the program's";
    EXPECT_FALSE(program->m_bDLL);
    AFX_MODULE_STATE* library = contextLibraryOwnState();
    EXPECT_NE(library, program);
    EXPECT_TRUE(library->m_bDLL);
    EXPECT_EQ(contextLibraryOwnState(), library) << "the same context on every entry";
    EXPECT_EQ(AfxGetModuleState(), program) << "leaving the entry point restores the caller's";
    AFX_MODULE_STATE* seen = nullptr;
    inLibrary([&] {
        seen = AfxGetModuleState();
        // Nested: the program's code called back from the library makes its own current.
        AFX_MANAGE_STATE(AfxGetAppModuleState());
        EXPECT_EQ(AfxGetModuleState(), program);
    });
    EXPECT_EQ(seen, library) << "code called from the library runs in the library's context";
    EXPECT_EQ(AfxGetModuleState(), program);
}

TEST(ModuleContext, ResourceHandleBelongsToTheCurrentContext)
{
    HINSTANCE before = AfxGetModuleState()->m_hCurrentResourceHandle;
    AfxSetResourceHandle(handle(0x990000));
    inLibrary([] {
        EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, nullptr);
        AfxSetResourceHandle(handle(0x770000));
        EXPECT_EQ(AfxGetResourceHandle(), handle(0x770000));
    });
    EXPECT_EQ(AfxGetResourceHandle(), handle(0x990000));
    inLibrary([] { EXPECT_EQ(AfxGetResourceHandle(), handle(0x770000)) << "kept by the library's context"; });
    inLibrary([] { AfxSetResourceHandle(NULL); });
    AfxSetResourceHandle(before);
}

TEST(ModuleContext, ExtensionLibrariesJoinTheCurrentContextAndLeaveEveryOne)
{
    AFX_EXTENSION_MODULE shared = {}, other = {};
    AfxInitExtensionModule(shared, handle(0x110000));
    AfxInitExtensionModule(other, handle(0x220000));
    new CDynLinkLibrary(shared);
    inLibrary([&] {
        EXPECT_TRUE(listed().empty()) << "the program's objects are not in the library's list";
        new CDynLinkLibrary(shared);
        new CDynLinkLibrary(other);
        EXPECT_EQ(listed(), (std::vector<HMODULE>{handle(0x220000), handle(0x110000)}));
    });
    EXPECT_EQ(listed(), (std::vector<HMODULE>{handle(0x110000)}));
    // Unloading a library removes its objects from every context.
    AfxTermExtensionModule(shared);
    EXPECT_TRUE(listed().empty());
    inLibrary([] { EXPECT_EQ(listed(), (std::vector<HMODULE>{handle(0x220000)})); });
    // bAll empties the current context only.
    new CDynLinkLibrary(other);
    AfxTermExtensionModule(other, TRUE);
    EXPECT_TRUE(listed().empty());
    inLibrary([] { EXPECT_EQ(listed(), (std::vector<HMODULE>{handle(0x220000)})); });
    AfxTermExtensionModule(other);
    inLibrary([] { EXPECT_TRUE(listed().empty()); });
}
