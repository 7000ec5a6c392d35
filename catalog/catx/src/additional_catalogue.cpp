// Closing the additional catalogue of a task when its session ends.
#include "additional_catalogue.h"

#include "xtra/xtra.h"

namespace catx {

void CloseAdditionalCatalogue(DWORD key)
{
    XTRA_CloseActivCat(LONG(key));
}

} // namespace catx
