// Resources of the framework drawing document. Its strings share their blocks of 16 with
// the framework's own, so their texts stand in bpres.rc; its cursor is the views' 1011.
#pragma once

#define IDS_DOCMINI_TITRE 5012
#define IDS_DOCMINI_TITRE_PLUSIEURS 5018      // the context menu's title for several objects
#define IDS_DOCMINI_SUPPRIMER_UN 5021
#define IDS_DOCMINI_SUPPRIMER_PLUSIEURS 5022  // %d the number of data objects
#define IDS_DOCMINI_BOUTONS_SUPPRIMER 5024    // the deletion question's buttons, tab-separated
#define IDM_DOCMINI_COUPER 5056
#define IDM_DOCMINI_COPIER 5057
#define IDM_DOCMINI_COLLER 5058
#define IDM_DOCMINI_EFFACER 5059
#define IDM_DOCMINI_SUPPRIMER 5062
#define IDM_DOCMINI_NOM_FONCTIONNEL 5070
#define IDM_DOCMINI_INFORMATION 5071
#define IDM_DOCMINI_PROPRIETES 5072
#define IDM_DOCMINI_PROPRIETES_ETENDUES 5073
#define IDS_DOCMINI_GHOST_TROP_GRAND 5128
