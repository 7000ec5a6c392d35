// The decor names of the dialogs, symbol palettes and attribute buttons (entries 70 to 92,
// 100 and 103 of the decor table), and the document every decor name acts on.
#pragma once

#include "drawdocs/doc_names.h"
#include "drawdocs/doc_sketch.h"
#include "framework/named_functions.h"

namespace decor_dialog_names {

// The active document when it is a drawing-engine document, else null.
inline CDocSketch* ActiveSketch() { return dynamic_cast<CDocSketch*>(GetActiveDocument()); }

ActionStatus* DlgEditText(MonitorCell text, MonitorCell useText);
ActionStatus* DlgEditGlobalAttributes(MonitorCell lineType, MonitorCell lineColour, MonitorCell fillPattern,
                                      MonitorCell fillColour);
ActionStatus* DlgEditSelAtt(MonitorCell lineType, MonitorCell lineColour, MonitorCell fillPattern,
                            MonitorCell fillColour);
ActionStatus* DlgEditTxtSelAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation, MonitorCell mask,
                               MonitorCell sameRotation);
ActionStatus* DlgEditGlobalTxtAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation);
ActionStatus* DlgEditArrowAttributes(MonitorCell kind, MonitorCell size);
ActionStatus* OpenBib(MonitorCell library, MonitorCell title, MonitorCell layout1, MonitorCell layout2);
ActionStatus* OpenBibIndirect(MonitorCell file, MonitorCell title, MonitorCell layout1, MonitorCell layout2);
ActionStatus* AfficherBib(MonitorCell show);
ActionStatus* SetEntreeBib(MonitorCell command);
ActionStatus* GetCompactSymbole();
ActionStatus* CreateButtonAttributes(MonitorCell palette, MonitorCell command);
ActionStatus* SetButtonAttributes(MonitorCell button, MonitorCell lineType, MonitorCell lineColour,
                                  MonitorCell fillPattern, MonitorCell fillColour);
ActionStatus* CreateButtonTextAttributes(MonitorCell palette, MonitorCell command);
ActionStatus* SetButtonTextAttributes(MonitorCell button, MonitorCell colour, MonitorCell style);
ActionStatus* CreateButtonArrowAttributes(MonitorCell palette, MonitorCell command);
ActionStatus* SetButtonArrowAttributes(MonitorCell button, MonitorCell kind);
ActionStatus* DestroyButtonAttributes(MonitorCell button);
ActionStatus* DestroyButtonTextAttributes(MonitorCell button);
ActionStatus* DestroyButtonArrowAttributes(MonitorCell button);
ActionStatus* RedrawButtonAttributes(MonitorCell button);
ActionStatus* RedrawButtonTextAttributes(MonitorCell button);
ActionStatus* RedrawButtonArrowAttributes(MonitorCell button);
ActionStatus* DlgCalque(MonitorCell active, MonitorCell visible, MonitorCell option1, MonitorCell option2);
ActionStatus* DlgCalqueDest(MonitorCell layer);

} // namespace decor_dialog_names
