// Resource ids of the AS-i program's welcome dialog in the main program's resource library
// (bpres/welcome.rc).
#pragma once

#define IDD_ACCUEIL 370
#define IDC_ACCUEIL_VIDEO 1118
#define IDC_ACCUEIL_PDF 1119
#define IDC_ACCUEIL_NOUVEAU 1120
#define IDC_ACCUEIL_OUVRIR 1121
#define IDC_ACCUEIL_ANNULER 1137
#define IDC_ACCUEIL_CHOIX_0 1138
#define IDC_ACCUEIL_CHOIX_1 1139
#define IDC_ACCUEIL_CABLE 1151
#define IDC_ACCUEIL_CONSOLE 1152
#define IDC_ACCUEIL_DIAGTOOL 1153
// The catalogue information a new project's standard item could not be taken from (%1 the
// file, %2 the item).
#define IDS_ACCUEIL_CATALOGUE_ABSENT 1164
