#include "framework/frame_messages.h"

namespace framework {
UINT msgDragStart = ::RegisterWindowMessage("#DragStart");
UINT msgDragDone = ::RegisterWindowMessage("#DragDone");
UINT msgDragEnter = ::RegisterWindowMessage("#DragEnter");
UINT msgDragMove = ::RegisterWindowMessage("#DragMove");
UINT msgDragLeave = ::RegisterWindowMessage("#DragLeave");
UINT msgSelectionChange = ::RegisterWindowMessage("#SelectionChange");
UINT msgSelectionInterroge = ::RegisterWindowMessage("#SelectionInterroge");
UINT msgSelectionColler = ::RegisterWindowMessage("#SelectionColler");
UINT msgSelectionEdition = ::RegisterWindowMessage("#SelectionEdition");
UINT msgSelectionImpression = ::RegisterWindowMessage("#SelectionImpression");
UINT msgSelectionMenuContextuel = ::RegisterWindowMessage("#SelectionMenuContextuel");
UINT msgDataMiseAJour = ::RegisterWindowMessage("#DataMiseAJour");
} // namespace framework
