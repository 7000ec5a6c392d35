// The catalogue access library's own operations for catsetup's table.
#include "catsetup/catalogue_calls.h"

#include <catx/catx_exports.h>
#include <catx/catx_symbol.h>

namespace catsetup {

const CatalogueCalls& CatalogueLibrary()
{
    static const CatalogueCalls calls = {
        CATX_CtrlOpenTask, CATX_CtrlActivDbms, CATX_CtrlDesactivDbms, CATX_CtrlCloseTask,
        CATXSYMB_SetCatState, CATX_CatConnectInt, CATX_CatSubConnectInt2,
    };
    return calls;
}

} // namespace catsetup
