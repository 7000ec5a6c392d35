// Menus as the window layer keeps them: a tree of items, each menu a table handle.
#pragma once

#include "window_manager.h"

#include <string>
#include <vector>

namespace user32 {

struct MenuItem {
    UINT type = MFT_STRING; // MFT_ bits
    UINT state = 0;         // MFS_ bits
    UINT id = 0;
    HMENU submenu = nullptr;
    std::string text; // with its '&' mnemonic marks
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
    HWND window = nullptr; // the window whose bar or system menu this is
    bool system = false;
    UINT defaultItem = UINT(-1);
};

Menu* findMenu(HMENU menu);
// Greys the window menu's commands that the window's state and boxes do not allow (Restore
// of a normal window, Maximize of a maximized one...), as the system does each time the
// menu opens, before its owner's WM_INITMENUPOPUP; Close stays as the program set it.
// Other menus are left alone.
void enableSystemMenuItems(HMENU menu);
// The item rectangles of a window's menu bar, in window coordinates (menu_bar.cpp).
std::vector<RECT> menuBarItems(Window* w);
HMENU addMenu(Menu* menu);
// The item `item` of `menu` by position or (recursively) by command; sets `owner` to the
// menu that holds it.
MenuItem* menuItemOf(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr, int* position = nullptr);
// The '&' mnemonic of a text, lower-cased; 0 for none.
char mnemonicOf(const std::string& text);
// A character in lower case by the program's code page (mnemonics compare this way).
char lowerLetter(char c);
// WM_MENUSELECT flags of an item.
UINT menuSelectFlags(const MenuItem& item, bool system);

// Menu bars and pop-up menus draw their items in the GUI font.
inline HFONT menuFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

} // namespace user32
