// Writing a whole file so that a reader sees either the old file or the new one: the
// bytes go to a scratch file in the same folder, which is flushed and renamed over the
// target.
#pragma once

#include <functional>
#include <string>

namespace xmldom {

// `write` puts the content into the scratch file's descriptor and says whether it could.
// False (errno set) when any step fails; the target is then left as it was.
bool replaceFileWith(const std::string& hostPath, const std::function<bool(int descriptor)>& write);

} // namespace xmldom
