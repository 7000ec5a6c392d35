// The drawing a drag record carries, freed when no window took it.
#include "views/drag_drawing.h"

#include "framework/drag_drop.h"
#include "sketch/sketch.h"

void LibererDessinGlisse(CDragData* pGlisse) {
    if (!pGlisse) return;
    if (WORD dessin = pGlisse->GetDessin()) {
        EG_FreeSketch(dessin);
        pGlisse->SetDessin(0);
    }
}
