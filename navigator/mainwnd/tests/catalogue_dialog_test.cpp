// The navigator window: made by the core's window factory, its bars and frame placed by
// size, its start settings, its modes through every pane, its commands and totals, and its
// closing.
#include "window_fixture.h"

#include "cnavi/hier_view.h"
#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/navigator_places.h"
#include "cnavi/output_windows.h"
#include "cnavi/program_start.h"
#include "dialog_driver.h"
#include "message_boxes.h"
#include "navres_mainwnd_ids.h"

#include <widgetry/grid_wnd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace cnavi;

namespace {

TEST_F(WindowTest, TheFactoryMakesTheNavigatorWindowWithItsBarsAndFrame)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    ASSERT_NE(window.GetSafeHwnd(), nullptr);
    EXPECT_NE(window.GetFrame(), nullptr);
    EXPECT_NE(window.GetHierView(), nullptr);
    EXPECT_NE(window.GetMainView(), nullptr);
    EXPECT_EQ(window.GetToolBar().GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    EXPECT_EQ(window.GetStatusBar().GetDlgCtrlID(), int(CCatalogueDialog::kStatusBarId));
    EXPECT_EQ(settings.GetOwnerWindow(), &window);
    EXPECT_NE(menu(), nullptr) << "the menu bar of the satellite library";
    CString title;
    window.GetWindowText(title);
    EXPECT_EQ(title, "Catalogue Electronique") << "two markets: no market name";
    EXPECT_EQ(window.GetMode(), kModeFunction) << "no START: by function";
}

TEST_F(WindowTest, OneMarketNamesItselfInTheTitle)
{
    writeSettings("[PARAM]\nNAME=Navigator\n");
    setting("BASES", "CODES", "CD");
    CCatalogueDialog& window = createModeless();
    CString title;
    window.GetWindowText(title);
    EXPECT_EQ(title, "Navigator - Market CD");
}

TEST_F(WindowTest, BarsAndFrameShareTheClientArea)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    CRect outer, client;
    window.GetWindowRect(&outer);
    window.GetClientRect(&client);
    // An 800 x 600 client.
    window.SetWindowPos(nullptr, 0, 0, 800 + outer.Width() - client.Width(), 600 + outer.Height() - client.Height(),
                        SWP_NOZORDER | SWP_NOMOVE);
    window.GetClientRect(&client);
    ASSERT_EQ(client.Size(), CSize(800, 600));
    EXPECT_EQ(childRect(window.GetToolBar()), CRect(0, 0, 800, 38));
    EXPECT_EQ(childRect(window.GetStatusBar()), CRect(0, 578, 800, 600));
    EXPECT_EQ(childRect(*window.GetFrame()), CRect(0, 38, 800, 578));
}

TEST_F(WindowTest, AModelTextGivesTheFrameTheToolbarsPlace)
{
    writeSettings();
    settings.SetModelText("SYMBOL");
    settings.SetConfigureMode(2);
    CCatalogueDialog& window = createModeless();
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(childRect(*window.GetFrame()), CRect(0, 0, client.Width(), client.Height() - 22));
    EXPECT_FALSE(menuHolds(kCmdModeFunction)) << "Navigation and Results are gone";
    EXPECT_FALSE(menuHolds(kCmdModeResult));
}

TEST_F(WindowTest, TheWindowIsNeverSmallerThan700By480)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    window.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(700, 480));
}

