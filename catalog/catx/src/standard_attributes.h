// The value id of a standard attribute entry, looked up by its value text in the standard
// catalogue when the entry does not carry one.
#pragma once

#include "catx/admin_task.h"
#include "catx/catx_standard_model.h"

namespace catx {

// Nothing to do for a known id or a numeric attribute (value type 3 or more); else the
// id of the attribute's first value whose text is the entry's value, written into the
// entry. 0; -201 for an unknown catalogue, -701 for an unknown attribute or value, -901.
short ResolveStdValueId(CAdminTask& task, CatxStdAttrEntry& entry);

} // namespace catx
