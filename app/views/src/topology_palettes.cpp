// The topology page's palettes, kept by the main window's palette manager.
#include "views/topology_palettes.h"

#include "widgetry/bao_mdi.h"
#include "widgetry/palette_manager.h"

namespace {
CPaletteManager* gestionnaire() {
    auto* principal = dynamic_cast<CBaoMDIFrameWnd*>(AfxGetMainWnd());
    return principal ? principal->GetPaletteManager() : nullptr;
}
}  // namespace

void views::MontrerPalettesTopologie(BOOL bMontrer) {
    if (CPaletteManager* palettes = gestionnaire())
        for (int palette : {kPaletteVue, kPaletteTopologie}) palettes->AfficherPalette(palette, bMontrer);
}

BOOL views::PaletteTopologieVisible() {
    CPaletteManager* palettes = gestionnaire();
    CWnd* palette = palettes ? palettes->GetPalette(kPaletteTopologie) : nullptr;
    return palette && palette->GetSafeHwnd() && palette->IsWindowVisible();
}

void views::BasculerPaletteTopologie() {
    if (CPaletteManager* palettes = gestionnaire()) palettes->AfficherPalette(kPaletteTopologie, !PaletteTopologieVisible());
}
