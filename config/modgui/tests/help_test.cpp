// The model's help: help type 2 a dialog of the model's and characteristics' help texts,
// type 3 the model's help file handed to the help viewer, other types nothing.
#include <fstream>
#include <unistd.h>

#include <win32/htmlhelp.h>

#include "model_ui_fixture.h"
#include "modcor/modcor.h"

using namespace modgui_test;

namespace {

std::string helpShown;
std::vector<std::string> viewerCalls;

// At the first idle moment of the help dialog's loop: its text read, the dialog closed.
void readAndClose(void*)
{
    HWND dialog = GetActiveWindow();
    if (!dialog || !helpShown.empty()) return;
    helpShown = windowText(GetDlgItem(dialog, 1010));
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
}

BOOL recordViewer(HWND, const char* hostPath, UINT command, DWORD_PTR)
{
    viewerCalls.push_back(std::string(hostPath) + "#" + std::to_string(command));
    return TRUE;
}

class Help : public HandModel {
protected:
    void openWith(WORD type, const char* file = "")
    {
        b.help(10, "Pick a letter.");
        adjust = [type, file, this](ModelDescr& d) {
            d.helpType = type;
            d.helpFile = file;
            info.helpText = "The model.";
            d.info = &info;
        };
        open(2);
    }
    ModelDescrInfo info{"", "", 0, "Model", "", "", 0};
};

} // namespace

TEST_F(Help, TypeTwoShowsTheHelpTextsInADialog)
{
    openWith(2);
    EXPECT_EQ(IHM_ModelHasHelp(kSession), 1u);
    const char* text = nullptr;
    ASSERT_EQ(IHM_GetHelpModel(id, 10, &text), 1u);
    EXPECT_STREQ(text, "Pick a letter.");
    helpShown.clear();
    Win32IdleHook previous = win32SetIdleHook(readAndClose, nullptr);
    EXPECT_EQ(IHM_CreateHelp(kSession, id, nullptr), 1u);
    win32SetIdleHook(previous, nullptr);
    EXPECT_EQ(helpShown, "The model.\r\n\r\ncaract10: Pick a letter.");
}

TEST_F(Help, TypeThreeOpensTheHelpFileAndOtherTypesNothing)
{
    const std::string file = testing::TempDir() + "modgui_help_" + std::to_string(getpid()) + ".hlp";
    std::ofstream(file) << "help";
    openWith(3, file.c_str());
    EXPECT_EQ(IHM_ModelHasHelp(kSession), 1u);
    viewerCalls.clear();
    Win32HelpHook previous = win32SetWinHelpHook(recordViewer);
    EXPECT_EQ(IHM_CreateHelp(kSession, id, nullptr), 1u);
    win32SetWinHelpHook(previous);
    ASSERT_EQ(viewerCalls.size(), 1u);
    EXPECT_EQ(viewerCalls[0], file + "#" + std::to_string(HELP_CONTENTS));
    EXPECT_EQ(IHM_CreateHelp(kSession + 1, id, nullptr), 0u) << "another session";
    std::remove(file.c_str());
    IHM_CloseModel(id);
    MODCOR_FreeAll(kSession);
    openWith(1);
    EXPECT_EQ(IHM_ModelHasHelp(kSession), 0u);
    EXPECT_EQ(IHM_CreateHelp(kSession, id, nullptr), 0u);
}
