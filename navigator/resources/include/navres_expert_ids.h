// Resource numbers of the expert assistant, its distance entry and the calibration dialogs
// in the navigator's satellite library.
#pragma once

#define IDD_CNAVI_EXPERT 131            // expert assistant
#define IDC_EXPERT_TOOLBAR_PLACE 1002   // where the assistant toolbar goes
#define IDC_EXPERT_CARACT_FRAME 1009    // the step's characteristics
#define IDC_EXPERT_DISTANCE_FRAME 1028  // the step's characteristics beside a distance entry
#define IDC_EXPERT_MODEL_FRAME 1010     // caption: the model's title
#define IDC_EXPERT_HISTORY_FRAME 1011   // the history and the result characteristics
#define IDC_EXPERT_DESCRIPTION 1014     // description text

#define IDD_CNAVI_CALIBRATION 134       // calibration of a pressure device
#define IDC_CALIBRATION_TOOLBAR_PLACE 1002
#define IDC_CALIBRATION_FIRST_PLACE 1015   // where the first numeric combo box goes
#define IDC_CALIBRATION_SECOND_PLACE 1017  // where the second numeric combo box goes
#define IDC_CALIBRATION_FIRST_LABEL 1019
#define IDC_CALIBRATION_SECOND_LABEL 1021
#define IDC_CALIBRATION_FIRST_COMBO 2000   // created over 1015
#define IDC_CALIBRATION_SECOND_COMBO 2001  // created over 1017

#define IDD_CNAVI_ANALOG_RANGE 135      // measuring range of an analog pressure device
#define IDC_ANALOG_TOOLBAR_PLACE 1002
#define IDC_ANALOG_RANGE_PLACE 1026     // where the range list goes
#define IDC_ANALOG_RANGE_LABEL 1027
#define IDC_ANALOG_RANGE_COMBO 2002     // created over 1026

// Texts of the expert assistant and the calibration dialogs.
#define IDS_EXPERT_DESCRIPTION 1060     // description shown at the start
#define IDS_EXPERT_NOT_ALL_CHOSEN 1061  // Next with result characteristics left open
#define IDS_EXPERT_CAPTION 1062         // title of the assistant and of its messages
#define IDS_EXPERT_OFFER_DISTANCE 1063  // followed by the largest distance allowed
#define IDS_EXPERT_DISTANCE_LABEL 1064
#define IDS_EXPERT_RATIO_CLAMPED 1065   // format with two numbers: the distance, the ratio
#define IDS_EXPERT_DISTANCE_REFUSED 1066  // followed by the values, one per line
#define IDS_CALIBRATION_FIRST_LABEL 1067
#define IDS_CALIBRATION_SECOND_LABEL 1068
#define IDS_CALIBRATION_CAPTION 1069
#define IDS_ANALOG_RANGE_CAPTION 1070
