// MessageBox as a dialog window, driven through the idle hook as a person would: its
// icon, wrapped text and buttons, the default button, Enter, Escape and clicks, and the
// owner disabled while it shows.
#include "control_fixture.h"

#include "../../kernel32/tests/stderr_capture.h"
#include "../../kernel32/tests/user_language_setting.h"

#include <functional>
#include <optional>

using namespace testwin;

namespace {

// The host's language must not decide what the suite's English expectations see; a test
// that wants French says so.
class EnglishHost : public testing::Environment {
    void SetUp() override { language_.emplace("C"); }
    void TearDown() override { language_.reset(); }
    std::optional<UserLanguageSetting> language_;
};
testing::Environment* const englishHost = testing::AddGlobalTestEnvironment(new EnglishHost);

class MessageBoxDialog : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        unsetenv("BUSPLAN_MSGBOX_ANSWER");
    }
    // Shows the box; `act` runs once the box waits for input, with the box.
    int show(HWND owner, const char* text, UINT type, std::function<void(HWND)> act) {
        struct Context {
            std::function<void(HWND)> act;
            bool done = false;
        } context{std::move(act)};
        win32SetIdleHook([](void* p) {
            auto* c = static_cast<Context*>(p);
            if (c->done) return;
            c->done = true;
            c->act(GetActiveWindow());
        }, &context);
        int answer = MessageBox(owner, text, "Busplan", type);
        win32SetIdleHook(nullptr, nullptr);
        return answer;
    }
    void key(UINT vk) {
        win32KeyPress(vk);
    }
    StderrCapture quiet_;
};

