// Profile files on disk: where a profile file name points, reading it (through a cache
// that notices changes on disk) and replacing it after an edit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "profile_document.h"

namespace kernel32 {

// The host path of a profile file: a bare name lives in the Windows directory, any other
// path is taken as it is written (relative to the current folder).
std::string profileHostPath(const char* fileName);

// The parsed file; an empty document when it is missing (last error ERROR_FILE_NOT_FOUND)
// or cannot be read.
std::shared_ptr<const ProfileDocument> readProfile(const std::string& hostPath);

// Applies `edit` to the file's current content and, when it reports a change, writes
// the result beside the file and renames it over it. False with the last error set when
// the file cannot be written; an edit that changes nothing writes nothing.
bool editProfile(const std::string& hostPath, const std::function<bool(ProfileDocument&)>& edit);

} // namespace kernel32
