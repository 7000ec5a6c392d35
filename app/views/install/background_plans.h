// The installation's library of background plans: sheet frames with their title block,
// the attributes the drawing documents fill from the title-block information and the
// usable zone of each sheet.
#pragma once

#include <string>

namespace install {

// Writes the library into `path`; false when it cannot be built or saved.
bool WriteBackgroundPlans(const std::string& path);

} // namespace install
