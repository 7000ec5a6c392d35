// The navigator window's menu bar at start: the commands the call and the settings leave
// out, and the help item.
#pragma once

#include <afxwin.h>

namespace cnavi {

struct MenuPruning {
    BOOL modelText;         // a configure call with a model text: Navigation and Results go
    BOOL modeless;          // only a modeless window can stay above the others (40251)
    BOOL visuEan;           // PARAM/VISUEAN: the EAN item stays, unchecked
    int contextAttributes;  // CONTEXT/NB_ATTR: 0 removes the context command
    BOOL bomProgram = TRUE; // the bill-of-materials program is there; else its item is grey
};

void PruneWindowMenu(CMenu& bar, const MenuPruning& pruning);

// The position of the top-level popup that holds the command, or -1.
int FindPopupHolding(CMenu& bar, UINT id);

// With a help file, the last top-level popup ends with the class library's help command.
void AddHelpItem(CMenu& bar, LPCSTR helpFile);

} // namespace cnavi
