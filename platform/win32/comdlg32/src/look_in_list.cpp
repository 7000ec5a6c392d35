// The look-in list of the file dialogs, drawn by the dialog: the drives with the drive
// picture, the folders down to the shown one with the folder picture, indented by their
// depth in the open list as a tree, and at the left edge in the field, which shows the
// picture and the name alone.
#include "file_dialog.h"

namespace comdlg {
namespace {

constexpr int kIndent = 10;   // per level of depth in the open list
constexpr int kPictureGap = 4; // between the picture and the name

} // namespace

bool measureLookIn(MEASUREITEMSTRUCT* m) {
    if (!m || m->CtlType != ODT_COMBOBOX || m->CtlID != cmb2) return false;
    m->itemHeight = 16;
    return true;
}

bool drawLookIn(const DRAWITEMSTRUCT* d) {
    if (!d || d->CtlType != ODT_COMBOBOX || d->CtlID != cmb2) return false;
    HDC dc = d->hDC;
    RECT r = d->rcItem;
    const bool selected = (d->itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (d->itemID == UINT(-1)) return true; // an empty field
    const bool drive = d->itemData == ULONG_PTR(kLookInDrive);
    const int depth = (d->itemState & ODS_COMBOBOXEDIT) || drive ? 0 : int(d->itemData & 0xFF);
    const int x = r.left + 2 + kIndent * depth;
    ImageList_Draw(fileIcons(), drive ? kDriveIcon : kFolderIcon, dc, x, r.top + (r.bottom - r.top - 16) / 2,
                   ILD_TRANSPARENT);
    char name[MAX_PATH] = {};
    SendMessage(d->hwndItem, CB_GETLBTEXT, d->itemID, reinterpret_cast<LPARAM>(name));
    RECT text{x + 16 + kPictureGap, r.top, r.right, r.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // The names in the combo box's own face (the dialog's), not the DC's system font.
    HGDIOBJ face = reinterpret_cast<HGDIOBJ>(SendMessage(d->hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ old = face ? SelectObject(dc, face) : nullptr;
    DrawText(dc, name, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (old) SelectObject(dc, old);
    if (d->itemState & ODS_FOCUS) DrawFocusRect(dc, &d->rcItem);
    return true;
}

} // namespace comdlg
