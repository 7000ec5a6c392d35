// The model description query that the description exports and the reference-to-model
// export share.
#pragma once

#include <string>

#include <windows.h>

namespace blobex {

class CBlbxSession;
struct ModelRequest;

// Resolves the catalogue and chapter (`chapterCode` may be null: no chapter), answers
// from the session's cache or builds the description and delivers it; the status.
short describeModel(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode,
                    const ModelRequest& request, DWORD size, DWORD* outSize, void* target);

} // namespace blobex
