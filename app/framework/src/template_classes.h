// The classes the application's document template makes: the framework document and its
// drawing view (the split frame comes with a later part of the framework; until then the
// frame is the monitor document frame).
#pragma once

#include "afxwin.h"

CRuntimeClass* FrameworkDocumentClass();
CRuntimeClass* FrameworkViewClass();
