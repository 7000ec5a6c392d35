// The classes the application's document template makes: the framework document in a split
// frame, whose working view holds the framework's drawing view.
#pragma once

#include "afxwin.h"

CRuntimeClass* FrameworkDocumentClass();
CRuntimeClass* FrameworkViewClass();
CRuntimeClass* FrameworkFrameClass();
