#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../kernel32/tests/stderr_capture.h"

namespace {

// Each test starts without an answer setting and without a hook.
class MessageBoxAnswer : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("BUSPLAN_MSGBOX_ANSWER"); }
    void TearDown() override {
        unsetenv("BUSPLAN_MSGBOX_ANSWER");
        win32SetMessageBoxHook(nullptr);
    }
    StderrCapture quiet_; // keeps the boxes off the test log and lets tests read them
};

struct Case { UINT type; int answer; };

void expectAnswers(const Case* begin, const Case* end, const char* setting) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c->type), c->answer)
            << "type=0x" << std::hex << c->type << " setting=" << setting;
}

TEST_F(MessageBoxAnswer, IsTheDefaultButtonWithoutASetting) {
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES}, // no third button: the first one
        {MB_OK | MB_ICONHAND | MB_TASKMODAL, IDOK},
    };
    expectAnswers(std::begin(cases), std::end(cases), "none");
}

TEST_F(MessageBoxAnswer, IsTheButtonTheSettingNamesWhenTheBoxHasIt) {
    setenv("BUSPLAN_MSGBOX_ANSWER", "no", 1);
    const Case no[] = {
        {MB_YESNO, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, // no "No" button: the default one
        {MB_OK, IDOK},
    };
    expectAnswers(std::begin(no), std::end(no), "no");

    setenv("BUSPLAN_MSGBOX_ANSWER", "Cancel", 1);
    const Case cancel[] = {{MB_OKCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDCANCEL}, {MB_YESNO, IDYES}};
    expectAnswers(std::begin(cancel), std::end(cancel), "Cancel");
}

std::vector<std::string> recorded;

int recordAndRetry(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    recorded.push_back(std::string(caption) + "|" + text + "|" + std::to_string(type));
    return IDRETRY;
}

TEST_F(MessageBoxAnswer, HookAnswersAndRecordsWhileTheBoxStillShows) {
    setenv("BUSPLAN_MSGBOX_ANSWER", "cancel", 1); // the hook outranks the setting
    recorded.clear();
    EXPECT_EQ(win32SetMessageBoxHook(recordAndRetry), nullptr);
    EXPECT_EQ(MessageBox(nullptr, "Fichier \xE9" "crit", "Sauvegarde", MB_RETRYCANCEL | MB_TASKMODAL), IDRETRY);
    EXPECT_EQ(MessageBox(nullptr, nullptr, nullptr, MB_OK), IDRETRY);
    EXPECT_EQ(recorded, (std::vector<std::string>{"Sauvegarde|Fichier \xE9" "crit|8197", "Error||0"}));
    EXPECT_EQ(quiet_.text(), "== Sauvegarde ==\nFichier \xC3\xA9" "crit\n-> Retry\n== Error ==\n\n-> Retry\n");

    EXPECT_EQ(win32SetMessageBoxHook(nullptr), &recordAndRetry);
    EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_OKCANCEL), IDCANCEL) << "back to the setting";
}

TEST_F(MessageBoxAnswer, FailsForAnUnknownButtonSet) {
    SetLastError(0);
    EXPECT_EQ(MessageBox(nullptr, "text", "caption", 7), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_MSGBOX_STYLE));
}

} // namespace
