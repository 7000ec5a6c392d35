// The navigation mode on the toolbar and menu.
#include "cnavi/navigation_modes.h"

#include "cnavi/catalogue_toolbar.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/nav_utils.h"

namespace cnavi {
namespace {

enum class ButtonSet { None, Navigation, Favourites, Results };

struct ModeRow {
    int mode;  // 0: every other mode
    BOOL pictureButton;
    ButtonSet buttons;
    BOOL disableResultCommands;
    BOOL addFavouriteButton;  // position 17 takes 40255
    BOOL favouriteCommands;   // 40276, 40277 and 40279 enabled
    BOOL addFavouriteCommand; // 40255 enabled
};

constexpr ModeRow kModeRows[] = {
    {kModePartNumber, FALSE, ButtonSet::None, TRUE, FALSE, FALSE, FALSE},
    {kModeSearch, TRUE, ButtonSet::None, TRUE, TRUE, FALSE, TRUE},
    {kModeFavorite, TRUE, ButtonSet::Favourites, TRUE, FALSE, TRUE, FALSE},
    {kModeResult, FALSE, ButtonSet::Results, FALSE, FALSE, FALSE, FALSE},
    {0, TRUE, ButtonSet::Navigation, TRUE, FALSE, FALSE, TRUE},
};

const ModeRow& RowOf(int mode)
{
    for (const ModeRow& row : kModeRows)
        if (row.mode == mode || row.mode == 0) return row;
    return kModeRows[std::size(kModeRows) - 1];
}

constexpr int kAddFavouritePosition = 17;
constexpr int kAddFavouriteImage = 16;

} // namespace

void ShowModeOnToolbar(CCatalogueToolBar& toolbar, int mode, const ModeDisplay& display)
{
    toolbar.ShowSearchCombos(mode == kModePartNumber);
    toolbar.EnableEanCommand(mode == kModePartNumber && display.visuEan);

    const ModeRow& row = RowOf(mode);
    toolbar.SetPictureButton(row.pictureButton);
    if (row.pictureButton) toolbar.CheckPictureButton(display.pictures);
    // The three sets share positions 13 to 17: the others are emptied before one is shown.
    if (row.buttons != ButtonSet::Navigation) toolbar.SetNavigationButtons(FALSE);
    if (row.buttons != ButtonSet::Favourites) toolbar.SetFavouriteButtons(FALSE);
    if (row.buttons != ButtonSet::Results) toolbar.SetResultButtons(FALSE);
    switch (row.buttons) {
    case ButtonSet::Navigation:
        toolbar.SetNavigationButtons(TRUE);
        toolbar.CheckDetailButton(display.detail);
        break;
    case ButtonSet::Favourites: toolbar.SetFavouriteButtons(TRUE); break;
    case ButtonSet::Results: toolbar.SetResultButtons(TRUE); break;
    case ButtonSet::None: break;
    }
    if (row.disableResultCommands) toolbar.EnableResultCommands(FALSE);
    if (row.addFavouriteButton)
        toolbar.SetButtonInfo(kAddFavouritePosition, kCmdAddFavourite, TBBS_BUTTON, kAddFavouriteImage);

    for (UINT id : {kCmdRenameFavourite, kCmdNewFavourite, kCmdDeleteFavourite})
        toolbar.EnableFavouriteCommand(id, row.favouriteCommands);
    toolbar.EnableFavouriteCommand(kCmdAddFavourite, row.addFavouriteCommand);
}

int NavigationModeOf(LPCSTR keyword)
{
    switch (const int mode = GetModeFromKeyword(keyword)) {
    case kModeFunction:
    case kModeProduct:
    case kModeRange:
    case kModeGuide:
    case kModePartNumber:
    case kModeSearch:
    case kModeFavorite:
    case kModeResult: return mode;
    default: return kModeFunction;
    }
}

} // namespace cnavi
