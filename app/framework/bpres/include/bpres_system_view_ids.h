// Resource ids of the system page of the AS-i project frame in the main program's
// resource library (bpres/system_view.rc).
#pragma once

#define IDC_GLISSE_SYSTEME 389
#define IDS_SYSTEME_COLONNES 6095
#define ID_CHANGER_ADRESSE 5175
#define ID_EFFACER_AVANT 5100
