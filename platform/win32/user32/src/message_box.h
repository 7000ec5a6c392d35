// What the message box's two halves share: the buttons of each MB_ type, and the box as a
// dialog window.
#pragma once

#include <windows.h>

#include <vector>

namespace user32 {

struct MessageBoxButton {
    int id;
    const char* name;   // as BUSPLAN_MSGBOX_ANSWER names it
    const char* label;  // the button's text in English, with its mnemonic
    const char* french; // and in French
    // The text in the user's language, as the layer's other windows speak it.
    const char* shownLabel() const;
};

struct MessageBoxButtons {
    MessageBoxButton buttons[3];
    int count;
};

// The buttons of a box of `type` (its MB_TYPEMASK part must be MB_RETRYCANCEL or below).
const MessageBoxButtons& messageBoxButtons(UINT type);
// Which of them is the default (MB_DEFBUTTONn; the first when the box has fewer).
int messageBoxDefaultIndex(UINT type);

// A DLGTEMPLATE without items, with its font: the message box and the MDI client's window
// list make their children when they start.
std::vector<WORD> itemlessDialogTemplate();

// Shows the box as a modal dialog and gives the button pressed; `answerWhenIdle` when
// nothing can press one (no display, no idle hook, an empty queue).
int runMessageBoxDialog(HWND owner, LPCSTR text, LPCSTR caption, UINT type, int answerWhenIdle);

} // namespace user32
