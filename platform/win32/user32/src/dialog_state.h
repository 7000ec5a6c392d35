// What a dialog window keeps beside an ordinary window.
#pragma once

#include "window_manager.h"
#include "resource_bytes.h"

namespace user32 {

struct DialogState {
    DLGPROC proc = nullptr;
    LRESULT messageResult = 0; // DWL_MSGRESULT
    LONG_PTR user = 0;         // DWL_USER
    INT_PTR result = 0;
    bool ended = false;
    bool modal = false;
    HFONT font = nullptr;
    bool ownsFont = false;
    int baseX = 0, baseY = 0; // dialog base units of the template font
    HWND savedFocus = nullptr;
    UINT defaultId = 0; // 0: the first default push button, until the border first moves

    DialogState() = default;
    DialogState(const DialogState&) = delete;
    DialogState& operator=(const DialogState&) = delete;
    // A dialog whose window was never made, or went before WM_NCDESTROY, still frees the
    // font it made for itself.
    ~DialogState() {
        if (ownsFont && font) DeleteObject(font);
    }
};

// Dialog units to pixels with the dialog's base units (MapDialogRect), through MulDiv.
int dialogUnitsToPixels(int units, int base, int divisor);
// A push button of `parent` took the focus or lost it to `focus`: when `parent` is a
// dialog, the default border goes to the focused push button, else back to the default
// button (DM_SETDEFID's, or the template's).
void defaultBorderFollowsFocus(HWND parent, HWND focus);
// Sends a new child control of a dialog the dialog's font (nothing for other windows).
void giveDialogFont(Window* control);
// Reads a template and builds the dialog with its controls; null on a bad template or a
// control that cannot be made (unless DS_NOFAILCREATE).
HWND createDialogFromTemplate(HINSTANCE instance, const BYTE* data, size_t size, HWND parent, DLGPROC proc,
                              LPARAM param, bool modal);
// The modal loop of a dialog made modal: until EndDialog or WM_QUIT; the owner is disabled
// meanwhile. With `answerWhenIdle`, a loop that nothing can drive any more (an empty queue,
// no display, no idle hook) ends the dialog with that answer. `whenIdle` (with `context`)
// runs each time the loop runs dry, before that answer: the common dialogs' answering hook.
INT_PTR runModalDialog(HWND dialog, HWND owner, const INT_PTR* answerWhenIdle = nullptr,
                       void (*whenIdle)(HWND dialog, void* context) = nullptr, void* context = nullptr);
// The template bytes of a dialog resource, found by number or by name.
bool dialogResource(HINSTANCE instance, LPCSTR name, ResourceBytes& out);

} // namespace user32
