// The call frame of every export that takes a session: the handle check, the Begin and
// End trace lines, the status of the call and, for the exports that use the registry,
// its reload when another session changed BLBX.INI.
#pragma once

#include <string>

#include "blobex/blobex.h"
#include "session.h"
#include "session_table.h"

namespace blobex {

// Traces an export called without a live session; the export then returns -1.
void traceRefusedHandle(const char* name);

enum class Refresh { No, Yes };

// An export's text argument; a null pointer reads as an empty text.
inline std::string textOf(LPCSTR text) { return text ? std::string(text) : std::string(); }

// Runs `work(session)` inside the frame and returns the call's status.
template <class Work> short runExport(BLBXSESSION handle, const char* name, Refresh refresh, Work&& work)
{
    CBlbxSession* session = findSession(handle);
    if (!session) {
        traceRefusedHandle(name);
        return -1;
    }
    session->EnterExport(name);
    if (refresh == Refresh::No || session->RefreshRegistry()) work(*session);
    return session->LeaveExport();
}

} // namespace blobex
