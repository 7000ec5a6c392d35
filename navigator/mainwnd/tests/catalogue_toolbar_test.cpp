// The navigator window's toolbar: its buttons after creation and in each mode's set, what a
// missing interface-mode bit removes, the combos, label and logo placed by width, the
// shown combo and label, and the result and favourite commands' states.
#include "toolbar_fixture.h"

#include "cnavi/mainwnd_messages.h"
#include "cnavi/nav_utils.h"

using namespace cnavi;
using mainwndtest::ToolbarFixture;

namespace {

using Button = ToolbarFixture::Button;
constexpr UINT kSep = TBBS_SEPARATOR;
constexpr UINT kCheck = TBBS_CHECKBOX;

class CatalogueToolBarTest : public ToolbarFixture {};

TEST_F(CatalogueToolBarTest, CreationGivesTheButtonsOfEveryPosition)
{
    ASSERT_TRUE(create());
    EXPECT_EQ(toolbar->GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    ASSERT_EQ(toolbar->GetCount(), 21);
    const Button expected[21] = {
        {kCmdNewList, 0, 0}, {kCmdOpenList, 0, 1}, {kCmdSaveList, 0, 2}, {kCmdPrintList, 0, 3},
        {0, kSep, 8},        {kCmdCut, 0, 4},      {kCmdCopy, 0, 5},     {kCmdPaste, 0, 6},
        {0, kSep, 8},        {kCmdPictureView, kCheck, 7}, {0, kSep, 230}, {kCmdSearch, 0, 9},
        {0, kSep, 2},        {kCmdGoUp, 0, 8},     {0, kSep, 5},         {kCmdToggleDetail, kCheck, 10},
        {0, kSep, 8},        {0, kSep, 8},         {0, kSep, 8},         {0, kSep, 8},
        {0, kSep, 8}};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(button(i), expected[i]) << "position " << i;
    // The search combo shows, the two part-number combos wait hidden; the label reads 1106.
    EXPECT_TRUE(toolbar->GetSearchCombo().IsWindowVisible());
    EXPECT_FALSE(toolbar->GetRefCombo().IsWindowVisible());
    EXPECT_FALSE(toolbar->GetRefEanCombo().IsWindowVisible());
    EXPECT_EQ(toolbar->GetSearchCombo().GetSection(), "SEARCH");
    EXPECT_EQ(toolbar->GetRefCombo().GetSection(), "REF");
    EXPECT_EQ(toolbar->GetRefEanCombo().GetSection(), "REFEAN");
    CString label;
    toolbar->GetLabel().GetWindowText(label);
    EXPECT_EQ(label, LoadNavigatorString(IDS_NAV_SEARCH_LABEL));
    // Without a logo picture the logo is not shown.
    EXPECT_FALSE(toolbar->GetLogo().GetSafeHwnd() != nullptr && toolbar->GetLogo().IsWindowVisible());
}

TEST_F(CatalogueToolBarTest, CreationUnchecksThePictureAndRefineItems)
{
    ::CheckMenuItem(menu, kCmdPictureView, MF_BYCOMMAND | MF_CHECKED);
    ::CheckMenuItem(menu, kCmdRefine, MF_BYCOMMAND | MF_CHECKED);
    ASSERT_TRUE(create());
    EXPECT_FALSE(menuChecked(kCmdPictureView));
    EXPECT_FALSE(menuChecked(kCmdRefine));
}

TEST_F(CatalogueToolBarTest, WithoutItsBitmapTheToolbarIsNotCreated)
{
    // A library without the strip.
    cnavi::SetNavigatorResources(::GetModuleHandle(nullptr));
    EXPECT_FALSE(create());
}

struct RemovalCase {
    DWORD bit;
    std::vector<UINT> items;
    int position;
};

TEST_F(CatalogueToolBarTest, AMissingInterfaceBitRemovesItsItemsAndEmptiesItsButton)
{
    const RemovalCase cases[] = {
        {0x1, {kCmdModeFunction}, -1},
        {0x2, {kCmdModeProduct}, -1},
        {0x4, {kCmdModeRange}, -1},
        {0x8, {kCmdModeGuide}, -1},
        {0x80, {kCmdModeSearch}, -1},
        {0x20, {kCmdModePartNumber}, -1},
        {0x100, {kCmdModeFavourite}, -1},
        {0x800, {kCmdNewList}, 0},
        {0x1000, {kCmdOpenList}, 1},
        {0x2000, {kCmdSaveList, kCmdSaveListAs}, 2},
        {0x4000, {kCmdPrintSetup, kCmdPrintList}, 3},
        {0x8000, {kCmdCopy}, 6},
        {0x10000, {kCmdCut}, 5},
        {0x20000, {kCmdPaste}, 7},
        {0x40000, {kCmdExportText, kCmdExportXml}, -1},
        {0x80000, {kCmdImportText}, -1},
        {0x400, {kCmdModifyResult, kCmdModeResult, kCmdRemoveResults, kCmdReport, kCmdRefine}, -1},
    };
    const std::vector<UINT> every = {kCmdModeFunction, kCmdModeProduct, kCmdModeRange, kCmdModeGuide,
                                     kCmdModeSearch, kCmdModePartNumber, kCmdModeFavourite, kCmdNewList,
                                     kCmdOpenList, kCmdSaveList, kCmdSaveListAs, kCmdPrintSetup, kCmdPrintList,
                                     kCmdCopy, kCmdCut, kCmdPaste, kCmdExportText, kCmdExportXml, kCmdImportText,
                                     kCmdModifyResult, kCmdModeResult, kCmdRemoveResults, kCmdReport, kCmdRefine};
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "bit 0x" << std::hex << c.bit);
        TearDown();
        SetUp();
        settings.SetModeInterface(~c.bit);
        ASSERT_TRUE(create());
        for (UINT id : every) {
            const bool removed = std::find(c.items.begin(), c.items.end(), id) != c.items.end();
            EXPECT_EQ(menuHolds(id), !removed) << id;
        }
        for (int position : {0, 1, 2, 3, 5, 6, 7}) {
            if (position == c.position)
                EXPECT_EQ(button(position), (Button{0, kSep | TBBS_HIDDEN, 0})) << "no room";
            else
                EXPECT_NE(button(position).id, 0u) << position;
        }
    }
}

