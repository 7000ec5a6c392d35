// The favourites tree's operations: adding favourites and last choices, folders made,
// deleted and moved, the folder content and the messages to the result view, the context
// menu's greyed items.
#include "favourites_tree.h"

#include "cnavi/mm_node.h"

namespace {

using namespace favtest;

class FavouritesEditing : public FavouritesTest {
protected:
    void SetUp() override
    {
        FavouritesTest::SetUp();
        open();
    }
};

TEST_F(FavouritesEditing, AFavouriteGoesUnderTheFavouritesFolderOnce)
{
    tree.AddFavourite(kKeySensorTwo.c_str());
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "  Sensor two"}));
    EXPECT_EQ(tree.GetCurSel(), 0) << "the folder is selected";
    EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, tree.GetItemId(1)), 106) << "a type-2 node";
    EXPECT_TRUE(boxes().empty());

    tree.AddFavourite(kKeySensorTwo.c_str());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "This entry is already among your favourites.");
    EXPECT_EQ(boxes()[0].caption, "Navigateur produits");
    EXPECT_EQ(boxes()[0].type, UINT(MB_ICONINFORMATION));
    tree.AddFavourite("2|1|0\xB2Sensors\xB2|7\xB2None\xB2");
    EXPECT_EQ(tree.GetCount(), 2) << "a key that does not resolve adds nothing";
    tree.AddFavourite("2|9|0\xB2Sensors\xB2|0\xB2Sensor one\xB2");
    EXPECT_EQ(tree.GetCount(), 2) << "nor does a key of a market not open";
}

TEST(FavouriteImages, AnEntryShowsTheImageOfItsNodesType)
{
    struct Case {
        WORD type;
        UINT image;
    };
    const Case cases[] = {{5, 131}, {2, 106}, {102, 106}, {101, 105}, {103, 107}, {104, 110}, {1, 116}, {4, 116}, {0, 116}};
    for (const Case& c : cases) EXPECT_EQ(CListFavoris::ImageForNode(CMMNode("n", 1, c.type)), c.image) << c.type;
}

// Deliberate: the last-choices folder keeps its 12 latest entries and never takes a node
// from elsewhere to make room.
TEST_F(FavouritesEditing, TheLastChoicesFolderKeepsItsTwelveLatest)
{
    tree.AddFavourite(kKeySensorOne.c_str());
    tree.AddLastChoice(kKeyToolOne.c_str());
    tree.AddLastChoice(kKeyToolOne.c_str());
    for (int i = 0; i < 12; ++i) tree.AddLastChoice(("2|2|0\xB2Tools\xB2|" + std::to_string(i + 1) + "\xB2x\xB2").c_str());
    const int folder = tree.GetLastChoicesFolder();
    CWordArray children;
    tree.GetItems(children, folder, LHG_CHILDREN);
    ASSERT_EQ(children.GetSize(), 12);
    EXPECT_STREQ(tree.GetEntry(children[0])->GetPath(), "2|2|0\xB2Tools\xB2|1\xB2x\xB2") << "the oldest went";
    EXPECT_EQ(tree.IsAlreadyPresent(kKeyToolOne.c_str(), FALSE), 0);
    EXPECT_EQ(tree.IsAlreadyPresent(kKeySensorOne.c_str(), TRUE), 1) << "the favourites are untouched";
    EXPECT_TRUE(tree.IsLastChoiceLine(tree.CListBox::GetCount() - 1));
}

TEST_F(FavouritesEditing, TheFolderContentAndTheResultViewFollowTheSelection)
{
    tree.AddFavourite(kKeySensorOne.c_str());
    tree.AddFavourite(kKeyToolOne.c_str());
    tree.SetCurLine(0);
    tree.NewFolder(FALSE);  // the grids' new folder: no renaming
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "  Sensor one", "  Tool one", "  New folder"}));

    tree.SetCurLine(2);
    tree.RenameChild(0, "My sensor");  // an entry's own label goes with its node
    CObArray* content = tree.GetFolderContent();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetSize(), 3);
    CString label;
    static_cast<CMMNode*>(content->GetAt(0))->GetLabel(label);
    EXPECT_STREQ(label, "My sensor");
    static_cast<CMMNode*>(content->GetAt(1))->GetLabel(label);
    EXPECT_STREQ(label, "Tool one");
    const auto* heading = static_cast<CMMNode*>(content->GetAt(2));
    EXPECT_EQ(heading->GetType(), 106);
    EXPECT_EQ(heading->GetNodeNumber(), tree.GetItemId(3));

    // The entry's position among its folder's children goes to the result view.
    resultView.selections.clear();
    tree.NotifySelection(TRUE);
    ASSERT_EQ(resultView.selections.size(), 1u);
    EXPECT_EQ(resultView.selections[0].position, 1u);
    EXPECT_EQ(resultView.selections[0].doubleClick, 1);
    panes.resultRow = 1;
    EXPECT_EQ(tree.GetSelectedBase(), 1) << "the row's node is of market CD";
    panes.resultRow = 2;
    EXPECT_EQ(tree.GetSelectedBase(), -1) << "a folder's heading belongs to no base";
}

