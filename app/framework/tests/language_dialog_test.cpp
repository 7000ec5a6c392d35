// The language choice, driven as a person would: the combo box placed and filled with the
// translation library's languages, the preset one selected, OK through the input driver.
#include "framework_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_app.h"

#include "bpres_ids.h"
#include "langset/langset.h"
#include "../../../platform/mfc/tests/window_capture.h"

namespace {

struct Seen {
    CRect combo;
    std::vector<std::string> entries;
    int selected = -1;
    COLORREF buttonFace = CLR_INVALID;
    bool done = false;
};

Seen* seen = nullptr;

void driveDialog(void*) {
    HWND dialog = ::GetActiveWindow();
    HWND combo = dialog ? ::GetDlgItem(dialog, IDC_LANGUE_COMBO) : nullptr;
    if (!seen || seen->done || !combo) return;
    seen->done = true;
    ::GetWindowRect(combo, &seen->combo);
    POINT origin{0, 0};
    ::ClientToScreen(dialog, &origin);
    seen->combo.OffsetRect(-origin.x, -origin.y);
    LRESULT count = ::SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = "";
        ::SendMessage(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
        seen->entries.push_back(text);
    }
    seen->selected = int(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    Capture capture(dialog, "framework_language_dialog");
    RECT ok;
    ::GetWindowRect(::GetDlgItem(dialog, IDOK), &ok);
    RECT window;
    ::GetWindowRect(dialog, &window);
    seen->buttonFace = capture.at((ok.left + ok.right) / 2 - window.left - 12, (ok.top + ok.bottom) / 2 - window.top);
    win32MouseClick(Win32MouseButton::Left, (ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
}

class LanguageDialogTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        seen = &state;
        NlsSetGenericLanguage(1036);
        previousIdle = win32SetIdleHook(driveDialog, nullptr);
    }
    void TearDown() override {
        win32SetIdleHook(previousIdle, nullptr);
        NlsSetGenericLanguage(0);
        NlsSetDefaultLanguage(1024);
        seen = nullptr;
        FrameworkTest::TearDown();
    }
    Seen state;
    Win32IdleHook previousIdle = nullptr;
};

TEST_F(LanguageDialogTest, TheKnownLanguagesWithThePresetOneSelected) {
    CLangueDlg dialog(nullptr, 1036);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(state.done);
    EXPECT_EQ(state.combo.left, 50);
    EXPECT_EQ(state.combo.top, 30);
    EXPECT_EQ(state.combo.Width(), 225);
    ASSERT_FALSE(state.entries.empty());
    EXPECT_EQ(state.selected, 0);
    EXPECT_EQ(dialog.m_nLangue, 1036);
    EXPECT_EQ(std::string(dialog.m_strLangue), state.entries[0]);
    EXPECT_EQ(state.buttonFace, ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(LanguageDialogTest, TheLanguageCommandWritesTheChosenLanguage) {
    frameworktest::RegisteredFakes fakes;
    fakes.configuration.settings[16393] = 2;
    NlsSetDefaultLanguage(1036);
    CDezorodoApp app("Langues");
    EXPECT_TRUE(app.CommandeLangue());
    EXPECT_EQ(fakes.configuration.settings[16394], 1036);
}

} // namespace
