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
