// The "ComboBox" class's state and the pieces its files share. A combo box is a selection
// field over a list of the "ComboLBox" class (the list box code with the combo as its
// owner): a child under the field for CBS_SIMPLE, a popup dropped below the field for
// CBS_DROPDOWN and CBS_DROPDOWNLIST. The field is a child edit (id 1001) except in a
// drop-down list, where the combo draws the selected item itself.
#pragma once

#include "controls.h"

namespace user32 {

constexpr int kComboEditId = 1001;
constexpr int kComboListId = 1000;

struct ComboState : ControlState {
    HWND edit = nullptr;
    HWND list = nullptr;
    int fieldItemHeight = 0;  // CB_GETITEMHEIGHT -1: the selection field's item height
    int droppedHeight = 0;    // the height the combo was given: field and dropped list
    int droppedWidth = 0;     // CB_SETDROPPEDWIDTH; 0: the combo's width
    int shown = -1;           // the item the field shows (the committed selection)
    bool dropped = false;
    bool focused = false;
    bool extendedUI = false;
    bool buttonPushed = false; // the drop button is drawn pushed
    bool dragFromButton = false; // the mouse went down on the field and is still held
    bool silentEdit = false;   // the combo sets the edit's text: no CBN_EDIT* for it
    DWORD listBars = 0;        // WS_VSCROLL / WS_HSCROLL asked for the list
};

// The kind of box: CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
LONG comboKind(HWND combo);

// control_combobox_view.cpp: geometry and painting.
int comboFieldHeight(const ComboState& s); // the field's outer height
RECT comboButtonRect(HWND combo, const ComboState& s);
RECT comboTextRect(HWND combo, const ComboState& s); // the edit's place, or the drawn item's
void comboLayout(HWND combo, ComboState& s);        // field height, edit and simple list placed
void comboPaint(HWND combo, HDC dc, const ComboState& s);

// control_combobox_input.cpp: dropping and closing the list, keys, mouse and focus.
void comboDrop(HWND combo, ComboState& s);
void comboClose(HWND combo, ComboState& s, bool accept);
void comboShowSelection(HWND combo, ComboState& s); // the field takes the list's selection
LRESULT comboInput(HWND combo, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam);
// Mouse input of the dropped list, which holds the capture while it is open; false when
// `message` was not one of them.
bool comboListMouse(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

// For the child edit: keys and focus changes the combo box takes over from it. Gives true
// when the combo handled `message` and the edit must not.
bool comboEditForward(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
bool comboIsDropped(HWND combo);

} // namespace user32
