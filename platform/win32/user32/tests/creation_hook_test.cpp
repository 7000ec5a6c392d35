// The thread's creation hook: called for each new window before its first message, in
// the chain's order (newest first); it may move and size the window or refuse it.
#include "template_writer.h"
#include "window_fixture.h"

#include "win32/user_hooks.h"

using namespace testwin;

namespace {

struct HookLog {
    std::vector<std::string> calls;
    HHOOK first = nullptr;
    HHOOK second = nullptr;
    LRESULT refuse = 0;
    size_t messagesBefore = 0;
};
HookLog hookLog;

LRESULT CALLBACK firstHook(int code, WPARAM wParam, LPARAM lParam)
{
    hookLog.calls.push_back("first " + std::to_string(code));
    return CallNextHookEx(hookLog.first, code, wParam, lParam);
}

// The newest hook: moves the window, sees that no message reached it yet, passes on.
LRESULT CALLBACK secondHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<CBT_CREATEWND*>(lParam);
    hookLog.calls.push_back("second " + std::string(info->lpcs->lpszName));
    hookLog.messagesBefore = Recorder::get().log.size();
    EXPECT_TRUE(IsWindow(reinterpret_cast<HWND>(wParam)));
    info->lpcs->x = -30000;
    info->lpcs->cx = 77;
    if (hookLog.refuse != 0) return hookLog.refuse;
    return CallNextHookEx(hookLog.second, code, wParam, lParam);
}

struct CreationHook : WindowTest {
    void SetUp() override
    {
        WindowTest::SetUp();
        hookLog = HookLog{};
    }
    void TearDown() override
    {
        if (hookLog.first) UnhookWindowsHookEx(hookLog.first);
        if (hookLog.second) UnhookWindowsHookEx(hookLog.second);
        WindowTest::TearDown();
    }
};

} // namespace

TEST_F(CreationHook, SeesEachWindowFirstAndMayMoveOrRefuseIt)
{
    hookLog.first = SetWindowsHookEx(WH_CBT, firstHook, nullptr, GetCurrentThreadId());
    hookLog.second = SetWindowsHookEx(WH_CBT, secondHook, nullptr, 0);
    ASSERT_NE(hookLog.first, nullptr);
    ASSERT_NE(hookLog.second, nullptr);
    size_t before = mark();
    HWND w = top("Hooked", WS_POPUP);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(hookLog.calls, (std::vector<std::string>{"second Hooked", "first 3"}));
    EXPECT_EQ(hookLog.messagesBefore, before) << "the hook comes before WM_GETMINMAXINFO";
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, -30000);
    EXPECT_EQ(r.right - r.left, 77);

    hookLog.refuse = 1;
    before = mark();
    EXPECT_EQ(top("Refused", WS_POPUP), nullptr);
    EXPECT_EQ(mark(), before) << "a refused window gets no message";

    // Unhooked: the chain goes on without it; a stale handle is refused.
    EXPECT_TRUE(UnhookWindowsHookEx(hookLog.second));
    EXPECT_FALSE(UnhookWindowsHookEx(hookLog.second));
    hookLog.second = nullptr;
    hookLog.calls.clear();
    top("Plain", WS_POPUP);
    EXPECT_EQ(hookLog.calls, (std::vector<std::string>{"first 3"}));
}

static INT_PTR CALLBACK quietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A dialog refused by the hook, after its template's font was made: the creation fails
// cleanly, the font going with the refused window, and the next dialog is made as usual.
TEST_F(CreationHook, ARefusedDialogFailsWithoutTouchingWhatItsWindowTookAlong)
{
    hookLog.second = SetWindowsHookEx(WH_CBT, secondHook, nullptr, 0);
    ASSERT_NE(hookLog.second, nullptr);
    hookLog.refuse = 1;
    TemplateWriter refused;
    refused.dialog(WS_POPUP, 0, 0, 0, 60, 40, "Refused");
    EXPECT_EQ(CreateDialogIndirect(nullptr, refused.dialogTemplate(), nullptr, quietDialog), nullptr);
    hookLog.refuse = 0;
    TemplateWriter accepted;
    accepted.dialog(WS_POPUP, 0, 0, 0, 60, 40, "Accepted");
    HWND made = CreateDialogIndirect(nullptr, accepted.dialogTemplate(), nullptr, quietDialog);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(DestroyWindow(made));
}

TEST_F(CreationHook, OnlyTheThreadsOwnCbtHooks)
{
    EXPECT_EQ(SetWindowsHookEx(2 /* WH_KEYBOARD */, firstHook, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HOOK_FILTER));
    EXPECT_EQ(SetWindowsHookEx(WH_CBT, firstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_CBT, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CallNextHookEx(nullptr, HCBT_CREATEWND, 0, 0), 0);
}
