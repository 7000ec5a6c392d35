// USER32's window manager: windows, messages, painting, input, menus and dialogs, kept in
// memory and painted through our GDI, so that every window runs without a display.
#pragma once

#include "win32/user_messages.h"
#include "win32/user_windows.h"
#include "win32/user_paint.h"
#include "win32/user_input.h"
#include "win32/user_menus.h"
#include "win32/user_dialogs.h"
#include "win32/user_mdi.h"
#include "win32/user_controls.h"
#include "win32/user_text.h"
