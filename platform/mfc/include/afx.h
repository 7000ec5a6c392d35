// The core of the class library without windows: objects and run-time classes, texts,
// exceptions, files, archives and times.
#pragma once

#include <windows.h>

#include "mfc/object.h"
#include "mfc/cstring.h"
#include "mfc/exception.h"
#include "mfc/position.h"
#include "mfc/timeval.h"
#include "mfc/file.h"
#include "mfc/archive.h"
#include "mfc/module_state.h"
