// The protocols that the MO_ tool functions run on a tool: start, end, refresh, the mouse
// events and the user cursor.
#pragma once

#include "tool_descriptor.h"

namespace dlgwatch {

void startTool(MonitorToolDescriptor& tool, HINSTANCE resources, HWND window, HDC dc, LONG x, LONG y);
void endTool(MonitorToolDescriptor& tool, HDC dc);
void refreshTool(const MonitorToolDescriptor& tool, HDC dc);
void mouseDown(MonitorToolDescriptor& tool, HDC dc, LONG keyFlags);
void mouseMove(MonitorToolDescriptor& tool, HDC dc, LONG x, LONG y, LONG keyFlags);
void mouseUp(MonitorToolDescriptor& tool, HDC dc);
// Draws the user cursor (show) or draws it again to erase it, when it is not already so.
void drawUserCursor(MonitorToolDescriptor& tool, HDC dc, bool show);

} // namespace dlgwatch
