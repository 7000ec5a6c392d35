// Identifiers of the main program's resource library shared by the framework's code and
// its resource scripts. Only #define lines count for the resource compiler.
#pragma once

// Templates, menus and accelerators.
#define IDR_DEZORODO_TYPE 3        // the document template: menu, accelerators, strings
#define IDR_MODELE_INTEGRE 4       // the same of the integrated mode
#define IDR_MAINFRAME 128          // the main frame's menu
#define IDD_LANGUE 301             // the language choice
#define IDC_LANGUE_COMBO 1000
#define IDM_TRANSFERT_DEVIS 5172     // greyed with the second quotation program's "/B"
#define IDM_OPTIONS 5157             // the options sheet
#define ID_PALETTE_TOPOLOGIE 32841   // shows or hides the topology page's drawing tools

// Bitmaps of the information windows: images of 13 x 16 pixels on a blue mask.
#define IDB_INFO_ELEMENTS 1017
#define IDB_INFO_REFERENCES 1018
#define IDB_INFO_PROPRIETES 1021

// Strings.
#define IDS_TITRE_SPLASH 2
#define IDS_COMBO_ENTREES 5013
#define IDS_AIDE_ABSENTE 5045
#define IDS_FILTRE_EXPORT 5050
#define IDS_NUMERO_PAGE 5051
#define IDS_MODELE_CONSOLE_ABSENT 5140
#define IDS_MODELE_CABLE_ABSENT 5141
#define IDS_EXPORT_SUR_PROJET 5138    // an export refused over the file of an open project
#define IDS_DESCRIPTION_IMPRESSION 61508
#define IDS_ANNULER 62220

// The main frame's combo box and its status-bar page pane.
#define IDC_COMBO_BARRE 1039
