// Identifiers that the main program's grammar names and the program's resources define:
// commands, menus, palettes, bitmaps and the main frame. Shared by the grammar and the
// resource script of the program, so that both say the same numbers.
#pragma once

// The class library's standard commands.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE2 57617
#define ID_FILE_MRU_FILE3 57618
#define ID_FILE_MRU_FILE4 57619
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_WINDOW_NEW 57648
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_APP_EXIT 57665
#define ID_APP_ABOUT 57664
#define ID_HELP 57670
// The frame's bars, shown and hidden from the View menu.
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393

// The program's own view commands.
#define ID_VUE_ZOOM_BOITE 32801
#define ID_VUE_CENT_POUR_CENT 32802
#define ID_VUE_ESPACE_PRECEDENT 32803

// The project window's pages: topology, references, network tree, consumption, system.
#define ID_PAGE_TOPOLOGIE 32810
#define ID_PAGE_REFERENCES 32811
#define ID_PAGE_MONTAGE 32812
#define ID_PAGE_CONSO 32813
#define ID_PAGE_SYSTEME 32814
// Products chosen in the maker's catalogue (the navigator) and the additional one.
#define ID_CATALOGUE_ELECTRONIK 32820
#define ID_CATALOGUE_ADDITIONNEL 32821
// Exports: the references text (the command the references views hand over too), the
// consumption report, the topology drawing; printing the page shown.
#define ID_EXPORT_REFS 5082
#define ID_EXPORT_CONSO 32830
#define ID_EXPORT_TOPOLOGIE 32831
// The slave list, a command of the project document itself (no grammar rule).
#define ID_EXPORT_ESCLAVES 5177
#define ID_IMPRIMER_PAGE 32832

// The topology sheet's drawing tools (its palette's buttons): the flat cable, the auxiliary
// cable (the sheet's two cable tools) and a rectangle of the free drawing.
#define ID_CABLE_PLAT 57347
#define ID_CABLE_AUXILIAIRE 57348
#define ID_RECTANGLE 32840

// The project window's own commands (its frame and the application answer them).
#define ID_AJOUTER_NON_ASI 5118
#define ID_AJOUTER_TIERS_ASI 5119
#define ID_AJOUTER_TIERS 5151
#define ID_AJOUTER_TIERS_NON_ASI 5152
#define ID_OPTIONS 5157
#define ID_AJOUTER_GROUPE 5170
#define ID_DOC_PDF 5171
#define ID_LANCER_DEVIS 5172
#define ID_ARTICLES_ADDITIONNELS 5173
#define ID_ECHANGE_ADDITIONNEL 5174
#define ID_CHANGER_ADRESSE 5175

// The main frame, its status-bar bitmap and its tool bar strip.
#define IDR_MAINFRAME 128
#define IDB_BARRE_ETAT 301
#define IDB_BARRE_OUTILS 302
#define IDB_PALETTE_VUE 303
#define IDB_PALETTE_TOPOLOGIE 304

// Menu resources: each holds one popup whose items name the commands' texts.
#define IDR_MENU_FICHIER 201
#define IDR_MENU_EDITION 202
#define IDR_MENU_AFFICHAGE 203
#define IDR_MENU_FENETRE 204
#define IDR_MENU_PROJET 206
#define IDR_MENU_PAGES 207
#define IDR_MENU_EXPORTER 208
#define IDR_MENU_AIDE 209

// Palettes and their titles (string resources).
#define PALETTE_VUE 1
#define IDS_PALETTE_VUE 401
#define PALETTE_TOPOLOGIE 2
#define IDS_PALETTE_TOPOLOGIE 402

// The file dialogs' kinds, each with its working folder and filter: projects (the
// document's template, the projects folder), text exports (".txt", the exports folder).
#define DOSSIER_PROJETS 1
#define DOSSIER_EXPORTS 2
