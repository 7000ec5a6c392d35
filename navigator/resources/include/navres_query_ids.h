// Resource numbers of the standard-table query dialog in navres32.
#pragma once

#define IDD_NAV_STD_QUERY 121   // the dialog, a child of the navigator's main window
#define IDR_NAV_STD_QUERY 122   // its toolbar and the toolbar's images (18 x 18 each)
#define IDB_NAV_STD_ENTRY 123   // the image of an entry point in the list, white transparent

#define IDC_NAV_STD_ENTRIES 1040     // the entry-point list, made at run time
#define IDC_NAV_STD_TOOLBAR_AREA 1041 // the place the toolbar covers
#define IDC_NAV_STD_LIST_TITLE 1044  // the title above the entry-point list

#define ID_NAV_STD_CLEAR 1010
#define ID_NAV_STD_SEARCH 1042
#define ID_NAV_STD_CLOSE 32777