TEST_F(CatalogueToolBarTest, TheModesButtonSetsFillAndEmptyTheirPositions)
{
    ASSERT_TRUE(create());
    toolbar->SetFavouriteButtons(TRUE);
    EXPECT_EQ(button(13), (Button{kCmdGoUp, 0, 8}));
    EXPECT_EQ(button(14), (Button{0, kSep, 10}));
    EXPECT_EQ(button(15), (Button{kCmdNewFavourite, 0, 13}));
    EXPECT_EQ(button(16), (Button{kCmdDeleteFavourite, 0, 14}));
    EXPECT_EQ(button(17), (Button{kCmdRenameFavourite, 0, 15}));
    toolbar->SetFavouriteButtons(FALSE);
    for (int p : {13, 15, 16, 17}) EXPECT_EQ(button(p), (Button{0, kSep, 0})) << p;
    EXPECT_EQ(button(14), (Button{0, kSep, 10})) << "the gap stays";

    toolbar->SetNavigationButtons(TRUE);
    EXPECT_EQ(button(13), (Button{kCmdGoUp, 0, 8}));
    EXPECT_EQ(button(15), (Button{kCmdToggleDetail, kCheck, 10}));
    EXPECT_EQ(button(16), (Button{0, kSep, 10}));
    EXPECT_EQ(button(17), (Button{kCmdAddFavourite, 0, 16}));
    toolbar->SetNavigationButtons(FALSE);
    for (int p : {13, 15, 16, 17}) EXPECT_EQ(button(p), (Button{0, kSep, 0})) << p;

    toolbar->SetPictureButton(FALSE);
    EXPECT_EQ(button(9), (Button{0, kSep, 25}));
    EXPECT_FALSE(menuEnabled(kCmdPictureView));
    toolbar->SetPictureButton(TRUE);
    EXPECT_EQ(button(9), (Button{kCmdPictureView, kCheck, 7}));
    EXPECT_TRUE(menuEnabled(kCmdPictureView));
}

