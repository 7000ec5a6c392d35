// Resource ids of the decor's dialogs (the drawdocs library): the controls of the text,
// drawing-attribute, text-attribute, arrow and layer dialogs, whose templates are named
// ("DECOR_DLG..."), and the texts of their titles and font names. Shared by the resource
// script and the code.
#pragma once

// Titles and font names (in drawdocs.rc, the block of the undo texts).
#define IDS_DECOR_FONT_FIRST 63251 // to 63256: the six font names
#define IDS_DECOR_TEXTATTR_GLOBAL 63258
#define IDS_DECOR_TEXTATTR_SELECTION 63259
#define IDS_DECOR_ATTR_GLOBAL 63260
#define IDS_DECOR_ATTR_SELECTION 63261

// The text dialog.
#define IDC_DECOR_TEXT 1000

// The drawing-attribute dialog: the first radio button of each group; the picture buttons
// and colour cells are listed in the code with their values.
#define IDC_DECOR_LINE_RADIO 1100
#define IDC_DECOR_FILL_RADIO 1110

// The text-attribute dialog.
#define IDC_DECOR_FONT 1023
#define IDC_DECOR_SIZE 1024
#define IDC_DECOR_ALIGN_RADIO 1050
#define IDC_DECOR_ROTATION 1053
#define IDC_DECOR_FIRST_COLOUR 1059
#define IDC_DECOR_BOLD 1068
#define IDC_DECOR_UNDERLINE 1069
#define IDC_DECOR_STRIKE 1070
#define IDC_DECOR_FLAG200 1071
#define IDC_DECOR_ITALIC 1072

// The arrow dialog.
#define IDC_DECOR_ARROW_SIZE 1074
#define IDC_DECOR_ARROW_RADIO 1090

// The layer dialogs.
#define IDC_DECOR_ACTIVE_LAYER 1005
#define IDC_DECOR_VISIBLE_LAYERS 1006
#define IDC_DECOR_OPTION2_ON 1028
#define IDC_DECOR_OPTION2_OFF 1029
#define IDC_DECOR_OPTION1_ON 1030
#define IDC_DECOR_OPTION1_OFF 1031
#define IDC_DECOR_DEST_LAYER 1025
