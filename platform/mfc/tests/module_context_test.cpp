// Module contexts: one for the program and one for a library that keeps its own, made
// current at that library's entry points; the resource handle and the extension libraries
// belong to the current context.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "afxwin.h"
#include "module_state.h"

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

// The module found for an address is the one dladdr names, for the program, this library,
// the C library, a library loaded after the first question (the table of loaded objects is
// read again) and the same library loaded once more after it was unloaded; an address in
// no module (the stack) has none.
TEST(ModuleContext, ModuleOfAnAddressFollowsLoadsAndUnloads)
{
    auto dladdrBase = [](const void* address) -> const void* {
        Dl_info info;
        return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
    };
    int onTheStack = 0;
    EXPECT_EQ(mfc::moduleContaining(&onTheStack), nullptr);
    EXPECT_EQ(mfc::moduleContaining(nullptr), nullptr);
    for (int round = 0; round < 2; ++round) {
        void* library = dlopen("libthread_db.so.1", RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        const struct {
            const char* what;
            const void* address;
        } cases[] = {
            {"the program", reinterpret_cast<const void*>(&inLibrary)},
            {"the class library", reinterpret_cast<const void*>(&AfxGetModuleState)},
            {"the C library", reinterpret_cast<const void*>(&dladdr)},
            {"a library loaded now", dlsym(library, "td_init")},
        };
        for (const auto& c : cases) {
            ASSERT_NE(c.address, nullptr) << c.what;
            EXPECT_NE(mfc::moduleContaining(c.address), nullptr) << c.what << " (round " << round << ")";
            EXPECT_EQ(mfc::moduleContaining(c.address), dladdrBase(c.address)) << c.what << " (round " << round << ")";
        }
        dlclose(library);
    }
}

// Libraries ask for their module while they are unloaded at the program's end, after the
// thread's own objects are gone; the answer is still the right one. (The end is a child
// process's, so that this test's own process goes on.)
TEST(ModuleContext, ModuleOfAnAddressIsFoundAtTheProgramsEnd)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        (void)mfc::moduleContaining(reinterpret_cast<const void*>(&AfxGetModuleState));
        std::atexit([] {
            Dl_info info;
            const void* address = reinterpret_cast<const void*>(&AfxGetModuleState);
            const bool same = dladdr(address, &info) != 0 && mfc::moduleContaining(address) == info.dli_fbase;
            _exit(same ? 0 : 3);
        });
        exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
