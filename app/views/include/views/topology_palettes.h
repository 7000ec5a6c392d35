// The topology page's palettes: the sheet's drawing tools (flat cable, auxiliary cable,
// rectangle) and the view's zoom tools, shown with the page and hidden with it; the Pages
// menu shows or hides the drawing tools' palette at any time.
#pragma once

#include <afxwin.h>

namespace views {
// The palettes' numbers, as the grammar creates them (PALETTE_VUE, PALETTE_TOPOLOGIE).
constexpr int kPaletteVue = 1;
constexpr int kPaletteTopologie = 2;

// Shows or hides both palettes of the topology page.
void MontrerPalettesTopologie(BOOL bMontrer);
// Whether the drawing tools' palette shows; shows it when hidden and hides it when shown.
BOOL PaletteTopologieVisible();
void BasculerPaletteTopologie();
}  // namespace views
