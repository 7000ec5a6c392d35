// Writing a whole file so that a reader sees either the old file or the new one: the
// bytes go to a scratch file in the same folder, which is flushed and renamed over the
// target.
#pragma once

#include <string>

namespace xmldom {

// False (errno set) when any step fails; the target is then left as it was.
bool replaceFileWith(const std::string& hostPath, const std::string& bytes);

} // namespace xmldom