TEST_F(CatalogueToolBarTest, TheResultButtonsShowTheBillOfMaterialsButtonAsTheSettingsSay)
{
    struct Case {
        const char* settingsText;
        Button bom;
        Button bomOff;
    };
    const Case cases[] = {
        {"", {kCmdLaunchBom, 0, 34}, {0, kSep, 0}},
        {"[XML]\nBUTBOM=2\n", {kCmdLaunchBom, 0, 35}, {0, kSep, 0}},
        // Never a bill-of-materials button: position 18 keeps its first separator.
        {"[XML]\nBUTBOM=0\n", {0, kSep, 8}, {0, kSep, 8}},
        // A value past the strip keeps the button without a picture.
        {"[XML]\nBUTBOM=2147483647\n", {kCmdLaunchBom, 0, -1}, {0, kSep, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsText);
        TearDown();
        SetUp();
        writeSettings(c.settingsText);
        ASSERT_TRUE(create());
        toolbar->SetResultButtons(TRUE);
        EXPECT_EQ(button(13), (Button{kCmdRefine, kCheck, 11}));
        EXPECT_EQ(button(15), (Button{kCmdRemoveResults, 0, 12}));
        EXPECT_EQ(button(18), c.bom);
        EXPECT_TRUE(menuEnabled(kCmdRefine));
        toolbar->SetResultButtons(FALSE);
        EXPECT_EQ(button(13), (Button{0, kSep, 0}));
        EXPECT_EQ(button(15), (Button{0, kSep, 0}));
        EXPECT_EQ(button(18), c.bomOff);
        EXPECT_FALSE(menuEnabled(kCmdRefine));
    }
}

// The widths asked of a window (before the window layer keeps them from going negative).
struct AskedWidths {
    static inline std::vector<int> widths;
    static inline WNDPROC original = nullptr;
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_WINDOWPOSCHANGING && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) == 0)
            widths.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->cx);
        return ::CallWindowProc(original, window, message, wParam, lParam);
    }
};

TEST_F(CatalogueToolBarTest, TheCombosTakeTheWidthLeftAndNeverLessThanNothing)
{
    ASSERT_TRUE(create());
    HWND search = toolbar->GetSearchCombo().GetSafeHwnd();
    AskedWidths::widths.clear();
    AskedWidths::original =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(search, GWLP_WNDPROC, LONG_PTR(&AskedWidths::Proc)));
    struct Case {
        int width;
        int comboWidth;
    };
    for (const Case& c : {Case{800, 140}, Case{500, 70}, Case{430, 0}, Case{300, 0}}) {
        toolbar->MoveWindow(0, 0, c.width, CCatalogueToolBar::kHeight);
        for (CWnd* combo : {static_cast<CWnd*>(&toolbar->GetSearchCombo()), static_cast<CWnd*>(&toolbar->GetRefCombo()),
                            static_cast<CWnd*>(&toolbar->GetRefEanCombo())}) {
            CRect rect;
            combo->GetWindowRect(&rect);
            toolbar->ScreenToClient(&rect);
            EXPECT_EQ(rect.left, 300) << c.width;
            EXPECT_EQ(rect.top, 3) << c.width;
            EXPECT_EQ(rect.Width(), c.comboWidth) << c.width;
        }
        CRect label;
        toolbar->GetLabel().GetWindowRect(&label);
        toolbar->ScreenToClient(&label);
        EXPECT_EQ(label, CRect(230, 5, 299, 5 + CCatalogueToolBar::kHeight));
    }
    ::SetWindowLongPtr(search, GWLP_WNDPROC, LONG_PTR(AskedWidths::original));
    ASSERT_FALSE(AskedWidths::widths.empty());
    for (int width : AskedWidths::widths) EXPECT_GE(width, 0) << "a narrow window asks a negative width";
}

