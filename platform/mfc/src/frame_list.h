// The frames of a thread, for their idle work.
#pragma once

#include "afxwin.h"

namespace mfc {
void addFrame(CFrameWnd* pFrame);
void removeFrame(CFrameWnd* pFrame);
// Idle update of every frame of the thread but the main window (which the thread updates
// itself): its command user interface, and a show that waited for the idle time.
void idleUpdateFrames(CWnd* pMainWnd);
} // namespace mfc
