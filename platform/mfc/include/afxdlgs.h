// The class library's standard dialogs: the common dialogs' wrappers.
#pragma once

#include "afxwin.h"
#include "mfc/common_dialogs.h"
