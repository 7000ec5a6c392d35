// Ids of the model dialog and its controls.
#pragma once
#define IDD_MODEL_DIALOG 100
#define IDC_CARACTS 1001
#define IDC_VALUES 1002
#define IDC_ACCESSORIES 1003
#define IDC_REFERENCES 1004
#define IDC_STEP_BY_STEP 1005
