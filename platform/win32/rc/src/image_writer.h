// The C++ source that carries a script's resources into its library, and the dependency
// file that tells the build which files it came from.
#pragma once

#include "resource_script.h"

#include <string>
#include <vector>

namespace rc {

// A translation unit holding the resources, sorted by kind and id, and the code that
// registers them under the module that contains them when the file is loaded.
std::string imageSource(const ResourceScript& script, const std::string& scriptName);

// "target: file file ..." in the syntax of make, spaces escaped.
std::string dependencyFile(const std::string& target, const std::vector<std::string>& files);

} // namespace rc
