// Per-client state: one state object per module context that called the init, the
// fallback for every other context, and the switch to the library's own resources.
#include <gtest/gtest.h>

#include <functional>

#include "widgetry/widgetry_state.h"

extern "C" void clientLibraryRun(void (*call)(void*), void* data);

namespace {
void inClientLibrary(const std::function<void()>& body)
{
    clientLibraryRun([](void* data) { (*static_cast<const std::function<void()>*>(data))(); },
                     const_cast<std::function<void()>*>(&body));
}

// A module context of its own for one test, current while the test runs, so that no test
// sees another's state object.
class StateTest : public ::testing::Test {
protected:
    AFX_MODULE_STATE context{};
    AFX_MAINTAIN_STATE2 current{&context};
};

HMODULE widgetryModule() { return GetModuleHandle("widgetry"); }
} // namespace

TEST_F(StateTest, ContextWithoutInitUsesTheSharedFallback)
{
    EXPECT_EQ(widgetry::GetWidgetryState(), nullptr);
    EXPECT_EQ(GetWidgetryHierImages(), nullptr);
    EXPECT_EQ(*widgetry::DefaultCellFormat(), 0u);
    EXPECT_EQ(*widgetry::PendingChildFrame(), -1);
    EXPECT_TRUE(*widgetry::ChildMenuPending());
    EXPECT_EQ(*widgetry::TipButton(), -1);
    EXPECT_EQ(*widgetry::PaletteBars(), 0);
    // Another context without init shares the same fields.
    AFX_MODULE_STATE other{};
    UINT* here = widgetry::DefaultCellFormat();
    AFX_MANAGE_STATE(&other);
    EXPECT_EQ(widgetry::DefaultCellFormat(), here);
}

TEST_F(StateTest, EachContextThatCalledTheInitHasItsOwnState)
{
    CWidgetryDynLinkLibrary* mine = InitWidgetryDll();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->m_hModule, widgetryModule());
    EXPECT_FALSE(mine->m_bSystem);
    EXPECT_TRUE(mine->IsKindOf(RUNTIME_CLASS(CWidgetryDynLinkLibrary)));
    EXPECT_STREQ(RUNTIME_CLASS(CWidgetryDynLinkLibrary)->m_lpszClassName, "CWidgetryDynLinkLibrary");
    EXPECT_EQ(*widgetry::DefaultCellFormat(), 32u);
    EXPECT_EQ(GetWidgetryHierImages(), &mine->m_hierImages);
    // The accessors answer this context's fields; a second init changes nothing.
    *widgetry::PaletteBars() = 4;
    *widgetry::WindowMenuPos() = 2;
    EXPECT_EQ(InitWidgetryDll(), mine);
    EXPECT_EQ(mine->m_nPaletteBars, 4);
    EXPECT_EQ(*widgetry::WindowMenuPos(), 2);

    CWidgetryDynLinkLibrary* client = nullptr;
    inClientLibrary([&] {
        client = InitWidgetryDll();
        EXPECT_EQ(widgetry::GetWidgetryState(), client);
        EXPECT_EQ(*widgetry::PaletteBars(), 0);
    });
    EXPECT_NE(client, nullptr);
    EXPECT_NE(client, mine);
    EXPECT_EQ(widgetry::GetWidgetryState(), mine);
    inClientLibrary([&] { EXPECT_EQ(InitWidgetryDll(), client); });
    delete mine;  // leaves the context's list
    EXPECT_EQ(widgetry::GetWidgetryState(), nullptr);
}

TEST_F(StateTest, SystemLibrariesAndOtherModulesAreSkipped)
{
    AFX_EXTENSION_MODULE system = {TRUE, widgetryModule(), widgetryModule(), nullptr, nullptr};
    AFX_EXTENSION_MODULE other = {TRUE, reinterpret_cast<HMODULE>(0x510000), nullptr, nullptr, nullptr};
    CDynLinkLibrary* a = new CDynLinkLibrary(system, TRUE);
    CDynLinkLibrary* b = new CDynLinkLibrary(other);
    EXPECT_EQ(widgetry::GetWidgetryState(), nullptr);
    CWidgetryDynLinkLibrary* state = InitWidgetryDll();
    EXPECT_EQ(widgetry::GetWidgetryState(), state);
    delete state;
    delete a;
    delete b;
}

TEST_F(StateTest, ChildFrameListOwnsItsEntries)
{
    CWidgetryDynLinkLibrary* state = InitWidgetryDll();
    auto* entry = new ChildFrameEntry;
    entry->strTitle = "Synoptique";
    widgetry::ChildFrames()->Add(entry);
    state->m_childFrames.Add(nullptr);  // a null entry is skipped
    EXPECT_EQ(state->m_childFrames.GetEntry(0), entry);
    delete state;  // deletes the entry (the leak checker of the asan build would tell)
}

TEST_F(StateTest, ResourceSwitchRoundTrips)
{
    // A client's context has its program's resources (a NULL handle could not be switched
    // back to: NULL asks for the library's own).
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x610000));
    HINSTANCE before = AfxGetResourceHandle();
    // Without state: null changes nothing and still answers the handle.
    EXPECT_EQ(widgetry::SwitchWidgetryResources(NULL), before);
    EXPECT_EQ(AfxGetResourceHandle(), before);

    InitWidgetryDll();
    HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
    EXPECT_EQ(previous, before);
    EXPECT_EQ(AfxGetResourceHandle(), widgetryModule());
    EXPECT_EQ(widgetry::SwitchWidgetryResources(NULL), widgetryModule()) << "switching twice changes nothing";
    CString text;
    EXPECT_TRUE(text.LoadString(9000));
    EXPECT_EQ(text, "Bienvenue !");
    widgetry::SwitchWidgetryResources(previous);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // A handle given is made current as it is.
    EXPECT_EQ(widgetry::SwitchWidgetryResources(reinterpret_cast<HINSTANCE>(0x530000)), before);
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(0x530000));
    delete widgetry::GetWidgetryState();
}

TEST(StateExports, InitAndImagesAreBoundByOrdinal)
{
    HMODULE module = GetModuleHandle("widgetry");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(1))),
              reinterpret_cast<void*>(&InitWidgetryDll));
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(120))),
              reinterpret_cast<void*>(&GetWidgetryHierImages));
}
