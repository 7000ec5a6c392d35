// Message boxes: answered by the test hook without a window, else shown as a dialog
// (message_box_dialog.cpp) that the BUSPLAN_MSGBOX_ANSWER setting or the box's default
// button answers when nothing can press a button; caption, text and answer are written
// to standard error too.
#include "message_box.h"
#include "standard_error.h"
#include "win32/user_language.h"

#include <atomic>
#include <iterator>
#include <cstdlib>
#include <string>
#include <strings.h>

namespace user32 {
namespace {

// Named as the settings name them; labelled as the English and French systems label them.
const MessageBoxButton kOk{IDOK, "OK", "OK", "OK"}, kCancel{IDCANCEL, "Cancel", "Cancel", "Annuler"},
    kAbort{IDABORT, "Abort", "&Abort", "&Abandonner"}, kRetry{IDRETRY, "Retry", "&Retry", "&Recommencer"},
    kIgnore{IDIGNORE, "Ignore", "&Ignore", "&Ignorer"}, kYes{IDYES, "Yes", "&Yes", "&Oui"},
    kNo{IDNO, "No", "&No", "&Non"};

// The buttons of each MB_ type, left to right, as MB_DEFBUTTONn counts them.
const MessageBoxButtons kRows[] = {
    {{kOk}, 1},                       // MB_OK
    {{kOk, kCancel}, 2},              // MB_OKCANCEL
    {{kAbort, kRetry, kIgnore}, 3},   // MB_ABORTRETRYIGNORE
    {{kYes, kNo, kCancel}, 3},        // MB_YESNOCANCEL
    {{kYes, kNo}, 2},                 // MB_YESNO
    {{kRetry, kCancel}, 2},           // MB_RETRYCANCEL
};

std::atomic<MessageBoxHook> installedHook{nullptr};

// The answer the settings give for a box with these buttons.
int configuredAnswer(const MessageBoxButtons& row, UINT type) {
    if (const char* wanted = std::getenv("BUSPLAN_MSGBOX_ANSWER"))
        for (int i = 0; i < row.count; ++i)
            if (!strcasecmp(wanted, row.buttons[i].name)) return row.buttons[i].id;
    return row.buttons[messageBoxDefaultIndex(type)].id;
}

const char* buttonName(int id) {
    for (const MessageBoxButton* b : {&kOk, &kCancel, &kAbort, &kRetry, &kIgnore, &kYes, &kNo})
        if (b->id == id) return b->name;
    return "?";
}

// Shows the box on standard error: caption, text, and the answer it received.
void show(LPCSTR caption, LPCSTR text, int answer) {
    // A box that cannot be shown still answers.
    writeStandardError("== " + win32AnsiToUtf8(caption) + " ==\n" + win32AnsiToUtf8(text) + "\n-> " +
                       buttonName(answer) + "\n");
}

} // namespace

const char* MessageBoxButton::shownLabel() const { return win32UserLanguageText(label, french); }

const MessageBoxButtons& messageBoxButtons(UINT type) { return kRows[type & MB_TYPEMASK]; }

int messageBoxDefaultIndex(UINT type) {
    int index = int((type & MB_DEFMASK) >> 8);
    return index < messageBoxButtons(type).count ? index : 0;
}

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
    int answer = hook ? hook(owner, text, caption, type)
                      : runMessageBoxDialog(owner, text, caption, type, configuredAnswer(kRows[buttons], type));
    show(caption, text, answer);
    return answer;
}

MessageBoxHook win32SetMessageBoxHook(MessageBoxHook hook) { return installedHook.exchange(hook); }