TEST_F(WindowTest, EveryModeReachesTheToolbarAndThePanes)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    struct Case {
        UINT command;
        int mode;
        UINT button13;
    };
    const Case cases[] = {
        {kCmdModeProduct, kModeProduct, kCmdGoUp},        {kCmdModeRange, kModeRange, kCmdGoUp},
        {kCmdModeGuide, kModeGuide, kCmdGoUp},            {kCmdModePartNumber, kModePartNumber, 0},
        // Without a search made or a favourite kept the hierarchy view goes back to FUNCTION,
        // and the window follows it.
        {kCmdModeSearch, kModeFunction, kCmdGoUp},        {kCmdModeFavourite, kModeFunction, kCmdGoUp},
        {kCmdModeResult, kModeResult, kCmdRefine},        {kCmdModeFunction, kModeFunction, kCmdGoUp},
    };
    for (const Case& c : cases) {
        command(c.command);
        EXPECT_EQ(window.GetMode(), c.mode) << c.command;
        EXPECT_EQ(window.GetHierView()->GetNavigationMode(), DWORD(c.mode)) << c.command;
        EXPECT_EQ(window.GetToolBar().GetItemID(13), c.button13) << c.command;
        EXPECT_EQ(pane(0), "") << "pane 0 is emptied";
    }
}

// The panes that fill their forms (the hierarchy's combo and trees, the one document list)
// never scroll as forms, whatever their templates' sizes: no bars around a pane that holds
// one line.
TEST_F(WindowTest, TheFormPanesShowNoScrollBarsOfTheirOwn)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    for (const CSize size : {CSize(700, 480), CSize(700, 515), CSize(900, 640)}) {
        window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
        pump();
        CWnd* info = window.GetFrame()->GetInfoView();
        ASSERT_NE(info, nullptr);
        for (CWnd* pane : {info, static_cast<CWnd*>(window.GetHierView())}) {
            EXPECT_EQ(pane->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u)
                << pane->GetRuntimeClass()->m_lpszClassName << " at " << size.cx << " x " << size.cy;
        }
        CWnd* documents = info->GetDlgItem(CInfoView::kDocumentListId);
        ASSERT_NE(documents, nullptr);
        EXPECT_EQ(documents->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u) << "one line needs no bar";
    }
}

// The Navigation menu (and the result list's item) shows the current mode with a radio mark,
// whichever way the mode came; the View menu checks the hierarchy's details as its button.
TEST_F(WindowTest, TheMenusMarkTheCurrentModeAndTheDetails)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    const UINT modeItems[] = {kCmdModeFunction, kCmdModeProduct, kCmdModeRange, kCmdModeGuide,
                              kCmdModePartNumber, kCmdModeSearch, kCmdModeFavourite, kCmdModeResult};
    auto marked = [&](UINT id) {
        MENUITEMINFO info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_TYPE | MIIM_STATE;
        return ::GetMenuItemInfo(menu(), id, FALSE, &info) && (info.fType & MFT_RADIOCHECK) != 0 &&
               (info.fState & MFS_CHECKED) != 0;
    };
    for (UINT id : modeItems) EXPECT_EQ(marked(id), id == kCmdModeFunction) << "at start, " << id;
    for (UINT chosen : {kCmdModeProduct, kCmdModePartNumber, kCmdModeResult, kCmdModeFunction}) {
        command(chosen);
        for (UINT id : modeItems) EXPECT_EQ(marked(id), id == chosen) << "after " << chosen << ", " << id;
    }
    ASSERT_FALSE(window.GetHierView()->GetDetailFlag());
    EXPECT_FALSE(menuChecked(kCmdToggleDetail));
    command(kCmdToggleDetail);
    EXPECT_TRUE(window.GetHierView()->GetDetailFlag());
    EXPECT_TRUE(menuChecked(kCmdToggleDetail));
    command(kCmdToggleDetail);
    EXPECT_FALSE(menuChecked(kCmdToggleDetail));
}

