// The registry's file: keys are sections named by their full path, values are the lines
// of a section. Read through the profile functions, which keep the parsed file while it
// is unchanged on disk, so a lookup does not read the file again.
#pragma once

#include <optional>
#include <string>

namespace advapi32 {

// The line that holds a key's default value.
constexpr const char* kDefaultValueName = "@";

// Whether the key of this full path exists: when the file has its section, or a section
// of a key below it (a key exists as soon as one of its subkeys does). Without regard to
// letter case, as key names compare.
bool keyExists(const std::string& path);

// The text of a value of the key; nothing when the key has no such value.
std::optional<std::string> valueText(const std::string& keyPath, const std::string& valueName);

} // namespace advapi32
