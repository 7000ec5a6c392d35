// The menus the settings file adds to the navigator window's menu bar ([MENU] NBITEM and
// ITEM<i>): plain entries, programs handed to the tools menu (EXE) and hierarchy places
// handed to the menu-command table (FAV), each placed by a path of (position, label) pairs
// from the menu bar down.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CMenuCmdTable;
class ToolsMenu;

struct IniMenuTargets {
    ToolsMenu* tools;          // takes the EXE items; its popup position follows insertions
    CMenuCmdTable* commands;   // takes the FAV items
};

// Adds the settings file's menus to `bar`. In a configure call (two menus fewer) the
// positions are shifted: above 8 by -2, from 3 to 7 by -1. A command id whose low 16 bits
// are 0, or a path that runs past the menus, stops the building there (what was inserted
// stays).
void BuildIniMenus(CMenu& bar, LPCSTR settingsFile, BOOL configureCall, const IniMenuTargets& targets);

} // namespace cnavi
