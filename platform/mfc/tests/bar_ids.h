// Ids of the control-bar tests' resources.
#pragma once
#define IDR_BARS 400
#define IDD_BAR 401
#define ID_BAR_SQUARE 0x8101
#define ID_BAR_RED 0x8102
#define ID_BAR_FRAME 0x8103
#define ID_INDICATOR_LINK 5051
