// Closing the additional catalogue of a task when its session ends.
#include "additional_catalogue.h"

namespace catx {

void CloseAdditionalCatalogue(DWORD)
{
    // The additional catalogue library is not linked yet: nothing of it can be open.
}

} // namespace catx