// Buttons the interface takes away take no room (a configure call keeps neither the list
// commands nor the clipboard's): the bar starts with the picture button, and the label and
// the combos follow the wide separator they stand in, between that button and the search.
TEST_F(CatalogueToolBarTest, ButtonsTakenAwayLeaveNoRoomAndTheFieldsFollow)
{
    struct Case {
        DWORD interfaceMode;
        int pictureLeftAtMost;
    };
    for (const Case& c : {Case{~DWORD(0), 200}, Case{0x8FFFFFFF & ~DWORD(0xFFC00), 20}}) {
        SCOPED_TRACE(testing::Message() << "interface 0x" << std::hex << c.interfaceMode);
        TearDown();
        SetUp();
        settings.SetModeInterface(c.interfaceMode);
        ASSERT_TRUE(create());
        toolbar->MoveWindow(0, 0, 800, CCatalogueToolBar::kHeight);
        CRect picture, search, label, combo;
        toolbar->GetItemRect(9, &picture);
        toolbar->GetItemRect(11, &search);
        EXPECT_LE(picture.left, c.pictureLeftAtMost);
        toolbar->GetLabel().GetWindowRect(&label);
        toolbar->ScreenToClient(&label);
        toolbar->GetSearchCombo().GetWindowRect(&combo);
        toolbar->ScreenToClient(&combo);
        EXPECT_GE(label.left, picture.right);
        EXPECT_GE(combo.left, label.right);
        EXPECT_EQ(combo.Width(), 140);
        EXPECT_LE(combo.right, search.left) << "the combo stays before the search button";
    }
}

TEST_F(CatalogueToolBarTest, PartNumberModeShowsTheCodeComboTheEanMenuItemChooses)
{
    writeSettings("[PARAM]\nVISUEAN=1\n");
    ASSERT_TRUE(create());
    auto label = [&] {
        CString text;
        toolbar->GetLabel().GetWindowText(text);
        return text;
    };
    toolbar->ShowSearchCombos(TRUE);
    EXPECT_FALSE(toolbar->GetSearchCombo().IsWindowVisible());
    EXPECT_TRUE(toolbar->GetRefCombo().IsWindowVisible());
    EXPECT_FALSE(toolbar->GetRefEanCombo().IsWindowVisible());
    EXPECT_EQ(label(), LoadNavigatorString(IDS_NAV_PART_NUMBER_LABEL));

    toolbar->SetEanMode(TRUE);
    EXPECT_TRUE(menuChecked(kCmdEanMode));
    EXPECT_FALSE(toolbar->GetRefCombo().IsWindowVisible());
    EXPECT_TRUE(toolbar->GetRefEanCombo().IsWindowVisible());
    EXPECT_EQ(label(), LoadNavigatorString(IDS_NAV_EAN_LABEL));
    toolbar->GetRefCombo().SetWindowText("AB12");
    toolbar->GetRefEanCombo().SetWindowText("3389110000000");
    EXPECT_EQ(toolbar->GetPartNumberText(), "3389110000000");

    toolbar->ShowSearchCombos(FALSE);
    EXPECT_TRUE(toolbar->GetSearchCombo().IsWindowVisible());
    EXPECT_FALSE(toolbar->GetRefCombo().IsWindowVisible());
    EXPECT_FALSE(toolbar->GetRefEanCombo().IsWindowVisible());
    EXPECT_EQ(label(), LoadNavigatorString(IDS_NAV_SEARCH_LABEL));

    toolbar->SetEanMode(FALSE);
    EXPECT_FALSE(menuChecked(kCmdEanMode));
    EXPECT_EQ(toolbar->GetPartNumberText(), "AB12");
}

