// Resource numbers of the navigator's validation dialog, its result and assistant pages,
// and the parameters dialog with its pages, in navres32.
#pragma once

// Templates.
#define IDD_NAV_RESULT_PAGE 120      // a result page (and the assistant page)
#define IDD_NAV_VALIDATION 133       // the validation tab dialog
#define IDD_NAV_PARAM_START 183      // the parameters' start page
#define IDD_NAV_PARAMETERS 184       // the parameters tab dialog
#define IDD_NAV_PARAM_DISPLAY 30731  // the parameters' display page
#define IDD_NAV_PARAM_SEARCH 30732   // the parameters' search page

// Controls of the result page.
#define IDC_NAV_MODIFY 1007
#define IDC_NAV_CARACT_GRID 1009
#define IDC_NAV_PICTURE 1013
#define IDC_NAV_INFO_PICTURE 1014
#define IDC_NAV_ASSIST_DATA_GRID 1000
#define IDC_NAV_ASSIST_PRODUCT_GRID 1001
#define IDC_NAV_DOCUMENTS 1025
#define IDC_NAV_COMPLETE_PRODUCT 1040
#define IDC_NAV_POSTIT 1041
#define IDC_NAV_REPORT 1042
#define IDC_NAV_PRICE_GRID 1045
#define IDC_NAV_PICTURE_FRAME 1046
#define IDC_NAV_INFO_FRAME 1047
#define IDC_NAV_LABEL_EDIT 1048
#define IDC_NAV_LABEL_BOX 1049
#define IDC_NAV_QUANTITY 1073
#define IDC_NAV_QUANTITY_LABEL 1075

// Texts.
#define IDS_NAV_PARAM_START_TAB 63
#define IDS_NAV_PARAM_DISPLAY_TAB 64
#define IDS_NAV_PARAM_SEARCH_TAB 65
#define IDS_NAV_ASSISTANT_TAB 169       // the assistant page's tab
#define IDS_NAV_LAST_MODE 174           // the start mode "last used"
#define IDS_NAV_CROSSREF_OTHER_TITLE 506    // the cross-reference grid's first column
#define IDS_NAV_CROSSREF_OWN_TITLE 508      // its second column
#define IDS_NAV_REFERENCE_TITLE 510     // "Reference" column
#define IDS_NAV_QUANTITY_TITLE_BOX 512  // the title of the quantity warning
#define IDS_NAV_CLOSE 520               // button 2 of a dialog over the caller's list
#define IDS_NAV_OUTPUT_TAB_1 521        // the outputs' three tab captions
#define IDS_NAV_OUTPUT_TAB_2 522
#define IDS_NAV_OUTPUT_TAB_3 523
#define IDS_NAV_START_MODE_CHANGED 534  // the start mode takes effect at the next start
#define IDS_NAV_QUANTITY_RANGE 1073     // a format with two integers: the quantity's range
#define IDS_NAV_ICON_SIZE_80 1109       // the five icon sizes, 80 to 200
#define IDS_NAV_ICON_SIZE_110 1110
#define IDS_NAV_ICON_SIZE_140 1111
#define IDS_NAV_ICON_SIZE_170 1112
#define IDS_NAV_ICON_SIZE_200 1113
#define IDS_NAV_CONTEXT_TITLE 1116      // the context panel's title
#define IDS_NAV_CONTEXT_CLEAR 1117      // its question before clearing the context
#define IDS_NAV_CONTEXT_NO_VALUE 1118   // the context dialog's no-value choice
#define IDS_NAV_QUANTITY_TITLE 32792    // "Qty" column
#define IDS_NAV_DESIGNATION_TITLE 32794 // "Designation" column
#define IDS_NAV_PRICE_TITLE 32798       // "Price" column
#define IDS_NAV_DELAY_TITLE 32806       // "Delay" column
#define IDS_NAV_APPLY 32829             // button 1 when a result is modified

// Controls of the parameter pages.
#define IDC_NAV_START_MODE 1083     // start page: the start mode
#define IDC_NAV_PROJECT_FOLDER 1084
#define IDC_NAV_EXPORT_FOLDER 1085
#define IDC_NAV_IMPORT_FOLDER 1086
#define IDC_NAV_BROWSE_PROJECT 1087
#define IDC_NAV_BROWSE_EXPORT 1088
#define IDC_NAV_BROWSE_IMPORT 1089
#define IDC_NAV_SHOW_WELCOME 1093
#define IDC_NAV_ICON_SIZE 1088      // display page
#define IDC_NAV_SEARCH_PRODUCT 1083 // search page
#define IDC_NAV_SEARCH_ACCESSORY 1084
#define IDC_NAV_SEARCH_PAGE 1085
#define IDC_NAV_SEARCH_GUIDE 1086
#define IDC_NAV_SEARCH_FOLDER 1087
#define IDC_NAV_SEARCH_ALL_BASES 1089
#define IDC_NAV_SEARCH_THIS_BASE 1090
