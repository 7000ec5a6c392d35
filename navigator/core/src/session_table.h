// The session table of the exports: 16-bit keys to sessions, kept by the library object,
// and the counter that numbers the sessions CNAVIM_Open makes.
#pragma once

#include "navigator_context.h"

#include <windows.h>

class CSession;

namespace cnavi {

enum : LONG {
    kUnknownSession = -4,
    kWindowOpen = -6,
};

// The session of a number a caller holds: at least 0, below the counter and in the table;
// null otherwise.
CSession* FindSession(LONG number);
// CNAVIM_Open: the new number, -2 when the session cannot be made, -7 when no 16-bit key is
// left for a new number.
LONG OpenNumberedSession();
// CNAVI_Open: 1, -3 when session 0 is open, -2 when it cannot be made.
LONG OpenSingleSession();
// Destroys the session's window, closes its bases, deletes it and drops its keys. -4 for
// an unknown number.
LONG CloseSession(LONG number);

// Runs `operation` on the session of `number`, in the navigator's own context, or answers -4.
template <class Operation>
LONG OnSession(LONG number, Operation operation)
{
    NavigatorContext context;
    CSession* session = FindSession(number);
    return session != nullptr ? LONG(operation(*session)) : kUnknownSession;
}

} // namespace cnavi
