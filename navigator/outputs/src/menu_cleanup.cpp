// Menus built from settings lose the items that settings left empty: separators with
// nothing between them, and top-level entries without a command under them.
#include "cnavi/nav_utils.h"

namespace cnavi {
namespace {

// A popup's state carries its item count in the high byte, which can look like the
// separator flag: only an item without a popup is a separator.
bool isSeparator(CMenu* menu, UINT position)
{
    return menu->GetSubMenu(int(position)) == nullptr &&
           (menu->GetMenuState(position, MF_BYPOSITION) & MF_SEPARATOR) != 0;
}

} // namespace

void RemoveRedundantSeparators(CMenu* menu)
{
    if (menu == nullptr) return;
    UINT position = 0;
    while (position < menu->GetMenuItemCount()) {
        const UINT count = menu->GetMenuItemCount();
        if (CMenu* popup = menu->GetSubMenu(int(position))) RemoveRedundantSeparators(popup);
        const bool separator = isSeparator(menu, position);
        const bool nextIsSeparator = position + 1 < count && isSeparator(menu, position + 1);
        if (separator && (position == 0 || position + 1 == count || nextIsSeparator))
            menu->DeleteMenu(position, MF_BYPOSITION);
        else
            ++position;
    }
}

void CleanMenu(CMenu* menu)
{
    if (menu == nullptr) return;
    RemoveRedundantSeparators(menu);
    UINT position = 0;
    while (position < menu->GetMenuItemCount()) {
        CMenu* popup = menu->GetSubMenu(int(position));
        if (popup == nullptr || popup->GetMenuItemCount() == 0)
            menu->DeleteMenu(position, MF_BYPOSITION);
        else
            ++position;
    }
}

} // namespace cnavi
