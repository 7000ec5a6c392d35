// The window styles of the navigator window's template beyond those of the other templates.
#pragma once
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_CLIPCHILDREN 0x02000000
