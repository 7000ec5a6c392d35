// What each module (the program, or one of its libraries) knows of itself: its application
// object, its instance handle and the module its resources are loaded from.
//
// A library of the system has its own application object, as a library of the class
// library did; these functions answer for the module whose code calls them, and fall back
// to the program's when that module has none.
#pragma once

#include <windows.h>

class CWinApp;

CWinApp* AFXAPI AfxGetApp();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// Called from the module's start (a library's DllMain, a program's entry) with the instance
// handle of the module; sets the handles of the calling module and of its application.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// The module to load resource lpszName of type lpszType from: the caller's resource
// module when it holds the resource, else the first extension library (or other module
// that announced itself) that does, else the caller's resource module.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
