// The classes the application's document template makes. The framework document, its
// split frame and its view come with later parts of the framework; until then the
// template makes the monitor document, the monitor document frame and a plain view that
// hands its painting to the document.
#pragma once

#include "afxwin.h"

CRuntimeClass* FrameworkDocumentClass();
CRuntimeClass* FrameworkViewClass();
