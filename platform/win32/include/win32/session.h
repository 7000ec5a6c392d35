// Layer helper (not Win32): the session this process belongs to. Windows keeps named kernel
// objects, and the windows that programs reach by message, per logon session: one user at
// one display. Here the session is $BUSPLAN_SESSION when it is set (tests give each suite
// one), else the X display the program shows on ($DISPLAY, its screen number left out: the
// screens of one display are one session), else the user's one default session. The
// user always comes in apart (named objects carry the user id, the rendezvous folder lies
// in the user's Windows directory).
#pragma once

#include <string>

#include "win32/types.h"

struct Win32Session {
    enum class Kind : char { UserDefault = 0, Named = 's', Display = 'd' };
    Kind kind = Kind::UserDefault;
    std::string name;  // the session's text, or the display's; empty for the user's default
};

BUSPLAN_EXPORT Win32Session win32CurrentSession();
