// Resource numbers of the drawing viewer, the document list and the user tools editor in
// navres32 (viewer.rc). The numbers are those the program's code uses.
#pragma once

// The drawing viewer: template, toolbar place, list and toolbar strip.
#define IDD_NAV_DRAWING_VIEWER 500
#define IDC_NAV_VIEWER_TOOLBAR_PLACE 514
#define IDC_NAV_VIEWER_DRAWINGS 1035
#define IDR_NAV_VIEWER_TOOLS 514
#define ID_NAV_VIEWER_ZOOM_IN 501
#define ID_NAV_VIEWER_ZOOM_OUT 502
#define ID_NAV_VIEWER_CHECK 503
#define ID_NAV_VIEWER_UNCHECK 504
#define ID_NAV_VIEWER_COPY 505
#define ID_NAV_SAVE_DOCUMENT_AS 1027
#define ID_NAV_VIEWER_PRINT 507
#define ID_NAV_VIEWER_CLOSE 32777

// The tools editor.
#define IDD_NAV_TOOLS 143
#define IDC_NAV_TOOLS_LIST 1025
#define IDC_NAV_TOOL_COMMAND 1061
#define IDC_NAV_TOOL_NAME 1062
#define IDC_NAV_TOOL_ARGUMENTS 1067
#define IDC_NAV_TOOL_NAME_LABEL 1044
#define IDC_NAV_TOOL_COMMAND_LABEL 1042
#define IDC_NAV_TOOL_ARGUMENTS_LABEL 1059
#define IDC_NAV_TOOL_MACROS_LABEL 1070
#define IDC_NAV_TOOL_BROWSE 1056
#define IDC_NAV_TOOL_UP 1064
#define IDC_NAV_TOOL_DOWN 1065
#define IDC_NAV_TOOL_SEPARATOR 1066
#define IDC_NAV_TOOL_DELETE 1068
#define IDC_NAV_TOOL_ADD 1069

// The document list's context menu.
#define IDR_NAV_DOCUMENT_MENU 193
#define ID_NAV_OPEN_DOCUMENT_LINE 40254

// Pictures of the document list's lines (104 and 131 are the grids' model and data sheet)
// and the nomenclature's check mark.
#define IDB_NAV_DOC_DRAWINGS 117
#define IDB_NAV_DOC_FOLDER 7
#define IDB_NAV_DOC_OPEN_FOLDER 6
#define IDB_NAV_DOC_PICTURE 124
#define IDB_NAV_DOC_SPECIAL_60 520
#define IDB_NAV_DOC_SPECIAL_61 521
#define IDB_NAV_DOC_SPECIAL_62 522
#define IDB_NAV_DOC_SPECIAL_41 109
#define IDB_NAV_NOMENCLATURE_CHECK 125

// Texts (510, the reference column's title, is in navres32.rc). Document-type names are the strings of the types' own numbers (20 to 42, 60 to 62).
#define IDS_NAV_DOC_TYPE_FIRST 20
#define IDS_NAV_DOC_PLACEHOLDER 67
#define IDS_NAV_SAVE_BOTH_FILTER 175
#define IDS_NAV_SAVE_WMF_FILTER 176
#define IDS_NAV_SAVE_DXF_FILTER 177
#define IDS_NAV_SAVE_FORM_MISSING 178
#define IDS_NAV_NOMENCLATURE_NAME 511
#define IDS_NAV_COPY_FAILED 1008
#define IDS_NAV_DOC_DRAWINGS 1009
#define IDS_NAV_DOC_NONE 1102
#define IDS_NAV_DOC_PRODUCT 1103
#define IDS_NAV_TOOL_PROGRAMS 32818
#define IDS_NAV_TOOL_SEPARATOR 32819
#define IDS_NAV_CONNECTOR_AND 32820
#define IDS_NAV_CONNECTOR_OR 32821
#define IDS_NAV_TOOL_ALL_FILES 32830
#define IDS_NAV_SAVE_ANY_FILTER 61191
#define IDS_NAV_SAVE_PDF_FILTER 61192
#define IDS_NAV_SAVE_BMP_FILTER 61193
