// Checks a model description before anything is built from it: every list it counts is
// there, the combination table fits the combination entry, and every matrix row, reference
// index and text-pool offset that a combination line names lies inside its table.
#pragma once

#include "modcor/modcor.h"

namespace modcor {

// Number of characteristics that take part in the combination table.
size_t combiCaractCount(const ModelDescr& descr);

// The reference text or designation at a checked text-pool offset.
const char* poolText(const ModelDescr& descr, DWORD offset);

bool descriptionUsable(const ModelDescr& descr);

} // namespace modcor