// The bill of materials runs only with its program (XML/EXEBOM beside the navigator): without
// it the item is grey and the command leaves the window as it is, without a word.
TEST_F(WindowTest, TheBillOfMaterialsIsGreyWithoutItsProgram)
{
    char library[MAX_PATH] = {};
    ::GetModuleFileName(cnaviInstance(), library, sizeof library);
    const std::filesystem::path folder = std::filesystem::path(library).parent_path();
    std::ofstream(at("BOMPROG.EXE")) << "";
    const std::string present = std::filesystem::relative(at("BOMPROG"), folder).string();
    struct Case {
        std::string program;
        bool enabled;
    };
    for (const Case& c : {Case{"NOSUCHBOM", false}, Case{present, true}}) {
        SCOPED_TRACE(c.program);
        writeSettings("[XML]\nEXEBOM=" + c.program + "\n");
        CCatalogueDialog& window = createModeless();
        const UINT state = ::GetMenuState(menu(), kCmdLaunchBom, MF_BYCOMMAND);
        ASSERT_NE(state, UINT(-1));
        EXPECT_EQ((state & MF_GRAYED) == 0, c.enabled);
        if (!c.enabled) {
            command(kCmdLaunchBom);
            pump();
            EXPECT_TRUE(::IsWindow(window.GetSafeHwnd()) && window.IsWindowVisible());
            EXPECT_EQ(readSetting("XML", "NAMEBOM"), "<none>") << "nothing exported for it";
        }
        if (CCnaviApp* app = cnaviApp()) app->RemoveSessionWindow(settings.GetSessionNumber());
        window.DestroyWindow();
    }
}

// About answers also without a picture to show (none set, or one that cannot be read): the
// navigator's name and version in a message box.
TEST_F(WindowTest, AboutWithoutAPictureShowsTheNameAndVersion)
{
    for (const std::string& about : {std::string(), std::string("[ABOUT]\nFILE=") + at("missing.bmp") + "\n"}) {
        SCOPED_TRACE(about);
        writeSettings("[PARAM]\nNAME=Navigateur\n" + about);
        createModeless();
        MessageBoxRecorder boxes(IDOK);
        command(kCmdAbout);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text.rfind("Navigateur\n\nVersion 32 bits  ", 0), 0u) << boxes.boxes()[0].text;
        EXPECT_EQ(boxes.boxes()[0].caption, std::string(LoadNavigatorString(IDS_NAV_ABOUT_CAPTION)));
        EXPECT_EQ(boxes.boxes()[0].type, UINT(MB_OK | MB_ICONINFORMATION));
    }
}

TEST_F(WindowTest, TheStartModeComesFromTheSettings)
{
    writeSettings("[PARAM]\nSTART=last\nLAST=Product\n");
    CCatalogueDialog& window = createModeless();
    EXPECT_EQ(window.GetMode(), kModeProduct);
}

TEST_F(WindowTest, AccessItemsLeaveOnlyTheirModes)
{
    writeSettings("[ACCESS]\nNBITEM=2\nITEM1=result\nITEM2=search\n");
    createModeless();
    EXPECT_EQ(settings.GetModeInterface() & DWORD(1 | 2 | 4 | 8 | 32 | 128 | 256), DWORD(128))
        << "of the other navigation modes only SEARCH";
    EXPECT_TRUE(settings.GetModeInterface() & kModeResult);
    EXPECT_FALSE(menuHolds(kCmdModeFunction));
    EXPECT_TRUE(menuHolds(kCmdModeSearch));
}

TEST_F(WindowTest, ThePictureViewToggleReachesMenuToolbarAndMainView)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    ASSERT_EQ(window.GetMainView()->GetDisplayStyle(), int(kStyleList));
    command(kCmdPictureView);
    EXPECT_TRUE(window.IsPictureView());
    EXPECT_TRUE(menuChecked(kCmdPictureView));
    EXPECT_EQ(window.GetMainView()->GetDisplayStyle(), int(kStylePictures));
    command(kCmdPictureView);
    EXPECT_FALSE(menuChecked(kCmdPictureView));
    EXPECT_EQ(window.GetMainView()->GetDisplayStyle(), int(kStyleList));
}

