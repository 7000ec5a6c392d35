// The consultation dialogs behind the task code's interface, registered on the library's
// application object when the library loads.
#pragma once

#include "catx/consult_dialogs.h"

namespace catx::consult {

// The library's one instance.
CCatxConsultDialogs* consultDialogs();

} // namespace catx::consult
