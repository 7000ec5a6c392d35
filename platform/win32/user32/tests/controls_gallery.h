// The standard controls' gallery: one dialog holding every standard control kind, built
// in memory from a template. The gallery test renders it; the presenter's manual check
// opens it on a display for a person to try.
#pragma once

#include "template_writer.h"

namespace testwin {

enum GalleryIds { kName = 10, kNotes = 11, kList = 12, kCheck = 20, kThird = 21, kRadioA = 30, kRadioB = 31, kGroup = 40, kScroll = 50, kCombo = 60 };

inline TemplateWriter galleryTemplate() {
    TemplateWriter t;
    t.dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 18, 0, 0, 240, 150, "Controls");
    t.item(WS_CHILD | WS_VISIBLE | SS_LEFT, 6, 8, 30, 8, WORD(-1), "Static", "&Name:");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 6, 90, 12, kName, "Edit", "Segment 1");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 6, 24, 124, 30, kNotes,
           "Edit", "First line\r\nSecond line");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 6, 60,
           124, 50, kList, "ListBox", "");
    t.item(WS_CHILD | WS_VISIBLE | SBS_HORZ, 6, 114, 124, 9, kScroll, "ScrollBar", "");
    t.item(WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 138, 4, 96, 64, kGroup, "Button", "Options");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 144, 16, 84, 10, kCheck, "Button",
           "&Check box");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE, 144, 28, 84, 10, kThird, "Button", "&Three states");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 144, 40, 84, 10, kRadioA, "Button",
           "Radio &A");
    t.item(WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 144, 52, 84, 10, kRadioB, "Button", "Radio &B");
    t.item(WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 138, 76, 96, 2, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 138, 84, 20, 20, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_GRAYRECT, 162, 84, 20, 20, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_CENTER | SS_SUNKEN, 186, 84, 48, 20, WORD(-1), "Static", "Sunken");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 138, 110, 96, 60, kCombo, "ComboBox", "");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 130, 128, 50, 14, IDOK, "Button", "OK");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 184, 128, 50, 14, IDCANCEL, "Button", "Cancel");
    t.item(WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON, 6, 128, 50, 14, 99, "Button", "Disabled");
    return t;
}

// Fills the gallery's lists and sets its controls, as its WM_INITDIALOG does.
inline void fillGallery(HWND dialog) {
    HWND list = GetDlgItem(dialog, kList);
    for (const char* s : {"Master", "Slave 1", "Slave 2", "Power supply", "Repeater", "Gateway"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(list, LB_SETCURSEL, 2, 0);
    HWND combo = GetDlgItem(dialog, kCombo);
    for (const char* s : {"31 slaves", "62 slaves (A/B)"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    CheckDlgButton(dialog, kThird, BST_INDETERMINATE);
    SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 30, 0};
    SetScrollInfo(GetDlgItem(dialog, kScroll), SB_CTL, &bar, FALSE);
    CheckRadioButton(dialog, kRadioA, kRadioB, kRadioA);
}

} // namespace testwin