TEST_F(FavouritesEditing, MovesGoOntoFoldersOnlyAndNeverCopy)
{
    tree.AddFavourite(kKeySensorOne.c_str());
    tree.SetCurLine(0);
    tree.NewFolder(FALSE);  // line 2, in the favourites folder
    auto lines2 = [](int source, int target) { return LPARAM(MAKELPARAM(source, target)); };
    struct Case {
        WPARAM code;
        int source, target;
        LRESULT answer;
        const char* why;
    };
    const Case cases[] = {
        {LHN_CANMOVE, 1, 2, 1, "an entry onto a folder"},
        {LHN_CANMOVE, 1, 0, 0, "onto the folder it lies in"},
        {LHN_CANMOVE, 2, 1, 0, "onto an entry"},
        {LHN_CANMOVE, 1, 1, 0, "onto itself"},
        {LHN_CANCOPY, 1, 2, 0, "copies never"},
        {LHN_COPY, 1, 2, 0, "copies never"},
    };
    for (const Case& c : cases) EXPECT_EQ(tree.NotifyParent(c.code, lines2(c.source, c.target)), c.answer) << c.why;
    const int entry = tree.GetItemId(1), folder = tree.GetItemId(2);
    EXPECT_EQ(tree.NotifyParent(LHN_MOVE, lines2(1, 2)), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "  New folder"}));
    EXPECT_EQ(tree.GetItemInfo(LHQ_PARENT, entry), folder);
    EXPECT_EQ(tree.GetEntry(entry)->GetPath(), kKeySensorOne.c_str()) << "the entry moves with its node";
}

TEST_F(FavouritesEditing, DeletingANodeFreesItsEntriesAndSelectsItsParent)
{
    tree.AddFavourite(kKeySensorOne.c_str());
    tree.AddFavourite(kKeySensorTwo.c_str());
    tree.SetCurLine(1);
    tree.DeleteSelected();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "  Sensor two"}));
    EXPECT_EQ(tree.GetCurSel(), 0);
    EXPECT_EQ(tree.IsAlreadyPresent(kKeySensorOne.c_str(), TRUE), 0);
    // The special folder itself cannot be deleted directly.
    tree.UpdateCommandState(0);
    EXPECT_FALSE(tree.CanDelete());
    tree.UpdateCommandState(1);
    EXPECT_TRUE(tree.CanDelete());
    EXPECT_FALSE(tree.IsFolderState());
}

// The context menu through the layer's menu-track hook: the greyed items by the line under
// the cursor.
TEST_F(FavouritesEditing, TheContextMenuGreysWhatTheLineCannotDo)
{
    tree.AddFavourite(kKeySensorOne.c_str());
    struct Seen {
        UINT deleteState = 0, expandState = 0, collapseState = 0;
        int menus = 0;
    } seen;
    auto hook = [](HMENU popup, HWND, void* context) -> UINT {
        auto* s = static_cast<Seen*>(context);
        ++s->menus;
        s->deleteState = ::GetMenuState(popup, 1068, MF_BYCOMMAND) & MF_GRAYED;
        s->expandState = ::GetMenuState(popup, 32723, MF_BYCOMMAND) & MF_GRAYED;
        s->collapseState = ::GetMenuState(popup, 40271, MF_BYCOMMAND) & MF_GRAYED;
        return 0;
    };
    Win32MenuTrackHook previous = win32SetMenuTrackHook(hook, &seen);
    const int lineHeight = tree.GetLineHeight();
    struct Case {
        int line;
        UINT deleteGrey, expandGrey, collapseGrey;
    };
    for (const Case& c : {Case{0, MF_GRAYED, 0, MF_GRAYED}, Case{1, 0, MF_GRAYED, 0}}) {
        tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, c.line * lineHeight + 2));
        EXPECT_EQ(tree.GetCurSel(), c.line);
        EXPECT_EQ(seen.deleteState, c.deleteGrey) << "line " << c.line;
        EXPECT_EQ(seen.expandState, c.expandGrey) << "line " << c.line;
        EXPECT_EQ(seen.collapseState, c.collapseGrey) << "line " << c.line;
    }
    EXPECT_EQ(seen.menus, 2);
    win32SetMenuTrackHook(previous, nullptr);
}

} // namespace

namespace {

using namespace favtest;

// The hierarchy view hears of folder changes through WM_COMMAND 1035.
class ListeningPanes : public RecordingPanes {
public:
    int folderChanges = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && LOWORD(wParam) == CListFavoris::kFolderChangedCommand) ++folderChanges;
        return RecordingPanes::WindowProc(message, wParam, lParam);
    }
};

class FavouritesSelection : public FavouritesTest {
protected:
    void SetUp() override
    {
        FavouritesTest::SetUp();
        openMarkets({{"AB", "Market AB", kMarketAB}, {"CD", "Market CD", kMarketCD}});
        ASSERT_TRUE(view.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0));
        view.resultView = &resultView;
        ASSERT_TRUE(tree.Create(&settings, CRect(0, 0, 300, 400), &view, 1101));
        tree.AddFavourite(kKeySensorOne.c_str());
        tree.AddFavourite(kKeySensorTwo.c_str());
    }
    void TearDown() override
    {
        if (tree.GetSafeHwnd() != nullptr) tree.DestroyWindow();
        view.DestroyWindow();
        FavouritesTest::TearDown();
    }
    ListeningPanes view;
};

TEST_F(FavouritesSelection, SelectingANodeShowsItAndTellsTheViews)
{
    const int folder = tree.GetItemId(0), second = tree.GetItemId(2);
    tree.Collapse(folder, FALSE);
    tree.SetCurSel(-1);  // no folder shown so far
    resultView.selections.clear();
    tree.SelectNode(second);
    EXPECT_EQ(tree.GetCurSel(), 2) << "the parent was expanded";
    ASSERT_EQ(resultView.selections.size(), 1u);
    EXPECT_EQ(resultView.selections[0].position, 1u);
    EXPECT_EQ(resultView.selections[0].doubleClick, 0);
    EXPECT_EQ(view.folderChanges, 1) << "the entry's folder was not the one shown";

    view.folderChanges = 0;
    tree.GoUp();
    EXPECT_EQ(tree.GetCurSel(), 0);
    EXPECT_EQ(view.folderChanges, 1) << "a folder line always tells the view";
}

} // namespace
