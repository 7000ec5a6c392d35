// Resource ids of the AS-i program's options sheet and about box in the main program's
// resource library (bpres/options.rc, bpres/about.rc).
#pragma once

// The options sheet: the defaults page and the electronic catalogue page.
#define IDD_OPTIONS_DEFAUTS 368
#define IDD_OPTIONS_CATALOGUE 395
#define IDC_OPT_TYPE_RACCORD 1000
#define IDC_OPT_CHOIX_0 1115
#define IDC_OPT_CHOIX_1 1116
#define IDC_OPT_CABLE 1149
#define IDC_OPT_CONSOLE 1150
#define IDC_OPT_OUTIL_DIAG 1151
#define IDC_OPT_TACHE 1153
#define IDC_OPT_CHOISIR_TACHE 1154
#define IDS_OPTIONS_TITRE 6054
#define IDS_OPTIONS_OK 6055
#define IDS_OPTIONS_ANNULER 6056
#define IDS_OPTIONS_APPLIQUER 6057
#define IDS_OPTIONS_AIDE 6058
#define IDS_OPTIONS_MOT_CLE_AIDE 6096
#define IDS_OPTIONS_TACHE_INCONNUE 7001
#define IDS_OPTIONS_CATALOGUE_ABSENT 7002
// %s the Preference file that could not be written.
#define IDS_OPTIONS_ECRITURE_IMPOSSIBLE 5350

// The about box: the dialog holding the sheet, its general page and their texts.
#define IDD_APROPOS 408
#define IDD_APROPOS_GENERAL 106
#define IDC_APROPOS_TITRE 408
#define IDC_APROPOS_EMPLACEMENT 1150
#define IDC_APROPOS_PROGRAMME 1153
#define IDC_APROPOS_LIBELLE_VERSION 1154
#define IDC_APROPOS_LIBELLE_DATE 1155
#define IDC_APROPOS_COPYRIGHT 1156
#define IDC_APROPOS_VERSION 1157
#define IDC_APROPOS_DATE 1158
#define IDC_APROPOS_LIEN 1161
#define IDS_APROPOS_PROGRAMME 6110
#define IDS_APROPOS_VERSION 6111
#define IDS_APROPOS_DATE 6112
#define IDS_APROPOS_COPYRIGHT 6113
#define IDS_APROPOS_TITRE 6115
#define IDS_APROPOS_OK 6116

// The welcome dialog's pictures.
#define IDB_ACCUEIL_VIDEO 377
#define IDB_ACCUEIL_PDF 393
