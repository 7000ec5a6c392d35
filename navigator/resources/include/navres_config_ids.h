// Resource numbers of the configurator's dialogs in the navigator's satellite library.
#pragma once

#define IDD_CNAVI_MODEL 127        // model dialog of a choice-guide chain
#define IDD_CNAVI_MODEL_STEP 30725 // step dialog of the discovery mode

// Model dialog (127): where the choice guide builds its components.
#define IDC_MODEL_STATE_AREA 1055   // component kind 8
#define IDC_MODEL_CARACTS_AREA 1056 // component kind 9
#define IDC_MODEL_LAMP_AREA 1053    // component kind 10

// Step dialog (30725).
#define IDC_STEP_CARACT_AREA 1007     // the characteristic controls
#define IDC_STEP_REFERENCES_AREA 1028 // component kind 2
#define IDC_STEP_STATE_AREA 1022      // component kind 8
#define IDC_STEP_RESET 1018           // removes every choice of the model

#define IDD_CNAVI_TEMPLATE_MODEL 129 // template model dialog of an assistant step
#define IDD_CNAVI_CARACT_PAGE 130    // a page of characteristics (and the tab dialog holding them)

// Template model dialog (129).
#define IDC_TEMPLATE_GRAPH_AREA 1000     // the graphic characteristics
#define IDC_TEMPLATE_CARACT_AREA 1001    // the characteristics, on tabs when several
#define IDC_TEMPLATE_TOOLBAR_PLACE 1002  // where the assistant toolbar goes
#define IDC_TEMPLATE_QUANTITY_AREA 1003  // component kind 7
#define IDC_TEMPLATE_REFERENCE_AREA 1022 // component kind 2

// The assistant toolbar "IDR_MODEXP": back, next, reset and help.
#define ID_ASSISTANT_BACK 8
#define ID_ASSISTANT_NEXT 4
#define ID_ASSISTANT_RESET 1005
#define ID_ASSISTANT_HELP 1057

#define IDD_CNAVI_COMPLETE_PRODUCT 136 // choice between a complete product and its head and body
#define IDC_COMPLETE_CHOICE 1071       // radio: the complete product
#define IDC_HEAD_BODY_CHOICE 1072      // radio: the head and the body
#define IDC_FIRST_FRAME 1073           // frame of the head, or of the complete product
#define IDC_SECOND_FRAME 1074          // frame of the body

#define IDD_CNAVI_HEAD_BODY 30727 // head and body configurator
#define IDC_HEAD_BODY_CANCEL 1046
#define IDC_HEAD_BODY_OK 1047
#define IDC_HEAD_FRAME 1056
#define IDC_BODY_FRAME 1057
#define IDC_HEAD_BODY_SPARE1 1054 // hidden at start
#define IDC_HEAD_BODY_SPARE2 1055 // hidden at start

#define IDD_CNAVI_GUIDE 30726 // guided model selection
#define IDC_GUIDE_FIRST_AREA 1042
#define IDC_GUIDE_SECOND_AREA 1043
#define IDC_GUIDE_CARACT_AREA 1044
#define IDC_GUIDE_GRAPH_AREA 1045
