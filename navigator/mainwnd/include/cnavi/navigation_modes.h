// What the navigator window's toolbar and menu show in each navigation mode: the combos,
// the picture, navigation, favourite and result buttons, the result and favourite commands.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CCatalogueToolBar;

struct ModeDisplay {
    BOOL pictures;  // the main view shows pictures (its display style is not the list)
    BOOL detail;    // the hierarchy view's detail flag
    BOOL visuEan;   // PARAM/VISUEAN
};

void ShowModeOnToolbar(CCatalogueToolBar& toolbar, int mode, const ModeDisplay& display);

// The mode a start keyword (PARAM/START, PARAM/LAST) names: any case; anything but the
// eight navigation modes gives 1 (by function).
int NavigationModeOf(LPCSTR keyword);

} // namespace cnavi
