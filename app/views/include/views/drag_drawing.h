// The drawing a drag record carries, freed when no window took it.
#pragma once

class CDragData;

// Frees the record's drawing and clears it; nothing without one.
void LibererDessinGlisse(CDragData* pGlisse);
