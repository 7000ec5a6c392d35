// The extended error, the answering hook and the modal run shared by the common dialogs.
#include "common_dialog.h"

#include "dialog_state.h"
#include "display_port.h"
#include "timers.h"

#include <atomic>
#include <cstdlib>
#include <strings.h>

namespace comdlg {
namespace {

std::atomic<DWORD> lastError{0};
std::atomic<Win32CommonDialogHook> installedHook{nullptr};

struct Run {
    UINT kind;
    void* request;
    bool offered = false;
};

// At the first moment the dialog waits: the hook answers; without a hook, display or idle
// hook (nothing else could), the setting does.
void whenIdle(HWND dialog, void* context) {
    auto* run = static_cast<Run*>(context);
    if (run->offered) return;
    run->offered = true;
    if (Win32CommonDialogHook hook = installedHook.load()) {
        hook(dialog, run->kind, run->request);
        return;
    }
    if (user32::displayAttached() || user32::idleHookSet()) return;
    const char* answer = std::getenv("BUSPLAN_COMDLG_ANSWER");
    if (!answer || !*answer || !strcasecmp(answer, "CANCEL")) return; // the loop cancels it
    win32AnswerCommonDialog(dialog, strcasecmp(answer, "OK") ? answer : nullptr, TRUE);
}

} // namespace

void setExtendedError(DWORD code) { lastError.store(code); }

INT_PTR runCommonDialog(DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc, LPARAM param, UINT kind,
                        void* request) {
    InitCommonControls();
    HWND modalOwner = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (owner && !modalOwner) modalOwner = owner;
    HWND dialog = user32::createDialogFromTemplate(nullptr, reinterpret_cast<const BYTE*>(dialogTemplate.get()),
                                                   dialogTemplate.size(), modalOwner, proc, param, true);
    if (!dialog) return -1;
    Run run{kind, request};
    const INT_PTR cancelled = IDCANCEL;
    return user32::runModalDialog(dialog, modalOwner, &cancelled, whenIdle, &run);
}

std::string itemText(HWND dialog, int id, size_t limit) {
    std::string text(limit + 1, '\0');
    int n = GetDlgItemText(dialog, id, text.data(), int(text.size()));
    text.resize(n > 0 ? size_t(n) : 0);
    return text;
}

int prompt(HWND dialog, const std::string& text, UINT type) {
    char title[256] = {};
    GetWindowText(dialog, title, sizeof title);
    return MessageBox(dialog, text.c_str(), title, type);
}

} // namespace comdlg

DWORD WINAPI CommDlgExtendedError(void) { return comdlg::lastError.load(); }

Win32CommonDialogHook win32SetCommonDialogHook(Win32CommonDialogHook hook) {
    return comdlg::installedHook.exchange(hook);
}

BOOL win32AnswerCommonDialog(HWND dialog, LPCSTR fileName, BOOL ok) {
    if (!IsWindow(dialog)) return TRUE;
    if (fileName) SetDlgItemText(dialog, edt1, fileName);
    int id = ok ? IDOK : IDCANCEL;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    return !IsWindow(dialog) || !IsWindowVisible(dialog);
}
