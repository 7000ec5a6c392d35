// Message boxes for a program without a display: shown on standard error, answered by
// the test hook, the BUSPLAN_MSGBOX_ANSWER setting or the box's default button.
#include <windows.h>

#include <atomic>
#include <iterator>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <unistd.h>

namespace user32 {
namespace {

struct Button {
    int id;
    const char* name;
};

const Button kOk{IDOK, "OK"}, kCancel{IDCANCEL, "Cancel"}, kAbort{IDABORT, "Abort"},
    kRetry{IDRETRY, "Retry"}, kIgnore{IDIGNORE, "Ignore"}, kYes{IDYES, "Yes"}, kNo{IDNO, "No"};

struct ButtonRow {
    Button buttons[3];
    int count;
};

// The buttons of each MB_ type, left to right, as MB_DEFBUTTONn counts them.
const ButtonRow kRows[] = {
    {{kOk}, 1},                       // MB_OK
    {{kOk, kCancel}, 2},              // MB_OKCANCEL
    {{kAbort, kRetry, kIgnore}, 3},   // MB_ABORTRETRYIGNORE
    {{kYes, kNo, kCancel}, 3},        // MB_YESNOCANCEL
    {{kYes, kNo}, 2},                 // MB_YESNO
    {{kRetry, kCancel}, 2},           // MB_RETRYCANCEL
};

std::atomic<MessageBoxHook> installedHook{nullptr};

int defaultButton(const ButtonRow& row, UINT type) {
    int index = int((type & MB_DEFMASK) >> 8);
    return row.buttons[index < row.count ? index : 0].id;
}

// The answer the settings give for a box with these buttons.
int configuredAnswer(const ButtonRow& row, UINT type) {
    if (const char* wanted = std::getenv("BUSPLAN_MSGBOX_ANSWER"))
        for (int i = 0; i < row.count; ++i)
            if (!strcasecmp(wanted, row.buttons[i].name)) return row.buttons[i].id;
    return defaultButton(row, type);
}

const char* buttonName(int id) {
    for (const Button* b : {&kOk, &kCancel, &kAbort, &kRetry, &kIgnore, &kYes, &kNo})
        if (b->id == id) return b->name;
    return "?";
}

// Shows the box on standard error: caption, text, and the answer it received.
void show(LPCSTR caption, LPCSTR text, int answer) {
    std::string shown = "== " + win32AnsiToUtf8(caption) + " ==\n" + win32AnsiToUtf8(text) + "\n-> " +
                        buttonName(answer) + "\n";
    // A box that cannot be shown still answers; nothing more can be done about it.
    size_t done = 0;
    while (done < shown.size()) {
        ssize_t n = ::write(STDERR_FILENO, shown.data() + done, shown.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
}

} // namespace
} // namespace user32

using namespace user32;

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    UINT buttons = type & MB_TYPEMASK;
    if (buttons >= std::size(kRows)) {
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    if (!caption) caption = "Error"; // what Windows titles a box without a caption
    if (!text) text = "";
    MessageBoxHook hook = installedHook.load();
    int answer = hook ? hook(owner, text, caption, type) : configuredAnswer(kRows[buttons], type);
    show(caption, text, answer);
    return answer;
}

MessageBoxHook win32SetMessageBoxHook(MessageBoxHook hook) { return installedHook.exchange(hook); }
