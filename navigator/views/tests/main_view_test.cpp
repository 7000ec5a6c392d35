// The main view over two market bases: modes and styles, the node list of the hierarchy
// view's selection, selection and activation per grid, and what it keeps when it goes.
#include "pane_fixture.h"

#include "cnavi/list_mm_hier.h"
#include "cnavi/mm_node.h"

using cnavi::CMainView;

namespace {

class MainView : public PaneTest {};

TEST_F(MainView, ATreeModeListsTheChildrenOfTheTreeSelectionAndSelectsTheFirst)
{
    createPanes();
    hierView().SetMode(1);
    EXPECT_EQ(mainView().GetMode(), 1u);
    EXPECT_EQ(mainView().GetShownGrid(), &mainView().GetListGrid());
    // The tree selects its first line, the root of market AB: the entry node's children.
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"Move"}));
    EXPECT_EQ(mainView().GetCurrentIndex(), 0);
    ASSERT_NE(mainView().GetCurrentNode(), nullptr);
    EXPECT_FALSE(host->selections.empty());
    EXPECT_EQ(host->modes.back(), 1);
}

TEST_F(MainView, IndexesOfIconAndListCellsAndTheTitleRow)
{
    createPanes();
    hierView().SetMode(1);
    mainView().SendMessage(cnavi::kMsgSetMode, 0, CMainView::kStyleIcons);
    const int columns = int(mainView().GetIconGrid().GetColCount());
    ASSERT_GE(columns, 2);
    host->selections.clear();
    EXPECT_EQ(select(CMainView::kIconGridId, 2, 3), 1);
    EXPECT_EQ(host->selections.back(), WPARAM((columns - 1) + 2));
    // A cell before the first icon answers 0 and tells nobody.
    host->selections.clear();
    EXPECT_EQ(select(CMainView::kIconGridId, 0, 0), 0);
    EXPECT_TRUE(host->selections.empty());
    mainView().SendMessage(cnavi::kMsgSetMode, 0, CMainView::kStyleList);
    EXPECT_EQ(select(CMainView::kListGridId, 0, 1), 0);
    EXPECT_EQ(select(CMainView::kListGridId, 1, 2), 1);
    EXPECT_EQ(host->selections.back(), 0u);
}

TEST_F(MainView, StylesApplyOnlyToNodeModesAndCarryTheSelectionOver)
{
    createPanes();
    hierView().SetMode(1);
    ASSERT_NE(mainView().GetCurrentNode(), nullptr);
    mainView().SendMessage(cnavi::kMsgSetMode, 0, CMainView::kStyleIcons);
    EXPECT_EQ(mainView().GetShownGrid(), &mainView().GetIconGrid());
    EXPECT_EQ(mainView().GetDisplayStyle(), CMainView::kStyleIcons);
    EXPECT_EQ(mainView().GetCurrentIndex(), 0);
    // In RESULT mode a style hides the grid shown and shows nothing else.
    mainView().SendMessage(cnavi::kMsgSetMode, 0, 1024);
    ASSERT_NE(mainView().GetShownGrid(), nullptr);
    CWnd* results = mainView().GetShownGrid();
    mainView().SendMessage(cnavi::kMsgSetMode, 0, CMainView::kStyleList);
    EXPECT_EQ(mainView().GetShownGrid(), nullptr);
    EXPECT_FALSE(results->IsWindowVisible());
    EXPECT_EQ(mainView().GetDisplayStyle(), CMainView::kStyleIcons);
}

TEST_F(MainView, StartLastSelectsTheSavedIndexOnTheFirstFillOnly)
{
    createPanes("[PARAM]\nSTART=last\nLAST_INDEX=0\n");
    CListMMHier* tree = nullptr;
    hierView().SetMode(1);
    tree = hierView().GetTree(1);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(mainView().GetCurrentIndex(), 0);
    ::WritePrivateProfileString("PARAM", "LAST_INDEX", "5", iniFile.c_str());
    mainView().FillNodes();
    // Index 5 would select nothing; a later fill starts on the first entry.
    EXPECT_EQ(mainView().GetCurrentIndex(), 0);
}

TEST_F(MainView, GoingWritesTheIndexAndTheContextKey)
{
    createPanes();
    hierView().SetMode(1);
    host->DestroyWindow();
    host = nullptr;
    char index[16] = {};
    ::GetPrivateProfileString("PARAM", "LAST_INDEX", "", index, sizeof index, iniFile.c_str());
    EXPECT_STREQ(index, "0");
    EXPECT_EQ(std::string(settings.GetContext()).substr(0, 2), "1|");
}

TEST_F(MainView, ResultRowsSelectTheResultAndTellTheToolbar)
{
    createPanes();
    hierView().SetMode(1024);
    EXPECT_EQ(mainView().GetMode(), 1024u);
    // The result grid's current row (the first after its title) holds no result: the
    // result commands go off and paste alone stays on.
    host->calls.clear();
    EXPECT_EQ(select(CMainView::kResultGridId, 1, 1), 1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"result commands 0", "enable 40024 1"}));
}

TEST_F(MainView, AFolderNodeOpensInTheHierarchyView)
{
    createPanes();
    hierView().SetMode(1);
    ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Move"}));
    EXPECT_EQ(activate(CMainView::kListGridId, 1, 1), 0);
    // The tree went to "Move", whose children are listed now.
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"Rotate", "Push"}));
}

TEST_F(MainView, ActivationOnAHiddenGridDoesNothing)
{
    createPanes();
    hierView().SetMode(1);
    EXPECT_EQ(activate(CMainView::kIconGridId, 1, 1), 1);
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"Move"}));
}

} // namespace

namespace {

class MainViewMessages : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        shownBoxes() = 0;
        previousHook = win32SetMessageBoxHook(&MainViewMessages::countBox);
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook);
        PaneTest::TearDown();
    }
    static int& shownBoxes()
    {
        static int count = 0;
        return count;
    }
    static int countBox(HWND, LPCSTR, LPCSTR, UINT)
    {
        ++shownBoxes();
        return IDOK;
    }
    MessageBoxHook previousHook = nullptr;
};

TEST_F(MainViewMessages, FavouritesWithoutANodeKeepOnlyNew)
{
    createPanes();
    host->calls.clear();
    mainView().SendMessage(cnavi::kMsgSetMode, 0, 256);
    EXPECT_EQ(mainView().GetCurrentNode(), nullptr);
    EXPECT_TRUE(host->called("favourites 0 0 1"));
    EXPECT_FALSE(host->called("favourites 1 1 1"));
}

TEST_F(MainViewMessages, AnEmptyStandardTableChoiceIsToldAndAClosingOneIsLeft)
{
    createPanes();
    hierView().SetMode(1);
    const std::vector<std::string> before = shownLabels();
    EXPECT_EQ(mainView().SendMessage(cnavi::kMsgStdTableNotify, 0, 0), 1);
    EXPECT_EQ(shownBoxes(), 1);
    EXPECT_EQ(shownLabels(), before);
    EXPECT_EQ(mainView().SendMessage(cnavi::kMsgStdTableNotify, 16, 0), 1);
    EXPECT_FALSE(mainView().IsStdTableInUse());
    EXPECT_EQ(shownBoxes(), 1);
}

} // namespace
