// Jobroster's readers, shared by its sources.
#pragma once

#include <string>
#include <vector>

namespace jobroster {

// The section names of a profile file, in file order, each once (its first spelling,
// names compared without letter case), as the profile functions read them: a header is a
// line whose first character other than a blank is '['; a comment line is none.
std::vector<std::string> sectionNames(const char* file);

// The Windows folder joined with a file name.
std::string windowsFile(const char* name);

// Whether the catalogue of identifier `id` is installed; its display name if so.
bool installedCatalogue(const std::string& id, std::string& displayName);

} // namespace jobroster
