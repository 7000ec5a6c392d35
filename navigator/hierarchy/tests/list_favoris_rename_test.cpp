// Renaming in the favourites tree: the in-place editor driven from the layer's idle hook,
// the reserved labels of the special folders, and a slow second click on the selected line
// against a double click, on the layer's manual clock.
#include "favourites_tree.h"

#include "cnavi/small_dialogs.h"

#include <deque>

namespace {

using namespace favtest;

// Answers each in-place editor that opens with the next text (OK) or with a cancel (null).
class EditorAnswers {
public:
    explicit EditorAnswers(std::deque<const char*> answers) : answers_(std::move(answers))
    {
        previous_ = win32SetIdleHook(&EditorAnswers::idle, this);
    }
    ~EditorAnswers() { win32SetIdleHook(previous_, nullptr); }
    EditorAnswers(const EditorAnswers&) = delete;
    EditorAnswers& operator=(const EditorAnswers&) = delete;
    int editors = 0;
    std::vector<std::string> shownTexts;

private:
    static void idle(void* context)
    {
        auto* self = static_cast<EditorAnswers*>(context);
        HWND dialog = ::GetActiveWindow();
        HWND edit = dialog != nullptr ? ::GetDlgItem(dialog, cnavi::CInPlaceEditDialog::kEditId) : nullptr;
        if (edit == nullptr || ::GetProp(dialog, "answered") != nullptr) return;
        ::SetProp(dialog, "answered", HANDLE(1));
        ++self->editors;
        char shown[256] = {};
        ::GetWindowText(edit, shown, sizeof shown);
        self->shownTexts.emplace_back(shown);
        const char* answer = self->answers_.empty() ? nullptr : self->answers_.front();
        if (!self->answers_.empty()) self->answers_.pop_front();
        if (answer != nullptr) ::SetWindowText(edit, answer);
        ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(answer != nullptr ? IDOK : IDCANCEL, BN_CLICKED), 0);
    }
    std::deque<const char*> answers_;
    Win32IdleHook previous_ = nullptr;
};

class FavouritesRenaming : public FavouritesTest {
protected:
    void SetUp() override
    {
        FavouritesTest::SetUp();
        open();
        tree.ShowWindow(SW_SHOW);
        tree.AddFavourite(kKeySensorOne.c_str());
    }
    std::string text(int line) const
    {
        char label[256] = {};
        tree.GetText(line, label, sizeof label);
        return label;
    }
    // The screen point on the text of a line.
    CPoint onLine(int line)
    {
        CPoint point(60, line * tree.GetLineHeight() + tree.GetLineHeight() / 2);
        tree.ClientToScreen(&point);
        return point;
    }
};

TEST_F(FavouritesRenaming, TheReservedLabelsBringTheEditorBack)
{
    struct Case {
        std::deque<const char*> answers;
        const char* label;
        int editors;
    };
    const Case cases[] = {
        {{"Favourites", "Last choices", "Catalogues"}, "Catalogues", 3},
        {{"Favourites", nullptr}, "New folder", 2},  // a cancel keeps the old label
    };
    for (const Case& c : cases) {
        tree.SetCurLine(0);
        EditorAnswers editor(c.answers);
        tree.SendMessage(WM_COMMAND, 40277);  // new folder, renamed at once
        EXPECT_EQ(editor.editors, c.editors);
        EXPECT_EQ(editor.shownTexts.front(), "New folder");
        EXPECT_EQ(text(tree.GetCurSel()), c.label);
    }
    // The special folders are never renamed.
    tree.SetCurLine(0);
    EditorAnswers none({"Other"});
    tree.RenameSelected();
    EXPECT_EQ(none.editors, 0);
    EXPECT_EQ(text(0), "Favourites");
}

TEST_F(FavouritesRenaming, ARenamedEntryKeepsItsNewLabelInTheFile)
{
    tree.SetCurLine(1);
    {
        EditorAnswers editor({"Inductive"});
        tree.RenameSelected();
    }
    EXPECT_EQ(text(1), "Inductive");
    EXPECT_EQ(closeAndRead(), kHeader + record("", "", 0, 1, 1) + kNewClass + record("", "Favourites", 1, 1, 1) +
                                  kKnownClass + record(kKeySensorOne, "Inductive", 0, 1, 0) + le16(1));
}

TEST_F(FavouritesRenaming, ASlowSecondClickRenamesAndADoubleClickToggles)
{
    win32UseManualClock(true);
    tree.SetCurLine(1);
    {
        EditorAnswers editor({"Slow"});
        win32MouseClick(Win32MouseButton::Left, onLine(1).x, onLine(1).y);
        win32PumpMessages();
        EXPECT_EQ(editor.editors, 0) << "not before the double-click time";
        win32AdvanceClock(600);
        win32PumpMessages();
        EXPECT_EQ(editor.editors, 1);
    }
    EXPECT_EQ(text(1), "Slow");

    tree.SetCurLine(0);
    {
        EditorAnswers editor({"Never"});
        const CPoint at = onLine(0);
        win32MouseClick(Win32MouseButton::Left, at.x, at.y);
        win32AdvanceClock(100);
        win32MouseClick(Win32MouseButton::Left, at.x, at.y);
        win32PumpMessages();
        win32AdvanceClock(600);
        win32PumpMessages();
        EXPECT_EQ(editor.editors, 0);
    }
    EXPECT_EQ(tree.GetItemInfo(LHQ_EXPANDED, tree.GetItemId(0)), 0) << "the double click collapsed the folder";
    win32UseManualClock(false);
}

} // namespace
