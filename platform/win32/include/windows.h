// The system's window onto our Win32 layer: every part of it, as <windows.h> gave it.
#pragma once

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/memory.h"
#include "win32/profile.h"
#include "win32/registry.h"
#include "win32/files.h"
#include "win32/atoms.h"
#include "win32/sync.h"
#include "win32/console.h"
#include "win32/modules.h"
#include "win32/resources.h"
#include "win32/locale.h"
#include "win32/version.h"
#include "win32/format.h"
#include "win32/crt.h"
#include "win32/process.h"
#include "win32/unicode.h"
#include "win32/msgbox.h"
#include "win32/clipboard.h"
#if __has_include("win32/gdi.h")
#include "win32/gdi.h"
#endif
#include "win32/cursors.h"
#if __has_include("win32/user.h")
#include "win32/user.h"
#endif
