// What every test of a monitor guards against: message boxes are answered and recorded
// instead of waiting for a user, and a modal dialog no test expected is cancelled and
// counted as a failure, so that a failing test cannot hang. For GoogleTest programs.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlgwatch_testhost {

struct MessageBoxSeen {
    std::string text, caption;
};

inline std::vector<MessageBoxSeen>& messageBoxes()
{
    static std::vector<MessageBoxSeen> seen;
    return seen;
}

inline int recordMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT)
{
    messageBoxes().push_back({text ? text : "", caption ? caption : ""});
    return IDOK;
}

inline void cancelUnexpectedDialog(void*)
{
    if (HWND dialog = GetActiveWindow()) {
        ADD_FAILURE() << "an unexpected dialog";
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

// Sets the guards while it lives.
class TestGuards {
public:
    TestGuards()
    {
        win32SetIdleHook(cancelUnexpectedDialog, nullptr);
        messageBoxes().clear();
        previousHook_ = win32SetMessageBoxHook(recordMessageBox);
    }
    ~TestGuards()
    {
        win32SetMessageBoxHook(previousHook_);
        win32SetIdleHook(nullptr, nullptr);
    }
    TestGuards(const TestGuards&) = delete;
    TestGuards& operator=(const TestGuards&) = delete;

private:
    MessageBoxHook previousHook_ = nullptr;
};

} // namespace dlgwatch_testhost
