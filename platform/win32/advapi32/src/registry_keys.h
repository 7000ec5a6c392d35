// Open registry keys: a predefined key stands for its root, an opened key is a table
// handle that keeps the key's full path and the access it was opened with.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace advapi32 {

struct OpenKey {
    std::string path; // from the root's name: "HKEY_CURRENT_USER\Software\Maker"
    REGSAM access = 0;
};

// The key a handle stands for; nothing for a closed or unknown handle.
std::optional<OpenKey> lookupKey(HKEY key);

// The full path of `subKey` below `parent`; nothing when the name is malformed (a leading
// backslash, an empty part). Null or "" is the parent itself.
std::optional<std::string> subKeyPath(const std::string& parent, LPCSTR subKey);

} // namespace advapi32
