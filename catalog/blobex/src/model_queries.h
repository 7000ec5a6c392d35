// The model description query that the description exports and the reference-to-model
// export share.
#pragma once

#include <string>

#include <windows.h>

#include "export_frame.h"

namespace blobex {

struct ModelRequest;

// Resolves the catalogue and chapter (`chapterCode` may be null: no chapter), answers
// from the session's cache or builds the description and delivers it; the status.
short describeModel(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode,
                    const ModelRequest& request, DWORD size, DWORD* outSize, void* target);

// Runs a description export (models, symbol models): refused with -2 in network mode
// before the registry refresh, then `describe(session)` gives the status.
template <class Describe> short runDescriptionExport(BLBXSESSION handle, const char* name, Describe&& describe)
{
    return runExport(handle, name, Refresh::No, [&](CBlbxSession& session) {
        if (session.IsNetworkMode()) return session.SetStatus(-2);
        if (!session.RefreshRegistry()) return;
        session.SetStatus(describe(session));
    });
}

} // namespace blobex
