// The navigator window's menu bar at start.
#include "cnavi/window_menus.h"

#include "cnavi/mainwnd_messages.h"
#include "cnavi/program_start.h"
#include "navres_mainwnd_ids.h"

namespace cnavi {
namespace {

// The menus a configure call with a model text has no use for: both stand at position 3.
constexpr UINT kConfigureDroppedMenuPosition = 3;
constexpr int kConfigureDroppedMenus = 2;

} // namespace

void PruneWindowMenu(CMenu& bar, const MenuPruning& pruning)
{
    if (pruning.modelText)
        for (int i = 0; i < kConfigureDroppedMenus; ++i) bar.DeleteMenu(kConfigureDroppedMenuPosition, MF_BYPOSITION);
    if (!pruning.modeless) bar.DeleteMenu(kCmdAlwaysOnTop, MF_BYCOMMAND);
    if (pruning.visuEan)
        bar.CheckMenuItem(kCmdEanMode, MF_BYCOMMAND | MF_UNCHECKED);
    else
        bar.DeleteMenu(kCmdEanMode, MF_BYCOMMAND);
    if (pruning.contextAttributes == 0) bar.DeleteMenu(kCmdContextAttributes, MF_BYCOMMAND);
    if (!pruning.bomProgram) bar.EnableMenuItem(kCmdLaunchBom, MF_BYCOMMAND | MF_GRAYED);
}

int FindPopupHolding(CMenu& bar, UINT id)
{
    for (int i = 0; i < int(bar.GetMenuItemCount()); ++i) {
        CMenu* popup = bar.GetSubMenu(i);
        if (popup == nullptr) continue;
        for (int j = 0; j < int(popup->GetMenuItemCount()); ++j)
            if (popup->GetMenuItemID(j) == id) return i;
    }
    return -1;
}

void AddHelpItem(CMenu& bar, LPCSTR helpFile)
{
    if (helpFile == nullptr || *helpFile == '\0') return;
    const int count = int(bar.GetMenuItemCount());
    CMenu* last = count > 0 ? bar.GetSubMenu(count - 1) : nullptr;
    if (last != nullptr) last->AppendMenu(MF_STRING, ID_HELP, LoadNavigatorString(IDS_NAV_HELP_ITEM));
}

} // namespace cnavi
