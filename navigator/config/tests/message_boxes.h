// Message boxes of the assistants' tests: recorded through the layer's hook, answered
// with a chosen button.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ShownBox {
    std::string text, caption;
    UINT type;
};

class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK)
    {
        shown().clear();
        answer_() = answer;
        previous_ = win32SetMessageBoxHook(&MessageBoxRecorder::record);
    }
    ~MessageBoxRecorder() { win32SetMessageBoxHook(previous_); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<ShownBox>& boxes() const { return shown(); }
    void answer(int button) { answer_() = button; }

private:
    static std::vector<ShownBox>& shown()
    {
        static std::vector<ShownBox> boxes;
        return boxes;
    }
    static int& answer_()
    {
        static int button = IDOK;
        return button;
    }
    static int record(HWND, LPCSTR text, LPCSTR caption, UINT type)
    {
        shown().push_back({text ? text : "", caption ? caption : "", type});
        return answer_();
    }
    MessageBoxHook previous_ = nullptr;
};