TEST_F(CatalogueToolBarTest, WithoutVisuEanTheCheckedEanItemStillUsesThePartNumberCombo)
{
    ASSERT_TRUE(create());
    ::CheckMenuItem(menu, kCmdEanMode, MF_BYCOMMAND | MF_CHECKED);
    toolbar->GetRefCombo().SetWindowText("AB12");
    toolbar->GetRefEanCombo().SetWindowText("3389110000000");
    EXPECT_EQ(toolbar->GetPartNumberText(), "AB12");
    toolbar->ShowSearchCombos(TRUE);
    EXPECT_TRUE(toolbar->GetRefCombo().IsWindowVisible());
}

TEST_F(CatalogueToolBarTest, TheTextComesFromTheSelectedEntryElseTheEditField)
{
    ASSERT_TRUE(create());
    CComboBox& search = toolbar->GetSearchCombo();
    search.SetWindowText("typed");
    EXPECT_EQ(toolbar->GetSearchText(), "typed");
    search.AddString("chosen");
    search.SetCurSel(search.FindStringExact(-1, "chosen"));
    EXPECT_EQ(toolbar->GetSearchText(), "chosen");
}

TEST_F(CatalogueToolBarTest, ChoosingInTheSearchOrPartNumberComboSearches)
{
    ASSERT_TRUE(create());
    for (UINT id : {CCatalogueToolBar::kSearchComboId, CCatalogueToolBar::kRefComboId,
                    CCatalogueToolBar::kRefEanComboId}) {
        CWnd* combo = toolbar->GetDlgItem(id);
        ASSERT_NE(combo, nullptr);
        toolbar->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), LPARAM(combo->GetSafeHwnd()));
    }
    // The article-code combo has no entry of its own: its notification goes on to the window.
    EXPECT_EQ(parent.commands, (std::vector<UINT>{kCmdSearch, kCmdSearch, CCatalogueToolBar::kRefEanComboId}));
}

TEST_F(CatalogueToolBarTest, TheResultCommandsFollowTheirStateWithGreyPictures)
{
    ASSERT_TRUE(create());
    toolbar->EnableResultCommands(FALSE);
    BOOL p5, p6, p7, p15, p16, p17;
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    EXPECT_TRUE(p5 && p6 && p7);
    EXPECT_EQ(button(5).image, 4 + CCatalogueToolBar::kGreyImageOffset);
    for (UINT id : {kCmdCut, kCmdCopy, kCmdPaste, kCmdRemoveResults, kCmdModifyResult})
        EXPECT_FALSE(menuEnabled(id)) << id;

    toolbar->EnableResultCommands(TRUE);
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    EXPECT_FALSE(p5 || p6 || p7);
    EXPECT_EQ(button(5).image, 4);
    for (UINT id : {kCmdCut, kCmdCopy, kCmdPaste, kCmdRemoveResults, kCmdModifyResult})
        EXPECT_TRUE(menuEnabled(id)) << id;

    toolbar->ResetResultCommands();
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    EXPECT_TRUE(p5 && p6);
    EXPECT_FALSE(p7) << "paste stays possible";
    for (UINT id : {kCmdCut, kCmdCopy, kCmdRemoveResults, kCmdModifyResult, kCmdExportXml, kCmdExportText})
        EXPECT_FALSE(menuEnabled(id)) << id;
    EXPECT_TRUE(menuEnabled(kCmdPaste));
}

TEST_F(CatalogueToolBarTest, AFavouriteCommandTakesButtonAndMenuItemTogether)
{
    ASSERT_TRUE(create());
    toolbar->SetFavouriteButtons(TRUE);
    toolbar->EnableFavouriteCommand(kCmdDeleteFavourite, FALSE);
    BOOL p5, p6, p7, p15, p16, p17;
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    EXPECT_TRUE(p16);
    EXPECT_FALSE(menuEnabled(kCmdDeleteFavourite));
    toolbar->EnableFavouriteCommand(kCmdDeleteFavourite, TRUE);
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    EXPECT_FALSE(p16);
    EXPECT_TRUE(menuEnabled(kCmdDeleteFavourite));
    toolbar->EnableEanCommand(FALSE);
    EXPECT_FALSE(menuEnabled(kCmdEanMode));
}

} // namespace