TEST_F(WindowTest, AModelessWindowCanStayAboveTheOthersAndStartsSoWhenLeftSo)
{
    writeSettings("[PARAM]\nONTOP=1\n");
    CCatalogueDialog& window = createModeless();
    EXPECT_TRUE(menuChecked(kCmdAlwaysOnTop));
    EXPECT_TRUE(window.GetExStyle() & WS_EX_TOPMOST);
    command(kCmdAlwaysOnTop);
    EXPECT_FALSE(menuChecked(kCmdAlwaysOnTop));
    EXPECT_FALSE(window.GetExStyle() & WS_EX_TOPMOST);
    command(kCmdExit);
    EXPECT_EQ(readSetting("PARAM", "ONTOP"), "0");
}

TEST_F(WindowTest, TheTotalsCountAndPriceTheList)
{
    writeSettings("[PARAM]\nQUOTATION=1\nDEVISE=EUR\n");
    auto* result = new CResultReference(3, "AB12", "ASI");
    result->GetRefLists().Append(1250, 0, 10, "  ", "");
    settings.GetListResult()->Add(result);
    CCatalogueDialog& window = createModeless();
    window.UpdateStatusTotals("Brand");
    EXPECT_EQ(pane(0), "Brand");
    EXPECT_EQ(pane(1), "3 item(s)");
    EXPECT_EQ(pane(2), "3.75 EUR ");
    EXPECT_EQ(window.GetLastPriceText(), "3.75 EUR ");
    EXPECT_EQ(window.GetTotalText(), "3.75 EUR ");
}

TEST_F(WindowTest, TheDialogsFindTheWindowOfTheirSession)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    INavigatorPlaces* places = SessionNavigatorPlaces(settings);
    ASSERT_EQ(places, static_cast<INavigatorPlaces*>(&window));
    EXPECT_EQ(places->GetMainWindow(), &window);
    CStringArray texts;
    CDWordArray modes;
    ASSERT_GT(places->GetNavigationModes(texts, modes), 0);
    EXPECT_EQ(texts.GetSize(), modes.GetSize());
    EXPECT_EQ(modes[0], DWORD(kModeFunction));
}

TEST_F(WindowTest, TheModalWindowEndsWithTheRunStatus)
{
    writeSettings();
    settings.SetFlags(0);
    settings.SetEndCode(7);
    window.reset(CreateNavigatorWindow(settings, nullptr));
    DialogDriver driver({DialogDriver::press(kCmdExit)});
    EXPECT_EQ(window->RunModal(), 7);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(driver.overrun(), 0);
    EXPECT_EQ(readSetting("PARAM", "MAXIMIZE"), "0");
    EXPECT_NE(readSetting("POSCST", "CX"), "<none>");
}

TEST_F(WindowTest, ClosingAModifiedListAsksAndCancelKeepsTheWindow)
{
    writeSettings();
    settings.SetFlags(0);
    window.reset(CreateNavigatorWindow(settings, nullptr));
    MessageBoxRecorder boxes(IDCANCEL);
    bool stillThere = false;
    DialogDriver driver({[&](HWND dialog) {
                             settings.GetListResult()->SetModified(TRUE);
                             ::SendMessage(dialog, WM_COMMAND, kCmdExit, 0);
                             stillThere = ::IsWindow(dialog) != FALSE;
                             settings.GetListResult()->SetModified(FALSE);
                         },
                         DialogDriver::press(kCmdExit)});
    window->RunModal();
    EXPECT_TRUE(stillThere);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
}

