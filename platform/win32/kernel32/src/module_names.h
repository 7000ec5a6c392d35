// How a module name given by a caller ("TRACER.DLL", "c:\\bin\\Navres32.dll", "tracer",
// "libtracer.so") is matched with the files of this build ("/.../bin/libtracer.so").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kernel32 {

// The comparable part of a module name: no folder, no extension (".so.N" counts as one),
// lower case. "C:\\X\\Tracer.DLL" and "/x/Tracer.so.2" both give "tracer".
std::string moduleStem(std::string_view name);
// Whether the file at `path` is the module a caller calls `name`: the stems are equal, or
// the file's stem is "lib" followed by the name's (Windows names carry no "lib" prefix).
bool fileAnswersToName(std::string_view path, std::string_view name);
// The shared library in `folder` that answers to `name`, looked up without regard to
// case; the exact file name is preferred.
std::optional<std::string> findLibraryInFolder(const std::string& folder, std::string_view name);

} // namespace kernel32
