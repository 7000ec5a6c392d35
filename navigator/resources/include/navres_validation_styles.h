// Styles of the validation and parameters templates beyond the controls' own.
#pragma once
#include "navres_controls_styles.h"
#define DS_CONTROL 0x0400
#define WS_THICKFRAME 0x00040000
#define WS_VSCROLL 0x00200000
#define DS_SETFONT 0x40
#define ES_NUMBER 0x2000
#define LBS_NOTIFY 0x0001
#define CBS_DROPDOWNLIST 0x0003
#define BS_OWNERDRAW 0x000B
#define BS_AUTOCHECKBOX 0x0003
#define BS_AUTORADIOBUTTON 0x0009
#define SS_BLACKFRAME 0x0007
#define WS_GROUP 0x00020000
