// Resource ids of the sheet documents (the drawdocs library): the page-grid messages and
// the title-block choice dialog. Shared by the resource script and the code.
#pragma once

// Why a page grid was refused: the drawing, the sheet entities or a symbol do not fit.
#define IDS_FOLIODL_DRAWING_OUTSIDE 63503
#define IDS_FOLIODL_ENTITIES_OUTSIDE 63504
#define IDS_FOLIODL_SYMBOL_ACROSS 63505
// Caption of the title-block choice dialog.
#define IDS_CHOIX_FDP_TITLE 63506

// The title-block choice dialog: the symbols of a library, one line each.
#define IDD_CHOIX_FDP 113
#define IDC_CHOIX_FDP_LIST 1007
#define IDC_CHOIX_FDP_CHOOSE 1008
#define IDC_CHOIX_FDP_CANCEL 1009
#define IDC_CHOIX_FDP_LABEL 1010
#define IDC_CHOIX_FDP_NOTE 1011