// A configure call's modal window ends by itself with 0 once a part number of the reference
// grid becomes a result; when the part number gives none (its validation cancelled) the
// code is 2 and the window stays until the user leaves it.
TEST_F(WindowTest, AConfigureCallEndsWithZeroAfterAChoiceAndTwoAfterAPartNumberWithoutResult)
{
    writeSettings();
    struct Case {
        int validation;
        INT_PTR endCode;
        int results;
    };
    for (const Case& c : {Case{IDOK, 0, 1}, Case{IDCANCEL, 2, 0}}) {
        SCOPED_TRACE(c.validation);
        settings.GetListResult()->RemoveAll();
        settings.SetFlags(0);
        settings.SetConfigureMode(1);
        settings.SetEndCode(1);
        window.reset(CreateNavigatorWindow(settings, nullptr));
        std::deque<DialogDriver::Step> steps{
            [&](HWND) {
                command(kCmdModePartNumber);
                CMainView& main = *dialog().GetMainView();
                ASSERT_NE(main.GetReferenceGrid(), nullptr);
                CStringArray labels;
                labels.Add("PN-1234");
                CWordArray kinds;
                kinds.Add(WORD(ReferenceRowPartNumber));
                main.GetReferenceGrid()->FillFromCode(labels, kinds, 0);
                GRIDCELLMSG cell{};
                cell.wRow = 1;
                cell.wCol = 1;
                main.OnCellChange(CMainView::kReferenceGridId, LPARAM(&cell));
            },
            DialogDriver::press(c.validation)};
        if (c.endCode == 2) steps.push_back(DialogDriver::press(kCmdExit));
        DialogDriver driver(std::move(steps));
        EXPECT_EQ(window->RunModal(), c.endCode);
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0) << "a choice ends the window without the user";
        EXPECT_EQ(settings.GetListResult()->GetCount(), c.results);
    }
}

// The labels of the nodes the main view lists.
std::vector<std::string> listedLabels(CMainView& view)
{
    std::vector<std::string> labels;
    CObArray* nodes = view.GetNodeList();
    for (INT_PTR i = 0; nodes != nullptr && i < nodes->GetSize(); ++i) {
        CString label;
        static_cast<CMMNode*>(nodes->GetAt(i))->GetLabel(label);
        labels.emplace_back(label);
    }
    return labels;
}

// Enter and Escape come through the dialog manager: from the search combo Escape goes up in
// the hierarchy and Enter is the search, and neither ends the window; the grid that wants
// every key keeps Enter for itself (it opens the node).
TEST_F(WindowTest, EnterAndEscapeNeverEndTheWindowWhileTheGridKeepsItsKeys)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    CMainView& main = *window.GetMainView();
    const std::vector<std::string> top = listedLabels(main);
    ASSERT_FALSE(top.empty());
    ASSERT_EQ(top[0], "Move");

    main.GetListGrid().SetFocus();
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(listedLabels(main), (std::vector<std::string>{"Rotate", "Push"})) << "Enter opened Move in the grid";

    window.GetToolBar().GetSearchCombo().SetFocus();
    win32KeyPress(VK_ESCAPE);
    win32PumpMessages();
    EXPECT_TRUE(window.IsWindowVisible()) << "Escape is no Cancel that ends the window";
    EXPECT_EQ(listedLabels(main), top) << "Escape went up";

    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_TRUE(window.IsWindowVisible()) << "Enter is no OK that ends the window";
}

// What a user tool was started with, recorded instead of a process.
std::vector<std::string> startedArguments;
UINT recordStart(LPCSTR, const std::vector<ProgramArgument>& arguments)
{
    startedArguments.clear();
    for (const ProgramArgument& argument : arguments) startedArguments.emplace_back(LPCSTR(argument.text));
    return 33;
}

TEST_F(WindowTest, AToolsListFileHoldsTheResultsOfTheMainViewsGrid)
{
    writeSettings("[OUTILS]\nNBOUTILS=1\nNOM1=Liste\nCOMMANDE1=/bin/true\nARG1=$L\n");
    auto* result = new CResultReference(2, "AB12", "ASI");
    result->GetRefLists().Append(1250, 0, 10, "  ", "");
    settings.GetListResult()->Add(result);
    createModeless();
    const ProgramStarter previous = SetProgramStarter(recordStart);
    startedArguments.clear();
    command(kToolsMenuFirstId);
    SetProgramStarter(previous);
    ASSERT_EQ(startedArguments.size(), 1u);
    ASSERT_FALSE(startedArguments[0].empty()) << "$L names the list file the result grid wrote";
    std::ifstream file(startedArguments[0]);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("AB12"), std::string::npos) << text.str();
}

} // namespace
