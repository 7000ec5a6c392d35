// Database names come in the system's own form (backslashes, perhaps a drive letter);
// this gives the file that a name means on this host.
#pragma once

#include <string>

namespace rdm {

// '\' and '/' both separate folders; a drive letter is dropped; a part of the path that
// does not exist under its exact spelling is looked up without regard to case.
std::string hostPath(const std::string& name);

} // namespace rdm
