// The consultation routine with a scripted navigator window: the parameter string's
// settings file and switches, the launch flags, modality and the owner window, the
// interface keywords and modes, modeless windows and the window check, and the defaults
// when no window is registered.
#include "cnavi/cnavi_exports.h"
#include "cnavi/mode_interface.h"
#include "core_fixture.h"
#include "scripted_window.h"

namespace {

class Consultation : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The caller's window is the active one when it asks for a consultation.
        caller = ::CreateWindowEx(0, "STATIC", "caller", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
        ::SetActiveWindow(caller);
        session = CNAVIM_Open();
    }
    void TearDown() override
    {
        CNAVIM_Close(session);
        ::DestroyWindow(caller);
        CoreTest::TearDown();
    }
    WindowScript& seen() { return ScriptedWindow::script(); }

    ScriptedWindow::Registration scripted;
    HWND caller = NULL;
    LONG session = 0;
};

TEST_F(Consultation, TheParameterNamesTheSettingsFileAndCarriesTheSwitches)
{
    writeSettings("CAT.INI", "[PARAM]\nMODAL=1\n");
    struct Case {
        const char* parameter;
        const char* file;
        bool parent;
        WORD flags;  // launch flags after the call, from 1
    };
    const Case cases[] = {
        {"cat", "CAT.INI", true, 1},
        {"cat /nomodal", "CAT.INI", false, 1},
        {"cat /nomodal /c", "CAT.INI", false, 2},
        {"cat /c /nomodal", "CAT.INI", false, 2},
        {"/C cat", "CAT.INI", true, 2},
        {"my cat", "MYCAT.INI", true, 1},
        {"cat.ini", "CAT.INI", true, 1},  // ".INI" only when it is missing
        {"  ", "CNAVI.INI", true, 1},
    };
    for (const Case& c : cases) {
        const LONG fresh = CNAVIM_Open();
        seen() = WindowScript();
        seen().endCode = 7;
        EXPECT_EQ(CNAVIM_CsltParam(fresh, c.parameter), 7) << c.parameter;
        CNAVIM_Close(fresh);
        EXPECT_EQ(seen().iniFile, c.file) << c.parameter;
        EXPECT_EQ(seen().hadParent, c.parent) << c.parameter;
        EXPECT_EQ(seen().flags, c.flags) << c.parameter;
    }
}

