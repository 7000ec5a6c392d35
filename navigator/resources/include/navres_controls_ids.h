// Resource numbers of the navigator's shared controls and small dialogs in navres32.
#pragma once

// Images of the navigation modes: 15 x 15, 16 colours, white is transparent.
#define IDB_NAV_MODE_FUNCTION 105
#define IDB_NAV_MODE_PRODUCT 106
#define IDB_NAV_MODE_RANGE 107
#define IDB_NAV_MODE_GUIDE 110
#define IDB_NAV_MODE_PARTNB 116
#define IDB_NAV_MODE_SEARCH 529
#define IDB_NAV_MODE_FAVORITE 528
#define IDB_NAV_MODE_RESULT 527

// Texts of the navigation modes in the mode combo box.
#define IDS_NAV_STAR_REFUSED 1078  // the cross-reference search refuses a text that is only "*"
#define IDS_NAV_MODE_PRODUCT 1080
#define IDS_NAV_MODE_RANGE 1081
#define IDS_NAV_MODE_FUNCTION 1082
#define IDS_NAV_MODE_GUIDE 1083
#define IDS_NAV_MODE_SEARCH 1084
#define IDS_NAV_MODE_FAVORITE 1085
#define IDS_NAV_MODE_PARTNB 1086
#define IDS_NAV_MODE_RESULT 1087
#define IDS_NAV_MODE_512 1088

#define IDS_NAV_COLUMN_TITLE 43      // a format with one integer: the column's number
#define IDS_NAV_FOLDER_OK 525        // the folder chooser's OK button
#define IDS_NAV_FOLDER_TITLE 526     // the folder chooser's title
#define IDS_NAV_WELCOME_CHECK 1023   // the welcome window's check box
#define IDS_NAV_CARACT_NAMES 32795   // the characteristics grid's first column title
#define IDS_NAV_CARACT_VALUES 32796  // its second column title

// Dialog templates.
#define IDD_NAV_COLUMN_CHOICE 105
#define IDD_NAV_IN_PLACE_EDIT 141
#define IDD_NAV_ABOUT 142
#define IDD_NAV_WAIT 179
#define IDD_NAV_TEXT 192
#define IDC_NAV_TEXT_EDIT 1115
