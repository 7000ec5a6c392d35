// The navigator window as a program opens it: through the exports, from a process whose
// own resources are another module (the main program's are its satellite library), so the
// navigator's templates, menus and texts are found only in the navigator's own context.
#include "window_fixture.h"

#include "cnavi/cnavi_exports.h"
#include "cnavi/hier_view.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "dialog_driver.h"

using namespace cnavi;

namespace {

class ExportsWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The caller's resources hold none of the navigator's.
        callerResources_ = AfxGetResourceHandle();
        AfxSetResourceHandle(::GetModuleHandle(nullptr));
    }
    void TearDown() override
    {
        if (session_ > 0) CNAVIM_Close(session_);
        AfxSetResourceHandle(callerResources_);
        WindowTest::TearDown();
    }

    // A session over the markets of the fixture, its settings file in the Windows folder
    // naming the English satellite library, as the main program's settings do.
    void openSession()
    {
        writeSettings();
        char folder[4096] = {};
        ::GetWindowsDirectory(folder, sizeof folder);
        write(std::string(folder) + "/NAVCTX.INI", read(iniFile) + "\n[PARAM]\nRESOURCE=NAVRES\n");
        session_ = CNAVIM_Open();
        ASSERT_GT(session_, 0);
        ASSERT_EQ(CNAVIM_SetTask(session_, "navctx"), 1);
    }

    LONG session_ = 0;

private:
    HINSTANCE callerResources_ = nullptr;
};

struct SeenWindow {
    bool frame = false, hierarchy = false, mainView = false, menu = false;
};

TEST_F(ExportsWindowTest, ConfigureShowsTheWindowWithItsPanesWhateverTheCallersResources)
{
    openSession();
    SeenWindow seen;
    DialogDriver driver({[&](HWND dialog) {
        auto* window = dynamic_cast<CCatalogueDialog*>(CWnd::FromHandlePermanent(dialog));
        if (window != nullptr) {
            seen.frame = window->GetFrame() != nullptr;
            seen.hierarchy = window->GetHierView() != nullptr;
            seen.mainView = window->GetMainView() != nullptr;
            seen.menu = ::GetMenu(dialog) != nullptr;
        }
        ::PostMessage(dialog, WM_COMMAND, kCmdExit, 0);
    }});
    const LONG end = CNAVIM_Configure(session_, nullptr, nullptr, nullptr);
    EXPECT_NE(end, -1) << "the window was made";
    EXPECT_EQ(driver.remaining(), 0u) << "the window was shown";
    EXPECT_EQ(driver.overrun(), 0);
    EXPECT_TRUE(seen.frame);
    EXPECT_TRUE(seen.hierarchy) << "the hierarchy pane's form template comes from the satellite library";
    EXPECT_TRUE(seen.mainView);
    EXPECT_TRUE(seen.menu);
}

TEST_F(ExportsWindowTest, TheCallersResourceHandleIsItsOwnAgainAfterTheCall)
{
    openSession();
    const HINSTANCE own = ::GetModuleHandle(nullptr);
    DialogDriver driver({DialogDriver::press(kCmdExit)});
    CNAVIM_Configure(session_, nullptr, nullptr, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), own) << "the navigator's context ends with its call";
    char name[64] = {};
    CNAVI_GetResourceName(name);
    EXPECT_STREQ(name, "NAVRES32.DLL");
}

} // namespace
