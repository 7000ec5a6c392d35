// Jobroster's readers, shared by its sources.
#pragma once

#include <string>
#include <vector>

namespace jobroster {

// The most of "Catx.ini" that is read; a larger file lists no catalogue.
constexpr size_t maxListFileSize = 16u << 20;

// The section names of an ini text, in order: of each line holding a '[' and, after it,
// a ']', the text between its first '[' and its first ']'.
std::vector<std::string> sectionNames(const std::string& text);

// The whole of a file named in the Windows manner; empty when it cannot be read or
// exceeds `maxListFileSize`.
std::string readWholeFile(const std::string& path);

// The Windows folder joined with a file name.
std::string windowsFile(const char* name);

// Whether the catalogue of identifier `id` is installed; its display name if so.
bool installedCatalogue(const std::string& id, std::string& displayName);

} // namespace jobroster
