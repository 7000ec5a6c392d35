#include "langset_fixture.h"

#include <commctrl.h>

namespace langset_test {
namespace {

class GaugeTest : public LangsetTest {
protected:
    void SetUp() override {
        LangsetTest::SetUp();
        owner = CreateWindow("STATIC", "Programme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(owner);
        SetActiveWindow(owner);
    }
    void TearDown() override {
        DestroyWindow(owner);
        LangsetTest::TearDown();
    }
    static std::string textOf(HWND window) {
        char text[64] = "";
        GetWindowText(window, text, sizeof text);
        return text;
    }
    HWND owner = nullptr;
};

TEST_F(GaugeTest, ProgressShowsItsPercentageAndDisablesItsOwnerWhileItLives) {
    HLOCAL gauge = GaugeCreate("Export", "Menus", nullptr, TRUE, 0, 3, 1);
    ASSERT_TRUE(gauge);
    HWND window = GaugeGetHwnd(gauge);
    ASSERT_TRUE(window);
    EXPECT_EQ(GetWindow(window, GW_OWNER), owner);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_CAPTION) << "a caption gets a title bar";
    EXPECT_EQ(textOf(window), "Export");
    EXPECT_EQ(textOf(GetDlgItem(window, 302)), "Menus");
    EXPECT_EQ(textOf(GetDlgItem(window, 304)), "33%");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, 2))) << "no button text, no button";
    EXPECT_EQ(SendMessage(GetDlgItem(window, 300), PBM_GETPOS, 0, 0), 1);

    EXPECT_TRUE(GaugeUpdate(gauge, "Dialogues", 3));
    EXPECT_EQ(textOf(GetDlgItem(window, 304)), "100%");
    EXPECT_EQ(textOf(GetDlgItem(window, 302)), "Dialogues");
    EXPECT_TRUE(GaugeUpdate(gauge, nullptr, 2));
    EXPECT_EQ(textOf(GetDlgItem(window, 304)), "66%") << "integer division";
    EXPECT_EQ(textOf(GetDlgItem(window, 302)), "Dialogues");
    EXPECT_FALSE(GaugeQueryAbort(gauge));

    EXPECT_TRUE(GaugeDelete(gauge));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(GaugeUpdate(gauge, nullptr, 1)) << "a deleted handle is refused";
    EXPECT_FALSE(GaugeQueryAbort(gauge));
    EXPECT_EQ(GaugeGetHwnd(gauge), nullptr);
    EXPECT_FALSE(GaugeDelete(gauge));
}

TEST_F(GaugeTest, AnEmptyRangeShowsZeroAndNoCaptionNoTitleBar) {
    HLOCAL gauge = GaugeCreate(nullptr, nullptr, nullptr, TRUE, 0, 0, 5);
    HWND window = GaugeGetHwnd(gauge);
    EXPECT_EQ(textOf(GetDlgItem(window, 304)), "0%");
    EXPECT_FALSE(GetWindowLong(window, GWL_STYLE) & WS_CAPTION);
    GaugeUpdate(gauge, nullptr, 60000);
    EXPECT_EQ(textOf(GetDlgItem(window, 304)), "0%");
    GaugeDelete(gauge);

    HLOCAL quiet = GaugeCreate(nullptr, nullptr, nullptr, FALSE, 0, 10, 5);
    EXPECT_EQ(textOf(GetDlgItem(GaugeGetHwnd(quiet), 304)), "") << "without the flag no percentage";
    GaugeDelete(quiet);
}

TEST_F(GaugeTest, TheButtonAndEscapeSetTheAbortFlag) {
    HLOCAL gauge = GaugeCreate("Import", "", "Arr\xEAter", FALSE, 0, 10, 0);
    HWND window = GaugeGetHwnd(gauge);
    HWND button = GetDlgItem(window, 2);
    EXPECT_TRUE(IsWindowVisible(button));
    EXPECT_EQ(textOf(button), "Arr\xEAter");
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(GaugeQueryAbort(gauge));
    EXPECT_TRUE(GaugeQueryAbort(gauge)) << "the flag stays set";
    EXPECT_TRUE(IsWindow(window)) << "the caller closes the window";
    GaugeDelete(gauge);

    HLOCAL wait = GaugeWaitCreate(nullptr, "Patience", nullptr, 1);
    ASSERT_TRUE(wait);
    SetFocus(GaugeGetHwnd(wait));
    win32KeyPress(VK_ESCAPE);
    EXPECT_TRUE(GaugeQueryAbort(wait)) << "Escape, through the pump";
    GaugeDelete(wait);
}

TEST_F(GaugeTest, WithoutAnActiveWindowNothingIsDisabled) {
    DestroyWindow(owner);
    owner = nullptr;
    HLOCAL gauge = GaugeWaitCreate("Attente", nullptr, nullptr, 2);
    ASSERT_TRUE(gauge);
    auto* record = static_cast<GaugeRecord*>(LocalLock(gauge));
    const WORD signature = record->signature;
    const HWND recordedOwner = record->owner;  // copied out: the record's fields are packed
    EXPECT_EQ(signature, GAUGE_SIGNATURE);
    EXPECT_EQ(recordedOwner, nullptr);
    LocalUnlock(gauge);
    EXPECT_TRUE(IsWindow(GetDlgItem(GaugeGetHwnd(gauge), 1008)));
    GaugeDelete(gauge);
    HLOCAL none = GaugeWaitCreate(nullptr, nullptr, nullptr, 7);
    EXPECT_TRUE(none) << "an unknown kind shows no animation";
    GaugeDelete(none);
}

TEST_F(GaugeTest, AQuitMessageMetByThePumpIsPostedAgain) {
    HLOCAL gauge = GaugeCreate(nullptr, nullptr, nullptr, FALSE, 0, 1, 0);
    PostQuitMessage(3);
    EXPECT_TRUE(GaugeUpdate(gauge, nullptr, 1));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, WPARAM(3));
    GaugeDelete(gauge);
}

TEST_F(GaugeTest, HandlesWithoutTheSignatureAreRefused) {
    HLOCAL other = LocalAlloc(LHND, sizeof(GaugeRecord));
    EXPECT_FALSE(GaugeUpdate(other, "x", 1));
    EXPECT_FALSE(GaugeQueryAbort(other));
    EXPECT_EQ(GaugeGetHwnd(other), nullptr);
    EXPECT_FALSE(GaugeDelete(other));
    LocalFree(other);
    HLOCAL small = LocalAlloc(LHND, 2);
    EXPECT_FALSE(GaugeDelete(small));
    LocalFree(small);
    EXPECT_FALSE(GaugeUpdate(nullptr, nullptr, 0));
}

} // namespace
} // namespace langset_test
