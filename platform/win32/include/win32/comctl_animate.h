// The animation control ("SysAnimate32"): plays the frames of a clip resource on a timer.
// A clip here is a resource of type "AVI" in the layer's own frame-strip form (see
// platform/win32/comctl32/README.md), not an AVI file.
#pragma once

#include "win32/comctl_common.h"

#define ANIMATE_CLASS "SysAnimate32"
#define ANIMATE_CLASSA ANIMATE_CLASS

#define ACS_CENTER 0x0001
#define ACS_TRANSPARENT 0x0002
#define ACS_AUTOPLAY 0x0004
#define ACS_TIMER 0x0008

#define ACM_OPENA (WM_USER + 100)
#define ACM_OPEN ACM_OPENA
#define ACM_PLAY (WM_USER + 101)
#define ACM_STOP (WM_USER + 102)

// WM_COMMAND notification codes.
#define ACN_START 1
#define ACN_STOP 2

#define Animate_Create(parent, id, style, instance)                                                       \
    CreateWindow(ANIMATE_CLASS, NULL, (style), 0, 0, 0, 0, (parent), (HMENU)(UINT_PTR)(id), (instance), NULL)
#define Animate_Open(window, name) (BOOL) SendMessage((window), ACM_OPEN, 0, (LPARAM)(LPCSTR)(name))
#define Animate_OpenEx(window, instance, name)                                                             \
    (BOOL) SendMessage((window), ACM_OPEN, (WPARAM)(instance), (LPARAM)(LPCSTR)(name))
#define Animate_Play(window, from, to, repeat)                                                            \
    (BOOL) SendMessage((window), ACM_PLAY, (WPARAM)(UINT)(repeat), (LPARAM)MAKELONG((from), (to)))
#define Animate_Stop(window) (BOOL) SendMessage((window), ACM_STOP, 0, 0)
#define Animate_Close(window) Animate_Open((window), NULL)
#define Animate_Seek(window, frame) Animate_Play((window), (frame), (frame), 1)
