// Resource numbers of the navigator's search and context dialogs and of the node
// information control in navres32. Numbers the dialogs' callers rely on are fixed; the
// few of our own are taken from 7700 to 7799.
#pragma once

// The node information control's context menu and its copy command.
#define IDR_NAV_NODE_INFO_MENU 185
#define ID_NAV_COPY_NODE_INFO 40273

// The cross-reference search dialog: its template with the places of the search combo
// (1124) and of the reference list (1008), and its toolbar of eighteen slots whose images
// serve command 1 (search, image 2) and the reference search's command 32786 (image 1).
#define IDD_NAV_CROSS_REF 137
#define IDC_NAV_SEARCH_COMBO 1124
#define IDC_NAV_REFERENCE_LIST 1008
#define IDR_NAV_SEARCH_TOOLS 102
#define ID_NAV_SEARCH 1
#define ID_NAV_PICK_REFERENCE 32786
#define ID_NAV_CLOSE 32777

// The reference search dialog (filter edit 1051 and its label 1044) and the reference
// choice dialog (list in the place of 1116).
#define IDD_NAV_REF_SEARCH 138
#define IDC_NAV_REF_FILTER 1051
#define IDC_NAV_REF_FILTER_LABEL 1044
#define IDD_NAV_REF_CHOICE 189
#define IDC_NAV_REF_CHOICES 1116

// The context dialog: the on/off box, the view-type frame and its two choices, and the
// frame round the attribute rows.
#define IDD_NAV_CONTEXT 190
#define IDC_NAV_CONTEXT_ON 1117
#define IDC_NAV_VIEW_TYPE_FRAME 1118
#define IDC_NAV_VIEW_TYPE_1 1119
#define IDC_NAV_VIEW_TYPE_3 1120
#define IDC_NAV_CONTEXT_FRAME 1121

// The product information dialog: a popup over the document list 1025, its toolbar
// (open, save elsewhere, separator, close) and its icon.
#define IDD_NAV_PRODUCT_INFO 30724
#define IDC_NAV_DOCUMENT_LIST 1025
#define IDR_NAV_DOCUMENT_TOOLS 515
#define ID_NAV_OPEN_DOCUMENT 1026
#define ID_NAV_SAVE_DOCUMENT 1027
#define IDI_NAV_PRODUCT_INFO 150

// The context panel's toolbar (two alternating buttons and the clearing one, 10 x 8).
#define IDR_NAV_CONTEXT_TOOLS 191
#define ID_NAV_CONTEXT_SHOW 139
#define ID_NAV_CONTEXT_HIDE 140
#define ID_NAV_CONTEXT_CLEAR 141
