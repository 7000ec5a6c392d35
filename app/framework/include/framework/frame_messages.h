// The registered window messages with which the windows of a document frame talk: drag and
// drop, the selection holder's messages and the network model's data update. Each is
// registered once, when the program loads.
#pragma once

#include <windows.h>

namespace framework {
extern UINT msgDragStart;               // "#DragStart"
extern UINT msgDragDone;                // "#DragDone"
extern UINT msgDragEnter;               // "#DragEnter"
extern UINT msgDragMove;                // "#DragMove"
extern UINT msgDragLeave;               // "#DragLeave"
extern UINT msgSelectionChange;         // "#SelectionChange"
extern UINT msgSelectionInterroge;      // "#SelectionInterroge"
extern UINT msgSelectionColler;         // "#SelectionColler"
extern UINT msgSelectionEdition;        // "#SelectionEdition"
extern UINT msgSelectionImpression;     // "#SelectionImpression"
extern UINT msgSelectionMenuContextuel; // "#SelectionMenuContextuel"
extern UINT msgDataMiseAJour;           // "#DataMiseAJour"
} // namespace framework

// What the handlers of the registered messages answer.
constexpr LRESULT kMessageTraite = 0x10000;

// "#SelectionChange" codes.
enum : WPARAM {
    kSelectionPrise = 1,        // the sender now holds the selection (LPARAM: the window)
    kSelectionPerdue = 2,       // to the old owner (LPARAM: the selection)
    kSelectionDescendantPrend = 3,   // to each ancestor of the new owner (LPARAM: it)
    kSelectionDescendantQuitte = 4,  // to each ancestor of the old owner (LPARAM: it)
};
