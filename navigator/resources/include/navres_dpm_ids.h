// Resource numbers of the motor-starter assistants in the navigator's satellite library.
#pragma once

#define IDD_CNAVI_DPM_ASSIST 146    // the assistant: motor and starter side by side
#define IDD_CNAVI_DPM_STEP 147      // a further model the script asks
#define IDD_CNAVI_DPM_PRODUCT 30729 // the product form: the starter's choices as pictures

// Shared by the three dialogs: the place of the assistant toolbar.
#define IDC_DPM_TOOLBAR_PLACE 1002

// Assistant (146).
#define IDC_DPM_RATING_LABEL 1077
#define IDC_DPM_RATING 1083 // the motor's rating, as its text
#define IDC_DPM_RATING_UNIT 1082
#define IDC_DPM_USE_POWER 1080       // radio: the motor's power
#define IDC_DPM_USE_ALTERNATIVE 1081 // radio: the characteristic entered instead of the power
#define IDC_DPM_MOTOR_FRAME 1085
#define IDC_DPM_STARTER_FRAME 1084

// Product form (30729).
#define IDC_DPM_PRODUCT_SPARE 1072 // hidden at start
#define IDC_DPM_PRODUCT_MOTOR_FRAME 1111
#define IDC_DPM_PRODUCT_USE_POWER 1073
#define IDC_DPM_PRODUCT_USE_ALTERNATIVE 1074
#define IDC_DPM_PRODUCT_RATING_LABEL 1096
#define IDC_DPM_PRODUCT_RATING 1068
#define IDC_DPM_PRODUCT_STARTER_FRAME 1044
#define IDC_DPM_PRODUCT_NOTE 1113 // moved and hidden at start

// The label of the short-circuit current in a group's description.
#define IDS_DPM_SHORT_CIRCUIT 1025
