// Profile files on disk: where a profile file name points, reading it (through a cache
// that notices changes on disk) and replacing it after an edit.
#pragma once

#include <functional>
#include <memory>

#include "profile_document.h"

namespace kernel32 {

// The parsed file `fileName` names (null or empty: WIN.INI). A bare name lives in the
// Windows directory, any other path is taken as it is written (relative to the current
// folder), each name matched on disk without regard to letter case. An empty document
// when the file is missing (last error ERROR_FILE_NOT_FOUND) or cannot be read.
std::shared_ptr<const ProfileDocument> readProfile(const char* fileName);

// Applies `edit` to the file's current content and, when it reports a change, writes
// the result beside the file and renames it over it. False with the last error set when
// the file cannot be written; an edit that changes nothing writes nothing.
bool editProfile(const char* fileName, const std::function<bool(ProfileDocument&)>& edit);

} // namespace kernel32
