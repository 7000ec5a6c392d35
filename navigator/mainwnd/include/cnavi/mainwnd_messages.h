// The window messages the panes of a navigator window exchange (not registered: numbers
// above WM_USER), and the command ids of the navigator window's menus and toolbar.
#pragma once

#include <afxwin.h>

#include "cnavi/nav_utils.h"

namespace cnavi {

// WM_COMMAND to the main view (rebuild the node list) and to the hierarchy view (refill).
constexpr UINT kCmdFillNodes = 1035;

constexpr UINT kMsgSetMode = WM_USER + 12;           // 1036: lParam the mode or display style
constexpr UINT kMsgStdTableNotify = WM_USER + 13;    // 1037: the standard-table window's news
constexpr UINT kMsgUser14 = WM_USER + 14;            // 1038: unused by the window
constexpr UINT kMsgInfoDialogClosed = WM_USER + 15;  // 1039: the product information dialog closed
constexpr UINT kMsgSelectionChanged = WM_USER + 16;  // 1040: wParam the main view's new index
constexpr UINT kMsgSelectFavourite = WM_USER + 17;   // 1041: wParam the position, lParam 1 activates
constexpr UINT kMsgActivateCurrent = WM_USER + 18;   // 1042: open the current entry
constexpr UINT kMsgSetEanMode = WM_USER + 19;        // 1043: wParam the EAN option word
constexpr UINT kMsgShowContext = WM_USER + 20;       // 1044: wParam the attribute count, 0 hides
constexpr UINT kMsgContextCollapse = WM_USER + 21;   // 1045
constexpr UINT kMsgContextExpand = WM_USER + 22;     // 1046

// Display styles carried by kMsgSetMode to the main view.
constexpr LPARAM kStyleList = 12;
constexpr LPARAM kStylePictures = 13;

// The navigation modes (kModeFunction ... kModeResult) are those of cnavi/nav_utils.h;
// the favourites mode also goes by this spelling.
constexpr int kModeFavourite = kModeFavorite;

// Commands of the navigator window's menus and toolbar.
enum : UINT {
    kCmdModifyResult = 1007,
    kCmdRemoveResults = 1010,
    kCmdCopy = 1011,
    kCmdPrintList = 32790,
    kCmdOpenList = 32767,
    kCmdSaveList = 32768,
    kCmdNewList = 32769,
    kCmdSaveListAs = 32770,
    kCmdModeFunction = 32771,
    kCmdModeProduct = 32772,
    kCmdModeRange = 32773,
    kCmdToggleDetail = 32774,
    kCmdModeSearch = 32776,
    kCmdExit = 32777,
    kCmdModePartNumber = 32778,
    kCmdModeResult = 32779,
    kCmdModeGuide = 32781,
    kCmdSearch = 32783,
    kCmdGoUp = 32785,
    kCmdSearchButton = 32786,
    kCmdRefine = 32723,
    kCmdPictureView = 32832,
    kCmdAbout = 40011,
    kCmdEanMode = 40017,
    kCmdEcadExport = 40020,
    kCmdExportText = 40021,
    kCmdImportText = 40022,
    kCmdEditTools = 40023,
    kCmdPaste = 40024,
    kCmdCut = 40025,
    kCmdReport = 40250,
    kCmdAlwaysOnTop = 40251,
    kCmdPrintSetup = 40252,
    kCmdAddFavourite = 40255,
    kCmdModeFavourite = 40257,
    kCmdParameters = 40272,
    kCmdRenameFavourite = 40276,
    kCmdNewFavourite = 40277,
    kCmdContextAttributes = 40278,
    kCmdDeleteFavourite = 40279,
    kCmdExportXml = 40281,
    kCmdLaunchBom = 40282,
};

// The first dynamic command ids of the settings-file menus and of the tools menu.
constexpr UINT kMenuCommandFirstId = 45000;
constexpr UINT kToolsMenuFirstId = 45500;

} // namespace cnavi