TEST_F(MessageBoxDialog, ShowsIconTextAndButtonsWithTheDefaultFocused) {
    HWND box = nullptr;
    std::vector<std::string> labels;
    int answer = show(parent, "Save the changes to the network?", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2,
                      [&](HWND b) {
                          box = b;
                          char cls[16] = {};
                          GetClassName(b, cls, sizeof cls);
                          EXPECT_STREQ(cls, "#32770");
                          EXPECT_EQ(testwin::windowText(b), "Busplan");
                          EXPECT_FALSE(IsWindowEnabled(parent)) << "the owner waits";
                          EXPECT_EQ(reinterpret_cast<HICON>(SendDlgItemMessage(b, 20, STM_GETICON, 0, 0)),
                                    LoadIcon(nullptr, IDI_QUESTION));
                          EXPECT_EQ(testwin::windowText(GetDlgItem(b, 0xFFFF)), "Save the changes to the network?");
                          for (int id : {IDYES, IDNO, IDCANCEL}) labels.push_back(testwin::windowText(GetDlgItem(b, id)));
                          EXPECT_EQ(GetFocus(), GetDlgItem(b, IDNO));
                          key(VK_RETURN);
                      });
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(labels, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    EXPECT_FALSE(IsWindow(box)) << "the box goes";
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_NE(quiet_.text().find("-> No"), std::string::npos) << "standard error still shows the box";
}

TEST_F(MessageBoxDialog, EscapeAnswersCancelOrOkAndNothingElse) {
    EXPECT_EQ(show(nullptr, "t", MB_OKCANCEL, [&](HWND) { key(VK_ESCAPE); }), IDCANCEL);
    EXPECT_EQ(show(nullptr, "t", MB_OK, [&](HWND) { key(VK_ESCAPE); }), IDOK);
    // Escape does nothing without Cancel: then a click on "Yes".
    int answer = show(nullptr, "t", MB_YESNO, [&](HWND b) {
        key(VK_ESCAPE);
        win32PumpMessages();
        EXPECT_TRUE(IsWindowVisible(b));
        RECT r;
        GetWindowRect(GetDlgItem(b, IDYES), &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    EXPECT_EQ(answer, IDYES);
    EXPECT_EQ(show(nullptr, "t", MB_ABORTRETRYIGNORE, [&](HWND) {
                  win32KeyDown(VK_MENU);
                  win32KeyPress('I');
                  win32KeyUp(VK_MENU);
              }),
              IDIGNORE)
        << "the mnemonic presses its button";
}

TEST_F(MessageBoxDialog, LongTextWrapsAndTheIconIsDrawn) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "segment ";
    show(nullptr, text.c_str(), MB_OK | MB_ICONHAND, [&](HWND b) {
        HWND label = GetDlgItem(b, 0xFFFF);
        RECT r;
        GetClientRect(label, &r);
        EXPECT_LE(r.right, 381);
        EXPECT_GE(r.bottom, 2 * 13) << "more than one line";
        RECT ok, words;
        GetWindowRect(GetDlgItem(b, IDOK), &ok);
        GetWindowRect(label, &words);
        EXPECT_GT(ok.top, words.bottom) << "the buttons sit under the text";
        std::string path = testing::TempDir() + "message_box.png";
        ASSERT_TRUE(win32CaptureWindow(b, path.c_str()));
        CapturedImage image(path);
        HWND icon = GetDlgItem(b, 20);
        POINT p{16, 4};
        MapWindowPoints(icon, b, &p, 1);
        RECT frame, client;
        GetWindowRect(b, &frame);
        GetClientRect(b, &client);
        POINT origin{0, 0};
        ClientToScreen(b, &origin);
        EXPECT_EQ(image.at(p.x + origin.x - frame.left, p.y + origin.y - frame.top), RGB(255, 0, 0));
        key(VK_RETURN);
    });
}

// A text longer than the screen holds, as one word (a file name of 20 KB) or as lines, is
// cut to the screen: the box stays on it whole, its buttons show and press, and it shows.
TEST_F(MessageBoxDialog, ATextLongerThanTheScreenHoldsIsCutToIt) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::string lines;
    for (int i = 0; i < 3000; ++i) lines += "line " + std::to_string(i) + "\n";
    const Case cases[] = {{"one word", "Cannot read C:\\" + std::string(20000, 'a') + ".ini"},
                          {"many lines", lines},
                          {"both", std::string(20000, 'b') + "\n" + lines}};
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    auto inside = [](const RECT& r, const RECT& within) {
        return r.left >= within.left && r.top >= within.top && r.right <= within.right && r.bottom <= within.bottom;
    };
    for (const Case& c : cases) {
        int answer = show(nullptr, c.text.c_str(), MB_YESNO | MB_ICONEXCLAMATION, [&](HWND b) {
            RECT frame, text, yes, no;
            GetWindowRect(b, &frame);
            GetWindowRect(GetDlgItem(b, 0xFFFF), &text);
            GetWindowRect(GetDlgItem(b, IDYES), &yes);
            GetWindowRect(GetDlgItem(b, IDNO), &no);
            EXPECT_TRUE(inside(frame, screen)) << c.what;
            EXPECT_TRUE(inside(text, frame)) << c.what;
            EXPECT_TRUE(inside(yes, frame) && inside(no, frame)) << c.what;
            EXPECT_GT(yes.top, text.bottom) << c.what << ": the buttons under the text";
            const std::string path = testing::TempDir() + "long_message_box.png";
            EXPECT_TRUE(win32CaptureWindow(b, path.c_str())) << c.what;
            win32MouseClick(Win32MouseButton::Left, (no.left + no.right) / 2, (no.top + no.bottom) / 2);
        });
        EXPECT_EQ(answer, IDNO) << c.what;
    }
}

TEST_F(MessageBoxDialog, WithoutAnythingToPressItTheSettingAnswers) {
    setenv("BUSPLAN_MSGBOX_ANSWER", "retry", 1);
    EXPECT_EQ(MessageBox(parent, "t", "c", MB_RETRYCANCEL | MB_DEFBUTTON2), IDRETRY);
    unsetenv("BUSPLAN_MSGBOX_ANSWER");
    EXPECT_EQ(MessageBox(parent, "t", "c", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_EQ(GetActiveWindow(), parent) << "activation comes back to the owner";
}

// The buttons speak the user's language, as the layer's other windows do; the answers and
// the names the settings use stay the same.
TEST_F(MessageBoxDialog, ButtonsFollowTheUsersLanguage) {
    struct Case {
        const char* lang;
        std::vector<std::string> yesNoCancel, abortRetryIgnore, ok;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", {"&Oui", "&Non", "Annuler"}, {"&Abandonner", "&Recommencer", "&Ignorer"}, {"OK"}},
        {"en_GB.UTF-8", {"&Yes", "&No", "Cancel"}, {"&Abort", "&Retry", "&Ignore"}, {"OK"}},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        auto labelsOf = [&](UINT type, std::vector<int> ids) {
            std::vector<std::string> labels;
            show(parent, "?", type, [&](HWND b) {
                for (int id : ids) labels.push_back(testwin::windowText(GetDlgItem(b, id)));
                key((type & MB_TYPEMASK) == MB_ABORTRETRYIGNORE ? VK_RETURN : VK_ESCAPE); // no Cancel there
            });
            return labels;
        };
        EXPECT_EQ(labelsOf(MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}), c.yesNoCancel) << c.lang;
        EXPECT_EQ(labelsOf(MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}), c.abortRetryIgnore) << c.lang;
        EXPECT_EQ(labelsOf(MB_OK, {IDOK}), c.ok) << c.lang;
    }
}

} // namespace
