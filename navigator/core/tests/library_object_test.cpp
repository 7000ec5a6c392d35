// The library object: the window messages registered at load, its message map, and the
// help of every session.
#include "cnavi/cnavi_app.h"
#include "cnavi/cnavi_exports.h"
#include "cnavi/registered_messages.h"
#include "core_fixture.h"

#include <busplan/pipe_text.h>
#include <sys/stat.h>
#include <win32/htmlhelp.h>

#include <filesystem>

namespace {

TEST(LibraryObject, TheComponentMessagesAreRegisteredByName)
{
    struct Case {
        const char* name;
        UINT id;
    };
    const Case cases[] = {
        {"CellInfo", cnavi::msgCellInfo},
        {"SelChange", cnavi::msgSelChange},
        {"CellChange", cnavi::msgCellChange},
        {"GetEnumCell", cnavi::msgGetEnumCell},
        {"LHM_EXPAND", cnavi::msgHierExpand},
        {"LHM_COLLAPSE", cnavi::msgHierCollapse},
        {"LHM_NOTIFICATION", cnavi::msgHierNotification},
        {"tabdlg_SwitchFrom", cnavi::msgTabSwitchFrom},
        {"tabdlg_SwitchTo", cnavi::msgTabSwitchTo},
        {"IHM_CHANGE_CARACT", cnavi::msgIhmChangeCaract},
        {"IHM_CHANGE_ACC", cnavi::msgIhmChangeAcc},
        {"IHM_PRECEDENT", cnavi::msgIhmPrecedent},
        {"IHM_SUIVANT", cnavi::msgIhmSuivant},
        {"IHM_CARACT_GRAPHDBLCLK", cnavi::msgIhmCaractGraphDblClk},
    };
    for (const Case& c : cases) {
        EXPECT_GE(c.id, 0xC000u) << c.name;
        EXPECT_EQ(c.id, ::RegisterWindowMessage(c.name)) << c.name;
    }
}

class Help : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        calls().clear();
        previous = win32SetWinHelpHook(&Help::record);
    }
    void TearDown() override
    {
        win32SetWinHelpHook(previous);
        CoreTest::TearDown();
    }
    static BOOL record(HWND, const char* hostPath, UINT command, DWORD_PTR)
    {
        calls().push_back({hostPath, command});
        return TRUE;
    }
    struct Call {
        std::string file;
        UINT command;
    };
    static std::vector<Call>& calls()
    {
        static std::vector<Call> made;
        return made;
    }
    // The help command as a navigator window routes it to the application.
    static void pressHelp() { cnaviApp()->OnCmdMsg(ID_HELP, CN_COMMAND, nullptr, nullptr); }

    Win32HelpHook previous = nullptr;
};

TEST_F(Help, NothingHappensWithoutAHelpFile)
{
    writeSettings("NOHELP.INI", "[PARAM]\nRESOURCE=NAVRES\n[HELP]\nEXE=viewer\n");
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(session, "nohelp"), 1);
    pressHelp();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(boxes().empty());
    CNAVIM_Close(session);
}

TEST_F(Help, EachSessionShowsItsHelpFileLowerCased)
{
    write(at("navhelp.hlp"), "help");
    writeSettings("HELP1.INI", "[PARAM]\nRESOURCE=NAVRES\n[HELP]\nFILE=" + at("NAVHELP.HLP") + "\n");
    writeSettings("HELP2.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    const LONG first = CNAVIM_Open(), second = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(first, "help1"), 1);
    ASSERT_EQ(CNAVIM_SetTask(second, "help2"), 1);
    pressHelp();
    ASSERT_EQ(calls().size(), 1u) << "the session without a help file shows none";
    EXPECT_EQ(calls()[0].command, UINT(HELP_CONTENTS));
    EXPECT_EQ(std::filesystem::path(calls()[0].file).filename(), "navhelp.hlp");
    CNAVIM_Close(first);
    CNAVIM_Close(second);
}

TEST_F(Help, AHelpProgramGetsTheFileAsOneArgument)
{
    const std::string recording = at("arguments");
    ASSERT_EQ(mkfifo(recording.c_str(), 0600), 0);
    setenv("ARGUMENT_RECORDER_FILE", recording.c_str(), 1);
    writeSettings("HELPEXE.INI", "[PARAM]\nRESOURCE=NAVRES\n[HELP]\nEXE=" + std::string(ARGUMENT_RECORDER_PROGRAM) +
                                     "\nFILE=My Help\\Guide.HLP\n");
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(session, "helpexe"), 1);
    pressHelp();
    EXPECT_EQ(busplan::pipeText(recording), "my help\\guide.hlp\n");
    EXPECT_TRUE(calls().empty()) << "the help program, not the viewer";
    CNAVIM_Close(session);
}

} // namespace
