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

// The program's own view commands.
#define ID_VUE_ZOOM_BOITE 32801
#define ID_VUE_CENT_POUR_CENT 32802
#define ID_VUE_ESPACE_PRECEDENT 32803

// The main frame, its status-bar bitmap and its tool bar strip.
#define IDR_MAINFRAME 128
#define IDB_BARRE_ETAT 301
#define IDB_BARRE_OUTILS 302
#define IDB_PALETTE_VUE 303

// Menu resources: each holds one popup whose items name the commands' texts.
#define IDR_MENU_FICHIER 201
#define IDR_MENU_EDITION 202
#define IDR_MENU_AFFICHAGE 203
#define IDR_MENU_FENETRE 204

// Palettes and their titles (string resources).
#define PALETTE_VUE 1
#define IDS_PALETTE_VUE 401
