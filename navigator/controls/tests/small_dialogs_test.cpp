// The text, in-place edit and wait dialogs, driven through the input driver while they run
// modally: the selection they start with, what OK and Escape leave in the caller's text.
#include "cnavi/small_dialogs.h"


#include <navres_controls_ids.h>

#include "satellite_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace cnavi;

namespace {

using SmallDialogs = SatelliteFixture;

// The dialog's first look is recorded, then the test's keys are queued for its modal loop.
template <class Dialog>
class Driven : public Dialog {
public:
    template <class... Args>
    explicit Driven(std::function<void(Dialog&)> atStart, Args&&... args) : Dialog(std::forward<Args>(args)...), start(atStart)
    {
    }
    std::function<void(Dialog&)> start;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = Dialog::OnInitDialog();
        start(*this);
        return result;
    }
};

DWORD selectionOf(CWnd* edit) { return DWORD(edit->SendMessage(EM_GETSEL)); }

TEST_F(SmallDialogs, TheTextDialogStartsWithItsTextSelectedAndOkTakesTheEdit)
{
    struct Case { std::string typed; UINT key; INT_PTR result; const char* text; };
    const Case cases[] = {
        {"Moteurs", VK_RETURN, IDOK, "Moteurs"},
        {"Moteurs", VK_ESCAPE, IDCANCEL, "Favori 1"},  // Escape leaves the caller's text
    };
    for (const Case& c : cases) {
        DWORD selection = 0;
        bool focused = false;
        Driven<CTextDialog> dialog(
            [&](CTextDialog& d) {
                CWnd* edit = d.GetDlgItem(IDC_NAV_TEXT_EDIT);
                selection = selectionOf(edit);
                focused = ::GetFocus() == edit->GetSafeHwnd();
                win32TypeText(c.typed.c_str());  // replaces the selected text
                win32KeyPress(c.key);
            },
            &owner);
        dialog.m_strText = "Favori 1";
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(selection, DWORD(MAKELONG(0, 8))) << "the whole text selected";
        EXPECT_TRUE(focused);
        EXPECT_EQ(dialog.m_strText, c.text);
    }
}

TEST_F(SmallDialogs, TheInPlaceEditCoversTheItemLeftOfItsOkButton)
{
    struct Case { BOOL border; UINT key; INT_PTR result; const char* text; };
    const Case cases[] = {{FALSE, VK_RETURN, IDOK, "Libelle change"}, {TRUE, VK_ESCAPE, IDCANCEL, "Libelle"}};
    for (const Case& c : cases) {
        CRect window, edit, ok;
        DWORD selection = 0, style = 0;
        Driven<CInPlaceEditDialog> dialog(
            [&](CInPlaceEditDialog& d) {
                d.GetWindowRect(&window);
                d.m_edit.GetWindowRect(&edit);
                d.GetDlgItem(IDOK)->GetWindowRect(&ok);
                selection = selectionOf(&d.m_edit);
                style = d.m_edit.GetStyle();
                win32KeyPress(VK_END);
                win32TypeText(" change");
                win32KeyPress(c.key);
            },
            100, 50, 300, 68, "Libelle", &owner, c.border, 0);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(window, CRect(100, 50, 300, 68)) << "laid over the item";
        EXPECT_EQ(ok.right, 300);
        EXPECT_EQ(ok.Height(), 18) << "the OK button takes the full height";
        EXPECT_EQ(edit.left, 100);
        EXPECT_EQ(edit.Width(), 200 - ok.Width()) << "the rest is the edit's";
        EXPECT_EQ(selection, DWORD(MAKELONG(0, 7)));
        EXPECT_EQ((style & WS_BORDER) != 0, c.border != FALSE);
        EXPECT_EQ(style & 0x50000080, 0x50000080u);
        EXPECT_EQ(dialog.m_strText, c.text);
    }
}

TEST_F(SmallDialogs, TheWaitWindowIsShownAtOnceCentredOnItsParent)
{
    CWaitDialog wait(&owner);
    ASSERT_TRUE(::IsWindow(wait.GetSafeHwnd()));
    EXPECT_TRUE(wait.IsWindowVisible());
    CRect window;
    wait.GetWindowRect(&window);
    EXPECT_NEAR(window.CenterPoint().x, 320, 1);
    EXPECT_NEAR(window.CenterPoint().y, 240, 1);
    CWnd* text = wait.GetWindow(GW_CHILD);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(::GetStockObject(ANSI_VAR_FONT)));
    wait.DestroyWindow();
}

} // namespace
