// Dialog templates made in memory: the common dialogs describe their controls in dialog
// units and the window layer builds them as it builds a dialog resource.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace comdlg {

// The frame of every common dialog. It comes up centred over its owner, as a message box
// does: placed from the owner's client area at the template's origin, its caption would
// lie over the owner's menu bar (and a maximised child's buttons there) while it waits.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_CENTER;

// The predefined control classes, by the atoms a template names them with.
enum class ItemClass : WORD { Button = 0x80, Edit = 0x81, Static = 0x82, ListBox = 0x83, ComboBox = 0x85 };

class DialogTemplate {
public:
    // A dialog of `cx` by `cy` dialog units in 8-point "MS Sans Serif".
    DialogTemplate(DWORD style, short cx, short cy);
    // A control; WS_CHILD and WS_VISIBLE are added.
    void add(ItemClass cls, const char* text, DWORD style, short x, short y, short cx, short cy, WORD id);
    // A control of a registered class (a common control).
    void add(const char* cls, const char* text, DWORD style, short x, short y, short cx, short cy, WORD id);
    // Gives the control added last this extended style (a sunken client edge, say).
    void setExStyle(DWORD exStyle);
    const DLGTEMPLATE* get();
    size_t size() const { return words_.size() * sizeof(WORD); }

private:
    void item(DWORD style, short x, short y, short cx, short cy, WORD id);
    void text(const char* s);
    std::vector<WORD> words_;
    WORD count_ = 0;
    size_t countAt_ = 0;
    size_t lastItemAt_ = 0;
};

} // namespace comdlg
