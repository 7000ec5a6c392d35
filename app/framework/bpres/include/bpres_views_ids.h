// Identifiers of the views' resource script (framework_views.rc) that the code names: the
// drag cursors of the document frames and a menu resource whose popup has no title.
#pragma once

// The cursors shown while dragging, by drop effect: refused (2), copied, moved, added.
#define IDC_GLISSE_REFUS 1011
#define IDC_GLISSE_AJOUT 1012
#define IDC_GLISSE_DEPLACEMENT 1013
#define IDC_GLISSE_INTERDIT 1014

// A dictionary of command texts whose popup has no title.
#define IDR_MENU_SANS_TITRE 205