TEST_F(Consultation, ModalityComesFromTheSettingsUnlessSwitchedOff)
{
    writeSettings("FREE.INI", "[PARAM]\nMODAL=0\n");
    EXPECT_EQ(CNAVIM_CsltParam(session, "free"), 1);
    EXPECT_FALSE(seen().hadParent) << "a plain consultation that is not modal has no owner";
    EXPECT_EQ(CNAVIM_Configure(session, nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(seen().hadParent) << "a configuration keeps its owner";
    EXPECT_EQ(seen().configureMode, 1u);
}

TEST_F(Consultation, TheInterfaceKeywordChoosesTheCatalogueInterface)
{
    struct Case {
        const char* keyword;
        DWORD mode;
    };
    const Case cases[] = {{"newlog", 1282}, {"Discover", 1281}, {"STD_NEWLOG", 1283}, {"STANDARD", 1280},
                          {"other", 1280}};
    for (const Case& c : cases) {
        const LONG fresh = CNAVIM_Open();
        writeSettings("IFACE.INI", std::string("[PARAM]\nCATX_INTERFACE=") + c.keyword + "\n");
        CNAVIM_CsltParam(fresh, "iface");
        EXPECT_EQ(seen().catalogueInterface, c.mode) << c.keyword;
        CNAVIM_Close(fresh);
    }
    writeSettings("IFACE.INI", "[PARAM]\nCATX_INTERFACE=NEWLOG\n");
    ASSERT_EQ(CNAVIM_SetModeInterface(session, 1281), 1);
    CNAVIM_CsltParam(session, "iface");
    EXPECT_EQ(seen().catalogueInterface, 1281u) << "a mode the caller set is kept";
}

TEST_F(Consultation, TheInterfaceModesAreNarrowedBeforeTheWindowOpens)
{
    const DWORD options = CModeInterface::kAllResultOptions;
    CNAVIM_SetView(session, 0x8FFFFFFF);
    CNAVIM_Configure(session, nullptr, nullptr, nullptr);
    EXPECT_EQ(seen().modes & (0x400 | options), 0u) << "a configuration has no result list";
    EXPECT_EQ(seen().modes | 0x400 | options, 0x8FFFFFFFu) << "the other bits stay";

    CNAVIM_SetView(session, 0x8FFFFFFF);
    CNAVIM_SetMode(session, 1);
    CNAVIM_Consultation(session);
    EXPECT_EQ(seen().modes & (0x800 | 0x1000 | 0x2000), 0u) << "bit 0 of the launch flags: three options off";
    EXPECT_EQ(seen().modes & 0x400, 0x400u);

    CNAVIM_SetView(session, 0x8FFFFFFF & ~0x400u);
    CNAVIM_SetMode(session, 0);
    CNAVIM_Consultation(session);
    EXPECT_EQ(seen().modes & options, 0u) << "without the result list, none of its options";
}

TEST_F(Consultation, AModelessWindowStaysOpenAndBlocksANewConsultation)
{
    ASSERT_EQ(CNAVIM_SetMode(session, 4), 1);
    EXPECT_EQ(CNAVIM_Consultation(session), 1);
    EXPECT_EQ(seen().windowsMade, 1);
    EXPECT_EQ(CNAVIM_IsCatalogueActive(session), 1);
    EXPECT_EQ(CNAVIM_Consultation(session), -6);
    EXPECT_EQ(CNAVIM_AssistDPM(session), -1) << "not refused: no market CI in the default bases";
    EXPECT_EQ(seen().windowsMade, 1);
}

TEST_F(Consultation, AModalConsultationForgetsItsWindowAndAConfigurationKeepsIt)
{
    seen().endCode = 3;
    EXPECT_EQ(CNAVIM_Consultation(session), 3);
    EXPECT_TRUE(seen().wasMainWindow) << "the library's main window while it ran";
    EXPECT_EQ(cnaviApp()->m_pMainWnd, nullptr) << "forgotten with the window";
    EXPECT_EQ(CNAVIM_IsCatalogueActive(session), 0);
    EXPECT_EQ(CNAVIM_Configure(session, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(CNAVIM_ActivateCatalogue(session), -8) << "kept, but a modal window has no handle after its run";
    EXPECT_NE(cnaviApp()->m_pMainWnd, nullptr) << "a configuration keeps its window";
    CNAVIM_Close(session);
    EXPECT_EQ(cnaviApp()->m_pMainWnd, nullptr) << "closing the session forgets it";
    session = CNAVIM_Open();
}

TEST(ConsultationWithoutWindow, EndsAtOnceWithTheStateWord)
{
    // The library registers its navigator window when it loads: this is the core alone.
    struct NoWindow {
        NoWindow() { cnavi::RegisteredParts().createNavigatorWindow = nullptr; }
        ~NoWindow() { cnavi::RegisteredParts().createNavigatorWindow = registered; }
        cnavi::NavigatorWindow* (*registered)(CConfigur&, CWnd*) = cnavi::RegisteredParts().createNavigatorWindow;
    } noWindow;
    const LONG session = CNAVIM_Open();
    EXPECT_EQ(CNAVIM_Consultation(session), 1);
    EXPECT_EQ(CNAVIM_Configure(session, "GH", nullptr, nullptr), 1);
    CNAVIM_SetMode(session, 4);
    EXPECT_EQ(CNAVIM_Consultation(session), 0) << "no modeless window could be made";
    EXPECT_EQ(CNAVIM_Consultation(session), 0) << "and nothing is open to wait for";
    EXPECT_EQ(CNAVIM_PnbConfigure(session, "AB", "123"), 2) << "no result builder";
    EXPECT_EQ(CNAVIM_Update(session, nullptr), -3) << "an empty list";
    CNAVIM_Close(session);
}

} // namespace
